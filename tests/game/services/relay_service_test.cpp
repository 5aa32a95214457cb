/*
 * Tests the relay client against a fake HTTPS server on this machine: retries, answer formats, the
 * list of regions, pinging them, the region button and a development key. MakeService sets the
 * fake's port, spawns a connector and chooses the host that calls go to; the calls return Tasks,
 * which Await brings to their end by running frames. Two clocks are in play: the fake answers in
 * real time, while retry waits and pings are counted in game time. The settings, the region list
 * and the chosen region are shared by the whole process, so the fixture resets them.
 */
#include "sdk/relay/relay_service.h"
#include "engine/ui/text.h"
#include "game/browser/pickable_network_button.h"

#include <chrono>
#include <thread>

#include "engine/scene/game_object.h"
#include "game/core/debug_switches.h"
#include "game/core/session_start.h"
#include "game/services/available_region.h"
#include "sdk/launch.h"
#include "support/engine_input_fixture.h"
#include "support/engine_sdl_events.h"
#include "support/game_fixture.h"
#include "support/relay_fakes.h"

namespace tarnwick {
namespace {

using namespace TWKServices;
using Answer = FakeRelayService::Answer;

// The binary protobuf form, used as a body for the fake and to compare with bodies that the client
// sent.
std::string Wire(const Relay::Message& message) { return message.SerializeAsString(); }

Relay::ServiceError ServiceErrorOf(int code) {
    Relay::ServiceError error;
    error.set_errorcode(code);
    return error;
}

struct RelayServiceTest : GameTest {
    // Initialised before the constructor's body runs, which hands the certificate to the client as
    // the authority to accept.
    LoopbackCertificate certificate{dataFolder / "tls"};

    // Regions and selections left by an earlier test would change what the pinger measures and
    // selects, so they are emptied first.
    RelayServiceTest() {
        SettingsFile::SetText("relay.authority", certificate.certificate);
        RelayConstants::AvailableRegions().clear();
        SessionStart::Instance().selectedRegion = nullptr;
        SessionStart::Instance().closestRegion = nullptr;
    }
    ~RelayServiceTest() override { SettingsFile::Clear(); }

    /// The service with the fake's port, whose calls go to `selected`.
    Service& MakeService(const FakeRelayService& fake, std::string selected = "127.0.0.1") {
        SettingsFile::SetText("relay.port", std::to_string(fake.port));
        Spawn<TWKOnlineConnector>("Connector");
        Service& service = TWKOnlineConnector::Service();
        // The host is captured by value, because the service calls this lambda long after
        // MakeService has returned.
        service.selectedRegionHost = [selected] { return std::optional(selected); };
        return service;
    }

