#include "server/room_service.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <future>

#include "sdk/game_server/room_access.h"

namespace tarnwick {
namespace {

int StatusOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Refusal& refusal) {
        return refusal.status;
    }
    return 200;
}

struct RoomServiceTest : testing::Test {
    ManualClock clock;
    std::promise<Annotations> allocated;
    RoomService service{{.maxRooms = 2},
                        [this](const Annotations& annotations) {
                            allocated.set_value(annotations);
                            return std::make_unique<RoomHost>();
                        },
                        clock};
    std::string credential;

    /// Creates a room and plays its host.
    RoomView Open(const std::string& password = "") {
        allocated = {};
        auto order = allocated.get_future();
        auto created = std::async([&] { return service.Create({.ownerId = "ann", .maxPlayers = 5}, password); });
        const Annotations annotations = order.get();
        credential = annotations.at(RoomAccess::kCredentialAnnotation);
        while (!service.Read(annotations.at(RoomAccess::kRoomAnnotation), Caller::Host).allocated) {
            std::this_thread::yield();
        }
        return created.get();
    }

    bool Exists(const std::string& uuid) {
        service.Sweep();
        return StatusOf([&] { service.Read(uuid, Caller::Player); }) == 200;
    }
};

TEST_F(RoomServiceTest, ATicketHoldsOnlyForItsPlayerAndRoom) {
    const std::string otherRoomsTicket = Open().ticket;
    const std::string ticket = service.Join(Open().uuid, "bob", "").ticket;
    EXPECT_EQ(RoomAccess::ReadTicket(credential, ticket), "bob");

    const std::string renamed = otherRoomsTicket.substr(0, 4) + ticket.substr(4);
    for (const std::string& forged : {otherRoomsTicket, renamed, ticket.substr(0, 10), std::string()}) {
        EXPECT_FALSE(RoomAccess::ReadTicket(credential, forged)) << forged;
    }
}

TEST_F(RoomServiceTest, ARoomThatNobodyEntersEndsAfterAMinuteAndFreesItsPlace) {
    const std::string entered = Open().uuid, enteredCredential = credential;
    const std::string empty = Open().uuid;
    EXPECT_EQ(StatusOf([&] { service.Create({}, ""); }), 503);

    service.Update(entered, {{"CurPlayerCount", "2"}}, Caller::Host);
    service.Update(empty, {{"CurPlayerCount", "2"}}, Caller::Player, "ann");
    for (int second = 1; second <= 61; ++second) {
        ASSERT_TRUE(Exists(empty)) << second;
        clock.Advance(1);
        service.AdmitHost(entered, enteredCredential);
        service.AdmitHost(empty, credential);
    }
    EXPECT_FALSE(Exists(empty));
    EXPECT_TRUE(Exists(entered));
    EXPECT_TRUE(Exists(Open().uuid));
}

TEST_F(RoomServiceTest, WrongPasswordsAreLimitedPerAccountAndRoomButNeverForTheOwner) {
    const std::string uuid = Open("4711").uuid;
    const auto join = [&](const std::string& player, const std::string& password) {
        try {
            service.Join(uuid, player, password);
        } catch (const Throttled& throttled) {
            return std::pair(429, throttled.retryAfter);
        } catch (const Refusal& refusal) {
            return std::pair(refusal.status, 0);
        }
        return std::pair(200, 0);
    };
    for (int guess = 0; guess < RoomService::kWrongPasswordsAMinute; ++guess) {
        EXPECT_EQ(join("mallory", std::to_string(guess)).first, 403);
        EXPECT_EQ(join("ann", std::to_string(guess)).first, 403);
        clock.Advance(10);
    }
    // Even the right password waits until the first wrong one is a minute old.
    EXPECT_EQ(join("mallory", "4711"), std::pair(429, 10));
    EXPECT_EQ(join("ann", "4711").first, 200);
    EXPECT_EQ(join("bob", "4711").first, 200);
    clock.Advance(10);
    EXPECT_EQ(join("mallory", "4711").first, 200);
    EXPECT_EQ(join("mallory", "0").first, 403);
    EXPECT_EQ(join("mallory", "1").first, 429);

    // Among many who guess, the memory of the room forgets only those whose guesses are a minute old.
    for (int guesser = 0; guesser < 100; ++guesser) join(fmt::format("guesser{}", guesser), guesser % 2 ? "4711" : "0");
    EXPECT_EQ(join("mallory", "4711").first, 429);
    clock.Advance(60);
    EXPECT_EQ(join("guesser0", "1").first, 403);
    EXPECT_EQ(join("mallory", "4711").first, 200);
}

TEST_F(RoomServiceTest, OnlyTheOwnerOrTheHostChangesARoom) {
    const std::string uuid = Open().uuid;
    for (const std::string& stranger : {"bob", ""}) {
        EXPECT_EQ(StatusOf([&] { service.Update(uuid, {{"GameMode", "3"}}, Caller::Player, stranger); }), 403);
    }
    const RoomProperties owners =
        service.Update(uuid, {{"GameMode", "1"}, {"State", "2"}}, Caller::Player, "ann").properties;
    EXPECT_EQ(owners, (RoomProperties{{"GameMode", "1"}, {"State", "1"}, {"CurPlayerCount", "0"}}));
    EXPECT_EQ(service.Update(uuid, {{"State", "2"}}, Caller::Host).properties, (RoomProperties{{"State", "2"}}));
}

TEST_F(RoomServiceTest, ARoomEndsWhenItsHostFallsSilent) {
    const std::string uuid = Open().uuid;
    service.Update(uuid, {{"CurPlayerCount", "3"}}, Caller::Host);
    clock.Advance(40);
    EXPECT_FALSE(service.AdmitHost(uuid, "a guess"));
    EXPECT_TRUE(Exists(uuid));
    clock.Advance(10);
    EXPECT_FALSE(Exists(uuid));
}

TEST(RoomService, AHostThatNeverLooksItsRoomUpGives503) {
    const ManualClock clock;
    RoomService service(
        {.maxRooms = 1, .hostStartLimit = std::chrono::milliseconds(1)},
        [](const Annotations&) { return std::make_unique<RoomHost>(); }, clock);
    EXPECT_EQ(StatusOf([&] { service.Create({}, ""); }), 503);
    EXPECT_EQ(service.List("", 0, 10).totalCount, 0u);
}

}  // namespace
}  // namespace tarnwick
