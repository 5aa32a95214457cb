#include "server/room_service.h"

#include <gtest/gtest.h>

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
    service.Update(empty, {{"CurPlayerCount", "2"}}, Caller::Player);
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