    /// The fake answers in real time, so each frame waits a little for it; game time moves `frameTime` a frame.
    template <class T>
    bool Await(const Task<T>& task, double frameTime = 0.25, int realSeconds = 10) {
        // The limit is in real time, so a call that hangs makes this return false. Game time moves
        // much faster: at 0.25 a frame, the 16 seconds that three failed attempts wait in all take
        // 64 frames, each with a sleep of only a millisecond.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(realSeconds);
        while (!task.IsDone()) {
            if (std::chrono::steady_clock::now() > end) return false;
            RunFrames(1, frameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Maps how a finished call ended to one number: the service's own error code, -2 for another
    // exception and -1 for no error. A code of 0 is therefore still a failure, one where the
    // service gave no code. The more specific handler stands first because the first match wins.
    template <class T>
    static int ErrorCodeOf(const Task<T>& task) {
        try {
            (void)task.Result();
        } catch (const ErrorMessageException& error) {
            return error.ErrorMessage().errorcode();
        } catch (const std::exception&) {
            return -2;
        }
        return -1;
    }
};

TEST_F(RelayServiceTest, RetriesWaitOneFiveAndTenSecondsOfGameTime) {
    FakeRelayService fake(certificate, [](const auto&) { return Answer{503, "text/plain", "busy"}; });
    Service& service = MakeService(fake);

    const Task<Relay::GetIpResponse> call = service.SendGetIpRequest();
    // Game time at which each attempt's failure was heard, and the next attempt went out.
    std::vector<double> failed, sent;
    // Short frames, because the frame length limits how exactly the waits can be measured.
    const double frame = 0.05;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!call.IsDone() && std::chrono::steady_clock::now() < end) {
        RunFrames(1, frame);
        // The log is the only sign of an attempt's end, so a line more than already noted marks
        // the moment.
        if (Logged("failed. Response code = 503") > static_cast<int>(failed.size()))
            failed.push_back(Time::PreciseNow());
        // The first attempt logs such a line too, but no wait comes before it; the + 1 leaves it
        // out, so this list holds the second and third attempts.
        if (Logged("attempt # ") > static_cast<int>(sent.size()) + 1) sent.push_back(Time::PreciseNow());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The indexing below relies on these three checks, so they stop the test when an entry is
    // missing.
    ASSERT_TRUE(call.IsDone());
    const double doneAt = Time::PreciseNow();
    ASSERT_EQ(failed.size(), 3u);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(fake.Requests().size(), 3u);
    // The third wait has no attempt after it: the call still waits ten seconds after its last
    // failure before it ends.
    const std::vector<double> waits = {sent[0] - failed[0], sent[1] - failed[1], doneAt - failed[2]};
    const std::vector<double> table = {1.0, 5.0, 10.0};
    for (std::size_t i = 0; i < 3; ++i) {
        // The small margin allows for rounding. Above, two frames (0.1 s) are allowed, since both
        // a failure and a resend are noticed only at a frame's end.
        EXPECT_GE(waits[i], table[i] - 1e-6) << i;
        EXPECT_LE(waits[i], table[i] + 2 * frame) << i;
    }
    // The body was plain text and held no error message, so the code stays at 0.
    EXPECT_EQ(ErrorCodeOf(call), 0);
    try {
        (void)call.Result();
    } catch (const ErrorMessageException& error) {
        EXPECT_STREQ(error.what(), "Error code = 0");
    }
}

TEST_F(RelayServiceTest, EachKindOfAnswerIsTriedAsOftenAsItsClassSays) {
    struct Case {
        Answer answer;
        std::size_t attempts;
        int errorCode;
    };
    // The status decides the number of attempts: 501 and 302 are tried three times, but 500 and
    // the 4xx statuses once. The body decides the error code: protobuf and JSON are both read,
    // giving 7 and 12, and other content types give 0. The unreadable body under status 200 gives
    // -2, as it raises a different exception.
    const Case cases[] = {
        {{500, "text/plain", "down"}, 1, 0},
        {{501, "text/plain", "no"}, 3, 0},
        {{302, "text/plain", ""}, 3, 0},
        {{404, "application/x-protobuf", Wire(ServiceErrorOf(7))}, 1, 7},
        {{409, "application/json", R"({"errorCode":12})"}, 1, 12},
        {{400, "text/html", "<html>bad</html>"}, 1, 0},
        // A body that is no message is refused without a further attempt.
        {{200, "application/x-protobuf", "\xff\xff\xff"}, 1, -2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer.status);
        // Each case gets its own fake, so its request count starts at zero.
        FakeRelayService fake(certificate, [&](const auto&) { return test.answer; });
        // Unlike the fake's requests, the log runs on through the cases, so the new line is
        // counted from here.
        const int linesBefore = Logged("Unsupported content type received text/html");
        const Task<Relay::GetIpResponse> call = MakeService(fake).SendGetIpRequest();
        // Frames of a whole second pass quickly through the waits of the cases with three
        // attempts.
        ASSERT_TRUE(Await(call, 1.0));
        EXPECT_EQ(fake.Requests().size(), test.attempts);
        EXPECT_EQ(ErrorCodeOf(call), test.errorCode);
        if (test.answer.contentType == "text/html") {
            EXPECT_EQ(Logged("Unsupported content type received text/html"), linesBefore + 1);
            EXPECT_GE(Logged("Unable to parse error from server. Status code 400"), 1);
        }
    }

    // No answer at all (nothing listens) counts like a 503.
    SettingsFile::SetText("relay.port", "1");
    Spawn<TWKOnlineConnector>("Unreachable");
    // A ping is given its host directly, so this connector needs no selected region.
    const auto call = TWKOnlineConnector::Service().SendPing("127.0.0.1");
    ASSERT_TRUE(Await(call, 1.0));
    EXPECT_EQ(Logged("failed. Response code = 0"), 3);
    EXPECT_EQ(ErrorCodeOf(call), 0);
}

TEST_F(RelayServiceTest, CallsPostTheirMessagesAndReadAnswersByContentType) {
    FakeRelayService fake(certificate, [](const FakeRelayService::Seen& seen) {
        // The charset after the content type must not keep the answer from being read as JSON.
        if (seen.path == "/health/get-ip")
            return Answer{200, "application/json; charset=utf-8", R"({"ip":"10.1.2.3"})"};
        Relay::GetGameServerResponse server;
        server.set_serverip("10.9.9.9");
        server.set_serverport(7777);
        return Answer{200, "application/x-protobuf", Wire(server)};
    });
    Service& service = MakeService(fake);

    const auto ip = service.SendGetIpRequest();
    const auto next = service.SendGetNextAvailableServer();
    const auto forGame = service.SendGetServerForGame("room-42");
    const auto noGame = service.SendGetServerForGame("");
    // The four calls are already under way together. Awaiting one runs the frames for the others
    // as well.
    ASSERT_TRUE(Await(ip) && Await(next) && Await(forGame) && Await(noGame));
    EXPECT_EQ(ip.Result().ip(), "10.1.2.3");
    // Both server answers share one layout.
    EXPECT_EQ(next.Result().ip, "10.9.9.9");
    EXPECT_EQ(next.Result().port, 7777);
    EXPECT_EQ(forGame.Result().ip, "10.9.9.9");

    // The calls may reach the fake in any order, so requests are looked up by path and not by
    // position.
    std::map<std::string, std::vector<FakeRelayService::Seen>> byPath;
    for (const auto& seen : fake.Requests()) byPath[seen.path].push_back(seen);
    ASSERT_EQ(byPath["/relay/get-game-server"].size(), 2u);
    for (const auto& seen : fake.Requests()) {
        EXPECT_EQ(seen.method, "POST") << seen.path;
        EXPECT_EQ(seen.contentType, "application/x-protobuf") << seen.path;
    }
    EXPECT_EQ(byPath["/health/get-ip"][0].body, "");
    EXPECT_EQ(byPath["/relay/get-next-available"][0].body, "");
    std::vector<std::string> gameBodies;
    for (const auto& seen : byPath["/relay/get-game-server"]) gameBodies.push_back(seen.body);
    Relay::GetGameServerRequest named;
    named.set_gameid("room-42");
    // An empty game id gives an empty body, because protobuf does not write it out. The order is
    // left open for the same reason as above.
    EXPECT_THAT(gameBodies, testing::UnorderedElementsAre("", Wire(named)));
    // Three calls received these values, but only two answers are logged under this name.
    EXPECT_EQ(Logged("Received GetGameServerResponse {\"serverIp\":\"10.9.9.9\",\"serverPort\":7777}"), 2);
}

TEST_F(RelayServiceTest, WithoutARegionOrAStoreCallsFailAtOnce) {
    FakeRelayService fake(certificate, [](const auto&) { return Answer{}; });
    Service& service = MakeService(fake);
    // An empty optional means that no region is chosen. The call then fails within one frame and
    // is not retried.
    service.selectedRegionHost = [] { return std::optional<std::string>(); };
    const auto call = service.SendGetNextAvailableServer();
    RunFrames(1);
    EXPECT_TRUE(call.Failed());
    // No store address is set in this test, so this task has failed on return.
    const auto regions = GetAvailableRegions(service);
    EXPECT_TRUE(regions.Failed());
    EXPECT_TRUE(fake.Requests().empty());
}

// Builds the store's listing with one entry for each key, in the order given. No keys give a valid
// listing without entries.
std::string Listing(const std::vector<std::string>& keys) {
    std::string xml = R"(<?xml version="1.0"?><Listing>)";
    for (const auto& key : keys) xml += "<Contents><Key>" + key + "</Key><Size>1</Size></Contents>";
    return xml + "</Listing>";
}

TEST_F(RelayServiceTest, RegionsComeFromTheStoreInItsOrderAndAnErrorPageIsAnError) {
    // Captured by reference, so the test can make the store fail later without a new fake.
    int listingStatus = 200;
    FakeRelayService fake(certificate, [&](const FakeRelayService::Seen& seen) {
        if (seen.path == "/regions/") return Answer{listingStatus, "application/xml", Listing({"eu.json", "na.json"})};
        if (seen.path == "/regions/eu.json") {
            return Answer{
                200, "application/json",
                R"({"id":"eu","queryAddress":"eu.relay","name":"region_name_eu","shortName":"region_shortname_eu","extra":1})"};
        }
        return Answer{200, "application/json", R"({"id":"na","name":"region_name_na"})"};
    });
    Service& service = MakeService(fake);
    // The path must match what the fake answers; the region files are fetched from below the same
    // address.
    SettingsFile::SetText("relay.regions", "https://127.0.0.1:" + std::to_string(fake.port) + "/regions/");

    const auto filled = RelayConstants::PopulateAvailableRegions();
    ASSERT_TRUE(Await(filled));
    ASSERT_FALSE(filled.Failed());
    auto& regions = RelayConstants::AvailableRegions();
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0]->queryAddress, "eu.relay");
    // -1 marks a region that has not been measured yet, and the pinger goes by it.
    EXPECT_EQ(regions[0]->ping, -1);
    EXPECT_EQ(regions[0]->LocalizedName(), "Europe");
    EXPECT_EQ(regions[0]->LocalizedShortName(), "EU");
    // The second file has no address. Missing fields stay empty, and the unknown field in the
    // first file is ignored.
    EXPECT_EQ(regions[1]->queryAddress, "");
    EXPECT_EQ(RelayConstants::FindRegionById("na"), regions[1]);
    // Ids are compared with regard to case.
    EXPECT_EQ(RelayConstants::FindRegionById("NA"), nullptr);
    // One request for the listing and one for each of the two files.
    EXPECT_EQ(fake.Requests().size(), 3u);
    EXPECT_EQ(fake.Requests()[0].path + "?", "/regions/?");
    // A list that is already filled is not fetched again: the task is done at once and the request
    // count stays at 3.
    const auto again = RelayConstants::PopulateAvailableRegions();
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(fake.Requests().size(), 3u);

    listingStatus = 503;
    // This asks the store directly, whether the list is filled or not. The count rises only from 3
    // to 4, so a 503 from the store is not retried as one from the relay is.
    const auto failed = GetAvailableRegions(service);
    ASSERT_TRUE(Await(failed));
    EXPECT_TRUE(failed.Failed());
    EXPECT_EQ(fake.Requests().size(), 4u);
}

TEST_F(RelayServiceTest, ThePingerSelectsTheFastestRegionAndTheEarlierOfEqualOnes) {
    // "localhost" answers slowly, "127.0.0.1" at once; a frame is 50 ms of game time.
    FakeRelayService fake(certificate, [](const FakeRelayService::Seen& seen) {
        // The delay is real time, during which many frames pass, each counting as 50 ms. The
        // measured ping is thus far larger than 120, and only the order of the regions matters.
        if (seen.host.starts_with("localhost")) std::this_thread::sleep_for(std::chrono::milliseconds(120));
        return Answer{200, "application/x-protobuf", ""};
    });
    MakeService(fake);
    const auto region = [](std::string id, std::string host, int ping = -1) {
        auto made = std::make_shared<AvailableRegion>();
        made->id = made->name = std::move(id);
        made->queryAddress = std::move(host);
        made->ping = ping;
        return made;
    };
    auto& regions = RelayConstants::AvailableRegions();
    // The slow region comes first, so finding the fast one in front later shows that the run sorts
    // the list.
    regions = {region("slow", "localhost"), region("fast", "127.0.0.1")};

    const auto run = RegionPinger::PingAllRegions();
    // A second run while the first is going sends nothing of its own; it logs a line and returns.
    const auto second = RegionPinger::PingAllRegions();
    EXPECT_EQ(Logged("Pinger is already doing it's thing"), 1);
    ASSERT_TRUE(Await(run, 0.05));
    EXPECT_TRUE(second.IsDone());
    // Three pings for each of the two regions.
    EXPECT_EQ(fake.Requests().size(), 6u);
    ASSERT_EQ(regions[0]->id, "fast");
    EXPECT_GT(regions[1]->ping, regions[0]->ping);
    EXPECT_EQ(SessionStart::Instance().selectedRegion, regions[0]);
    EXPECT_EQ(SessionStart::Instance().closestRegion, regions[0]);

    // Measured regions are not measured again; of two equal pings the earlier in the list wins.
    regions = {region("unmeasured", "127.0.0.1:1", -1), region("first", "x", 40), region("second", "y", 40)};
    // Replaces the address given above, so that the unmeasured region is the slow one and ends up
    // last.
    regions[0]->queryAddress = "localhost";
    const auto tie = RegionPinger::PingAllRegions();
    ASSERT_TRUE(Await(tie, 0.05));
    // Six from before and three for the one region at -1; the two at 40 were left alone.
    EXPECT_EQ(fake.Requests().size(), 9u);
    // At least one frame of 50 ms passes before the answer, so the result lies above the tied 40.
    ASSERT_GT(regions.back()->ping, 40);
    EXPECT_EQ(SessionStart::Instance().selectedRegion->id, "first");

    regions.clear();
    const auto empty = RegionPinger::PingAllRegions();
    // With nothing to measure the task is done on return, without a frame.
    EXPECT_TRUE(empty.IsDone());
}

TEST_F(RelayServiceTest, TheRegionPlateFillsItsListFromTheStorePingsItAndStepsThroughIt) {
    FakeRelayService fake(certificate, [&](const FakeRelayService::Seen& seen) {
        if (seen.path == "/regions/") return Answer{200, "application/xml", Listing({"eu.json", "na.json"})};
        if (seen.path == "/regions/eu.json")
            return Answer{200, "application/json", R"({"id":"eu","queryAddress":"127.0.0.1","name":"region_name_eu"})"};
        if (seen.path == "/regions/na.json")
            return Answer{200, "application/json", R"({"id":"na","queryAddress":"localhost","name":"region_name_na"})"};
        // Reached by pings only, as the store's paths are answered above. It makes the second
        // region the farther one.
        if (seen.host.starts_with("localhost")) std::this_thread::sleep_for(std::chrono::milliseconds(120));
        return Answer{200, "application/x-protobuf", ""};
    });
    MakeService(fake);
    GameObject& sheet = GameObject::Create("Sheet");
    auto& plate = sheet.AddComponent<PickableNetworkButton>();
    plate.job = PickableNetworkButton::NetworkButtonJobs::RegionCycle;
    plate.buttonText = sheet.AddChild("Text").AddComponent<Text>();
    plate.visible = true;
    // These flags belong to the class and not to the plate, so another test may have left them
    // set.
    PickableNetworkButton::regionsAsked = PickableNetworkButton::regionsMissing = false;

    // Without a store there is nothing to find, and the plate says so.
    RunFrames(2);
    EXPECT_EQ(plate.buttonText->text, "No relay service");
    // The flag has to stay down while there is no store, or the plate would not ask once one is
    // set.
    EXPECT_FALSE(PickableNetworkButton::regionsAsked);

    SettingsFile::SetText("relay.regions", "https://127.0.0.1:" + std::to_string(fake.port) + "/regions/");
    // One frame is enough for the plate to see the new setting and start asking.
    RunFrames(1);
    ASSERT_TRUE(PickableNetworkButton::regionsAsked);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (PickableNetworkButton::waitingForPings && std::chrono::steady_clock::now() < end) {
        RunFrames(1, 0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(PickableNetworkButton::waitingForPings);
    RunFrames(1);
    ASSERT_EQ(RelayConstants::AvailableRegions().size(), 2u);
    EXPECT_EQ(SessionStart::Instance().selectedRegion->id, "eu") << "the nearer";
    EXPECT_EQ(plate.buttonText->text, "Europe");
    // Accepting steps from the region that the pings selected to the next in the list. The label
    // is checked after a further frame.
    plate.OnAccept(nullptr);
    RunFrames(1);
    EXPECT_EQ(SessionStart::Instance().selectedRegion->id, "na");
    EXPECT_EQ(plate.buttonText->text, "North America");
}

TEST_F(RelayServiceTest, APingThatFailsEndsTheRunAndOneThatWasRetriedCountsItsWait) {
    // "localhost" is busy once, then answers; 127.0.0.2 never answers, and fails after its three attempts.
    std::atomic<int> localCalls = 0;
    FakeRelayService fake(certificate, [&](const FakeRelayService::Seen& seen) {
        // The counter moves only for localhost, since the right side of the condition is skipped
        // for other hosts. The first such call sees 0 and is told to wait; later ones are
        // answered.
        if (seen.host.starts_with("localhost") && localCalls++ == 0) return Answer{503, "text/plain", ""};
        return Answer{200, "application/x-protobuf", ""};
    });
    MakeService(fake);
    auto& regions = RelayConstants::AvailableRegions();
    for (const char* host : {"127.0.0.2", "localhost"}) {
        regions.push_back(std::make_shared<AvailableRegion>());
        regions.back()->name = regions.back()->queryAddress = host;
    }
    const auto run = RegionPinger::PingAllRegions();
    // The failing host alone waits 1 + 5 + 10 seconds of game time, which is 320 frames of 0.05,
    // so the real limit is raised to 20 seconds.
    ASSERT_TRUE(Await(run, 0.05, 20));
    EXPECT_EQ(Logged("Error pinging regions"), 1);
    // The failed region keeps its -1, and although that is the smallest number it must not win the
    // selection.
    EXPECT_EQ(regions[0]->ping, -1);
    ASSERT_EQ(SessionStart::Instance().selectedRegion, regions[1]);
    // The wait of a second after the busy answer counts into the first of three pings.
    EXPECT_GE(regions[1]->ping, 333);
}

struct RegionKeyTest : WithInput<RelayServiceTest> {};

TEST_F(RegionKeyTest, RListsTheStoreInADevelopmentBuildAndIsOnlyAPlayersKeyInARelease) {
    FakeRelayService fake(certificate, [](const auto&) { return Answer{200, "application/xml", Listing({})}; });
    MakeService(fake);
    SettingsFile::SetText("relay.regions", "https://127.0.0.1:" + std::to_string(fake.port) + "/");
    Spawn<ServiceTests>("Region test");
    const bool wasDebugBuild = DebugSwitches::Instance().debugBuild;
    // Requests add up over both rounds, so the release round goes first and must leave the count
    // at 0.
    for (const auto& [debugBuild, asked] : {std::pair{false, 0u}, {true, 1u}}) {
        DebugSwitches::Instance().debugBuild = debugBuild;
        sdl_events::Key("R", true);
        Play();
        sdl_events::Key("R", false);
        Play();
        // The release round uses up its whole second to show that nothing is sent. The development
        // round has up to five but stops at the first request.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(debugBuild ? 5 : 1);
        while (fake.Requests().empty() && std::chrono::steady_clock::now() < end) Play();
        ASSERT_EQ(fake.Requests().size(), asked) << debugBuild;
    }
    // Puts back the singleton's value, which later tests would otherwise inherit.
    DebugSwitches::Instance().debugBuild = wasDebugBuild;
    // The store is read with GET, while the relay's own calls are posted.
    EXPECT_EQ(fake.Requests()[0].method, "GET");
}

}  // namespace
}  // namespace tarnwick
