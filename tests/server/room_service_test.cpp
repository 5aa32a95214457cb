#include "server/room_service.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <future>

#include "postgres_server.h"
#include "sdk/game_server/room_access.h"
#include "server/store.h"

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

/// The rooms of one service in its memory, or in a database (whose tables the store brings up to date).
std::unique_ptr<RoomStore> OpenRooms(const std::string& database) {
    if (database.empty()) return MemoryRoomStore();
    OpenPostgresStore(database);
    return OpenPostgresRoomStore(database, "the community's keys");
}

/// Every test of one service runs with its rooms in memory and in a database.
struct RoomServiceTest : testing::TestWithParam<std::string> {
    ManualClock clock;
    std::string database = GetParam() == "PostgreSQL" ? PostgresServer::Shared().NewDatabase() : "";
    std::promise<Annotations> allocated;
    // Wrong passwords count per account alone here: TwoServices counts a room's over every account.
    RoomService service{{.maxRooms = 2, .wrongPasswordsForARoom = 1'000'000},
                        [this](const Annotations& annotations) {
                            allocated.set_value(annotations);
                            return std::make_unique<RoomHost>();
                        },
                        clock,
                        OpenRooms(database)};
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

TEST_P(RoomServiceTest, ATicketHoldsOnlyForItsPlayerAndRoom) {
    const std::string otherRoomsTicket = Open().ticket;
    const std::string ticket = service.Join(Open().uuid, "bob", "").ticket;
    EXPECT_EQ(RoomAccess::ReadTicket(credential, ticket), "bob");

    const std::string renamed = otherRoomsTicket.substr(0, 4) + ticket.substr(4);
    for (const std::string& forged : {otherRoomsTicket, renamed, ticket.substr(0, 10), std::string()}) {
        EXPECT_FALSE(RoomAccess::ReadTicket(credential, forged)) << forged;
    }
}

TEST_P(RoomServiceTest, ARoomThatNobodyEntersEndsAfterAMinuteAndFreesItsPlace) {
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

TEST_P(RoomServiceTest, WrongPasswordsAreLimitedPerAccountAndRoomButNeverForTheOwner) {
    const std::string uuid = Open("4711").uuid;
    const auto join = [&](const std::string& player, const std::string& password) {
        try {
            service.Join(uuid, player, password);
        } catch (const Throttled& throttled) {
            return std::pair(429, throttled.retryAfter);
        } catch (const Refusal& refusal) {
            return std::pair(refusal.status, std::int64_t{0});
        }
        return std::pair(200, std::int64_t{0});
    };
    for (int guess = 0; guess < RoomService::kWrongPasswordsAMinute; ++guess) {
        EXPECT_EQ(join("mallory", std::to_string(guess)).first, 403);
        EXPECT_EQ(join("ann", std::to_string(guess)).first, 403);
        clock.Advance(10);
    }
    // Even the right password waits until the first wrong one is a minute old.
    EXPECT_EQ(join("mallory", "4711"), std::pair(429, std::int64_t{10}));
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

TEST_P(RoomServiceTest, OnlyTheOwnerOrTheHostChangesARoom) {
    const std::string uuid = Open().uuid;
    for (const std::string& stranger : {"bob", ""}) {
        EXPECT_EQ(StatusOf([&] { service.Update(uuid, {{"GameMode", "3"}}, Caller::Player, stranger); }), 403);
    }
    const RoomProperties owners =
        service.Update(uuid, {{"GameMode", "1"}, {"State", "2"}}, Caller::Player, "ann").properties;
    EXPECT_EQ(owners, (RoomProperties{{"GameMode", "1"}, {"State", "1"}, {"CurPlayerCount", "0"}}));
    EXPECT_EQ(service.Update(uuid, {{"State", "2"}}, Caller::Host).properties, (RoomProperties{{"State", "2"}}));
}

TEST_P(RoomServiceTest, ARoomEndsWhenItsHostFallsSilent) {
    const std::string uuid = Open().uuid;
    service.Update(uuid, {{"CurPlayerCount", "3"}}, Caller::Host);
    clock.Advance(40);
    EXPECT_FALSE(service.AdmitHost(uuid, "a guess"));
    EXPECT_TRUE(Exists(uuid));
    clock.Advance(10);
    EXPECT_FALSE(Exists(uuid));
}

INSTANTIATE_TEST_SUITE_P(Engines, RoomServiceTest, testing::Values("Memory", "PostgreSQL"),
                         [](const testing::TestParamInfo<std::string>& engine) { return engine.param; });

TEST(RoomService, AHostThatNeverLooksItsRoomUpGives503) {
    const ManualClock clock;
    RoomService service(
        {.maxRooms = 1, .hostStartLimit = std::chrono::milliseconds(1)},
        [](const Annotations&) { return std::make_unique<RoomHost>(); }, clock);
    EXPECT_EQ(StatusOf([&] { service.Create({}, ""); }), 503);
    EXPECT_EQ(service.List("", 0, 10).totalCount, 0u);
}

/// A host of which the test knows when its service lets it go, and whether it ends with its service.
struct WatchedHost : RoomHost {
    WatchedHost(std::atomic<int>& released, bool child) : released(released), child(child) {}
    ~WatchedHost() override { ++released; }
    bool StopsWithService() const override { return child; }
    std::atomic<int>& released;
    bool child;
};

/// Two services on one database, as behind a front that sends each call to either.
struct TwoServices : testing::Test {
    ManualClock clock;
    std::string database = PostgresServer::Shared().NewDatabase();
    std::atomic<int> released{0};
    std::atomic<bool> children{false};
    std::mutex mutex;
    std::vector<Annotations> asked;

    std::unique_ptr<RoomService> first = Make();
    std::unique_ptr<RoomService> second = Make();

    std::unique_ptr<RoomService> Make() {
        return std::make_unique<RoomService>(
            RoomService::Options{.maxRooms = 2, .maxRoomsPerAddress = 3, .hostKey = "the community's key"},
            [this](const Annotations& annotations) {
                const std::lock_guard lock(mutex);
                asked.push_back(annotations);
                return std::make_unique<WatchedHost>(released, children);
            },
            clock, OpenRooms(database));
    }

    /// Creates a room through `through`, whose host looks it up through `hostCalls`; answers its code and the
    /// host's credential.
    std::pair<RoomView, std::string> Open(RoomService& through, RoomService& hostCalls,
                                          const std::string& owner = "ann", const std::string& password = "",
                                          const std::string& address = "") {
        const std::size_t before = [&] {
            const std::lock_guard lock(mutex);
            return asked.size();
        }();
        // Each account from an address of its own, unless one is named.
        const RoomRequest request{
            .ownerId = owner, .ownerAddress = address.empty() ? "address of " + owner : address, .maxPlayers = 5};
        auto created = std::async([&] { return through.Create(request, password); });
        Annotations annotations;
        while (annotations.empty()) {
            std::this_thread::yield();
            const std::lock_guard lock(mutex);
            if (asked.size() > before) annotations = asked.back();
        }
        const std::string uuid = annotations.at(RoomAccess::kRoomAnnotation);
        while (!hostCalls.Read(uuid, Caller::Host).allocated) std::this_thread::yield();
        return {created.get(), annotations.at(RoomAccess::kCredentialAnnotation)};
    }
};

TEST_F(TwoServices, ARoomMadeThroughOneIsListedJoinedChangedAndEndedThroughTheOther) {
    const auto opened = Open(*first, *second, "ann", "4711");
    const RoomView& room = opened.first;
    const std::string& credential = opened.second;
    EXPECT_EQ(room.host->port, 0);
    EXPECT_EQ(RoomAccess::ReadTicket(credential, room.ticket), "ann");

    const auto listed = second->List("", 0, 10);
    ASSERT_EQ(listed.totalCount, 1u);
    EXPECT_EQ(listed.rooms[0].uuid, room.uuid);
    EXPECT_TRUE(second->AdmitHost(room.uuid, credential));
    EXPECT_FALSE(second->AdmitHost(room.uuid, "a guess"));

    const RoomView joined = second->Join(room.uuid, "bob", "4711");
    EXPECT_EQ(RoomAccess::ReadTicket(credential, joined.ticket), "bob");
    second->Update(room.uuid, {{"CurPlayerCount", "3"}, {"State", "2"}}, Caller::Host);
    const RoomView read = first->Read(room.uuid, Caller::Player);
    EXPECT_EQ(read.players, (std::vector<std::string>{"ann", "bob"}));
    EXPECT_EQ(read.properties, (RoomProperties{{"CurPlayerCount", "3"}, {"State", "2"}}));

    // The host reports its end to the second; the first lets its host go at its next sweep.
    second->End(room.uuid, "its host reported its end");
    EXPECT_EQ(released, 0);
    first->Sweep();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(StatusOf([&] { first->Read(room.uuid, Caller::Player); }), 400);
}

TEST_F(TwoServices, LimitsCountEveryServicesRoomsAndTries) {
    // Wrong passwords tried through either service count together.
    const std::string uuid = Open(*first, *second, "ann", "4711").first.uuid;
    for (int guess = 0; guess < RoomService::kWrongPasswordsAMinute; ++guess) {
        RoomService& through = guess % 2 ? *first : *second;
        EXPECT_EQ(StatusOf([&] { through.Join(uuid, "mallory", std::to_string(guess)); }), 403);
    }
    EXPECT_EQ(StatusOf([&] { first->Join(uuid, "mallory", "4711"); }), 429);
    EXPECT_EQ(StatusOf([&] { second->Join(uuid, "mallory", "4711"); }), 429);

    // An account's open rooms, wherever it made them; each service's own hosts count against it alone.
    Open(*second, *first, "ann");
    Open(*second, *second, "ann");
    EXPECT_EQ(StatusOf([&] { first->Create({.ownerId = "ann", .maxPlayers = 5}, ""); }), 429);
    EXPECT_EQ(StatusOf([&] { second->Create({.ownerId = "bob", .maxPlayers = 5}, ""); }), 503);
    Open(*first, *first, "bob");
    EXPECT_EQ(first->List("", 0, 10).totalCount, 4u);
}

TEST_F(TwoServices, ARoomShutsToPasswordsForLongerWhileManyAccountsGuessItButNeverToItsOwner) {
    const std::string uuid = Open(*first, *second, "ann", "4711").first.uuid;
    int guessers = 0;
    // Each guess from an account of its own, through either service.
    const auto guess = [&](const std::string& password) -> std::pair<int, std::int64_t> {
        const int guesser = guessers++;
        try {
            (guesser % 2 ? *first : *second).Join(uuid, fmt::format("guesser{}", guesser), password);
        } catch (const Throttled& throttled) {
            return {429, throttled.retryAfter};
        } catch (const Refusal& refusal) {
            return {refusal.status, 0};
        }
        return {200, 0};
    };
    for (int free = 0; free < 10; ++free) EXPECT_EQ(guess(std::to_string(free)).first, 403);
    std::int64_t shutFor = 0;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(guess("wrong").first, 403);
        // The right password waits too, or a guess would be answered through the lock.
        const auto shut = guess("4711");
        EXPECT_EQ(shut.first, 429);
        EXPECT_GT(shut.second, shutFor);
        shutFor = shut.second;
        EXPECT_EQ(second->Join(uuid, "ann", "4711").players.front(), "ann");
        clock.Advance(static_cast<double>(shut.second));
    }

    // A guesser who waits as told gets through some 300 guesses in a day, so 10,000 take a month.
    const double start = clock.Now();
    int tried = 0;
    while (clock.Now() - start < 24 * 60 * 60) {
        const auto answer = guess(std::to_string(tried));
        ASSERT_NE(answer.first, 200);
        if (answer.first == 429) {
            clock.Advance(static_cast<double>(answer.second));
        } else {
            ++tried;
        }
    }
    EXPECT_LT(tried, 400);
    EXPECT_GT(tried, 100);

    // Once the guessing has paused a while, the room takes passwords as before.
    clock.Advance(RoomService::kGuessingPause + RoomService::kLongestLock);
    EXPECT_EQ(guess("wrong").first, 403);
    EXPECT_EQ(guess("4711").first, 200);
}

TEST_F(TwoServices, OneAddressHoldsItsShareOfTheHostsWhateverItsAccounts) {
    Open(*first, *first, "mallory1", "", "192.0.2.7");
    Open(*first, *first, "mallory2", "", "192.0.2.7");
    Open(*second, *second, "mallory3", "", "192.0.2.7");
    for (RoomService* through : {first.get(), second.get()}) {
        EXPECT_EQ(StatusOf([&] {
                      through->Create({.ownerId = "mallory4", .ownerAddress = "192.0.2.7", .maxPlayers = 5}, "");
                  }),
                  429);
    }
    EXPECT_EQ(Open(*second, *second, "ann", "", "198.51.100.1").first.ownerId, "ann");
}

TEST_F(TwoServices, CreatesSentAtOnceThroughBothKeepToAnAccountsLimit) {
    // Every host looks its room up as soon as it is asked for.
    std::atomic<bool> done{false};
    std::thread hosts([&] {
        std::size_t seen = 0;
        while (!done) {
            std::vector<Annotations> fresh;
            {
                const std::lock_guard lock(mutex);
                fresh.assign(asked.begin() + static_cast<std::ptrdiff_t>(seen), asked.end());
                seen = asked.size();
            }
            for (const Annotations& annotations : fresh) {
                const std::string uuid = annotations.at(RoomAccess::kRoomAnnotation);
                while (StatusOf([&] { second->Read(uuid, Caller::Host); }) == 200 &&
                       !second->Read(uuid, Caller::Host).allocated) {
                    std::this_thread::yield();
                }
            }
            std::this_thread::yield();
        }
    });
    std::vector<std::future<int>> creates;
    for (int create = 0; create < 8; ++create) {
        RoomService& through = create % 2 ? *first : *second;
        creates.push_back(std::async(std::launch::async, [&through] {
            return StatusOf([&] { through.Create({.ownerId = "cid", .maxPlayers = 5}, ""); });
        }));
    }
    std::map<int, int> statuses;
    for (auto& create : creates) ++statuses[create.get()];
    done = true;
    hosts.join();
    // Three for the account, however the services' own limits of two fall.
    EXPECT_EQ(statuses[200], 3) << statuses[429] << " refused for the account, " << statuses[503] << " as full";
    EXPECT_EQ(first->List("", 0, 10).totalCount, 3u);
}

TEST_F(TwoServices, AServiceThatStopsEndsOnlyTheRoomsWhoseHostsStopWithIt) {
    const std::string cluster = Open(*first, *first).first.uuid;
    children = true;
    const std::string child = Open(*first, *first).first.uuid;
    first->Close();
    first.reset();
    EXPECT_EQ(released, 2);

    const auto left = second->List("", 0, 10);
    ASSERT_EQ(left.totalCount, 1u);
    EXPECT_EQ(left.rooms[0].uuid, cluster);
    // The host that runs on is heard by the other, which keeps its room for as long as it reports.
    const std::string credential = asked[0].at(RoomAccess::kCredentialAnnotation);
    second->Update(cluster, {{"CurPlayerCount", "2"}}, Caller::Host);
    for (int seconds = 0; seconds < 120; seconds += 10) {
        clock.Advance(10);
        EXPECT_TRUE(second->AdmitHost(cluster, credential));
        second->Sweep();
    }
    EXPECT_EQ(second->List("", 0, 10).totalCount, 1u);
    // Once it falls silent, the other ends it.
    clock.Advance(50);
    second->Sweep();
    EXPECT_EQ(second->List("", 0, 10).totalCount, 0u);
}

}  // namespace
}  // namespace tarnwick
