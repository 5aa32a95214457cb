/*
 * Checks the leaderboard client against a running service: posts of times and scores, boards read
 * back, map counters, a development key and the signatures in its queries. The fixture loads the
 * service's settings, logs the device in and signs that account in at the service before it spawns
 * the manager, because posts name the runner by that account. Helper methods turn the callback
 * calls into blocking ones by running frames until a local is set. BanThisPlayer bypasses the
 * client and speaks HTTP directly as a second account. The last test only builds query strings and
 * needs no service.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "engine/storage/file.h"
#include "game/core/debug_switches.h"
#include "game/services/billboard_manager.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"
#include "support/engine_fixture.h"
#include "support/engine_input_fixture.h"
#include "support/engine_running_service.h"
#include "support/engine_sdl_events.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

struct BillboardTest : EngineTest {
    BillboardTest() : service(dataFolder / "service") {
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        QuibLogin::Init("test", ScreenOrientation::Landscape, {});
        QuibLogin::Login();
        EXPECT_TRUE(RunUntil([] { return QuibLogin::GetUser().has_value(); }));
        // The service knows only accounts that signed in, as the game's do at start-up; the boards name a runner
        // as the account signed in.
        const auto& user = *QuibLogin::GetUser();
        service.SignIn(user.userId, user.accessToken, user.nick);
        boards = &Spawn<BillboardManager>("BillboardManager");
        RunFrames();
    }
    ~BillboardTest() override { SettingsFile::Clear(); }

    /// The service answers in real time, so the frames wait for it.
    void RunUntilAnswered(const bool& answered) {
        // The flag is captured by reference, so the wait sees a write that a callback makes later.
        RunUntilInRealTime([&answered] { return answered; });
    }
    void RunUntilNothingPending() {
        // For calls whose callbacks report nothing, or where the test expects no callback at all.
        RunUntilInRealTime([] { return Http::PendingCount() == 0; });
    }

    // The boards are keyed by this string, the user id and the nick joined by an underscore, so
    // posts and reads must both use it.
    std::string Member() const { return QuibLogin::GetUser()->userId + "_" + QuibLogin::GetUser()->nick; }

    MapRankResponse Boards(const std::string& mapId) {
        // A failed read records a test failure and also sets the flag, so the wait ends at once
        // and a default response is returned.
        MapRankResponse boardsRead;
        bool answered = false;
        boards->GetMapUserScore(
            mapId, Member(), [&](const MapRankResponse& answer) { boardsRead = answer, answered = true; },
            [&](const FailedResponse& failure) { ADD_FAILURE() << failure.msg, answered = true; });
        RunUntilAnswered(answered);
        return boardsRead;
    }

    // No failure callback is passed, so this helper suits only posts that the service is expected
    // to accept; FailedPost covers the others.
    void Post(bool time, const std::string& mapId, int value) {
        bool answered = false;
        const auto done = [&] { answered = true; };
        time ? boards->UpLoadMapUserPassTime(mapId, Member(), value, done)
             : boards->UpLoadMapUserScore(mapId, Member(), value, done);
        RunUntilAnswered(answered);
    }

    /// How a post of a time failed, as the client tells it.
    PostFailure FailedPost(const std::string& mapId, int milliseconds) {
        // The reverse of Post: success is the test failure here. If no failure is told, the
        // default PostFailure returned has to be caught by the caller's checks.
        std::optional<PostFailure> failure;
        boards->UpLoadMapUserPassTime(
            mapId, Member(), milliseconds, [] { ADD_FAILURE() << "the post was taken"; },
            [&](const PostFailure& told) { failure = told; });
        RunUntilInRealTime([&] { return failure.has_value(); });
        return failure.value_or(PostFailure{});
    }

    static nlohmann::json PostToBackend(const std::string& path, const std::string& authorization,
                                        const nlohmann::json& body) {
        // This call blocks without running frames, so nothing in the game moves on meanwhile.
        const HttpResponse answer =
            Http::SendAndWait({.method = "POST",
                               .url = SettingsFile::Text("backend.address") + path,
                               .headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}},
                               .body = body.dump()});
        EXPECT_EQ(answer.status, 200) << answer.body;
        // With exceptions switched off, a body that is no JSON yields a discarded value instead of
        // a throw.
        return nlohmann::json::parse(answer.body, nullptr, false);
    }

    /// Bans this device's player for a day, as a moderator's panel does.
    void BanThisPlayer(const std::string& reason) {
        const ServiceAccount moderator = AccountNamed("moderator");
        File::Write(dataFolder / "service" / "moderators.txt", moderator.id + "\n");
        // The session makes the request the moderator's, while playerID below names the device's
        // own player as the one to ban.
        const std::string session = service.SignIn(moderator.id, moderator.token, "Moderator");
        PostToBackend(
            "/scripts/moderation/bans/set", "Bearer " + session,
            {{"scriptName", "moderation/bans/set"},
             {"scriptData", {{"playerID", QuibLogin::GetUser()->userId}, {"hours", 24}, {"reason", reason}}}});
    }

    RunningService service;
    BillboardManager* boards = nullptr;
};

TEST_F(BillboardTest, TheChallengeChainPostsATimeAndCoinsAndReadsThemBack) {
    // The two posts to Farm are made in this order on purpose: the later and slower 20000 must not
    // replace 12345 on the board.
    Post(true, "level:Farm", 12345);
    Post(true, "level:Farm", 20000);
    Post(false, "level:Pyramid", 1);  // its idol
    const MapRankResponse read = Boards("level:Farm");
    EXPECT_TRUE(read.suc);
    EXPECT_EQ(read.lbTime, (OrderedMap<std::string, std::string>{{Member(), "12345"}}));
    // This member is the only one on the board, so the entry reads 1 and then the value after a
    // comma.
    EXPECT_EQ(read.myTime, "1,12345");
    EXPECT_EQ(Boards("level:Pyramid").myPoint, "1,1");
    // The slower time was accepted as well, though the board kept the better one, so two successes
    // are logged.
    EXPECT_EQ(Logged("上传地图玩家通关时间成功~"), 2);
}

TEST_F(BillboardTest, APostIsRefusedForGoodOrLostToAnUnreachableServiceAndEitherEndsTheChain) {
    // Zero milliseconds is no time: the service turns it down, and the next step of the chain never starts.
    bool nextStep = false;
    boards->UpLoadMapUserPassTime("level:Farm", Member(), 0, [&] { nextStep = true; });
    RunUntilNothingPending();
    // Once nothing is pending, two more frames give a late callback its chance to run before the
    // test claims that there was none.
    RunFrames(2);
    EXPECT_FALSE(nextStep);
    EXPECT_EQ(Logged("上传地图玩家通关时间失败:"), 1);

    // What the service answered is its last word; a ban says until when and why.
    const PostFailure noTime = FailedPost("level:Farm", 0);
    // The client passes on the HTTP status, and each cause has its own: 400 for a time of zero,
    // 422 for an impossibly short one, 404 for an unknown level and 403 for a ban. Only the last
    // is expected to carry ban details.
    EXPECT_EQ(noTime.status, 400);
    EXPECT_TRUE(noTime.Refused());
    EXPECT_FALSE(noTime.ban);
    const PostFailure tooFast = FailedPost("level:Farm", 1);
    EXPECT_EQ(tooFast.status, 422) << "no run of Farm ends so soon";
    EXPECT_TRUE(tooFast.Refused());
    const PostFailure noLevel = FailedPost("level:Nowhere", 12000);
    EXPECT_EQ(noLevel.status, 404);
    EXPECT_TRUE(noLevel.Refused());
    // The posts above need a player in good standing, so the ban comes after them.
    BanThisPlayer("rude in chat");
    const PostFailure banned = FailedPost("level:Farm", 12000);
    EXPECT_EQ(banned.status, 403);
    EXPECT_TRUE(banned.Refused());
    ASSERT_TRUE(banned.ban);
    EXPECT_EQ(banned.ban->reason, "rude in chat");
    // The end of the ban depends on the clock, so only the length of the time stamp is compared,
    // which is 20 characters.
    EXPECT_EQ(banned.ban->ends.size(), std::string_view("2026-12-29T03:10:09Z").size()) << banned.ban->ends;

    // Only a failure to reach the service leaves a post that a later try may land.
    service.Stop();
    const PostFailure unreachable = FailedPost("level:Farm", 12000);
    // Status 0 stands for no HTTP answer at all.
    EXPECT_EQ(unreachable.status, 0);
    EXPECT_FALSE(unreachable.Refused());
    // An answer is not always final: these statuses count as temporary, so a post that met one may
    // be tried again.
    for (const int status : {500, 503, 408, 429}) EXPECT_FALSE(PostFailure{.status = status}.Refused()) << status;

    bool failed = false;
    int code = 0;
    // Reading has its own failure type, which reports an unreachable service by a code and not by
    // status 0.
    boards->GetMapUserScore(
        "level:Farm", Member(), [](const MapRankResponse&) { ADD_FAILURE(); },
        [&](const FailedResponse& failure) { failed = true, code = failure.code; });
    RunUntilAnswered(failed);
    EXPECT_EQ(code, FailedResponse::kTransportCode);
}

TEST_F(BillboardTest, CountersCountEachRecordedField) {
    bool answered = false;
    // The first call records two fields and the other three record one, which adds up to four
    // attempts and one success.
    for (const char* fields : {R"(["success", "attempt"])", R"(["attempt"])", R"(["attempt"])", R"(["attempt"])"}) {
        boards->UploadMapData(
            false, fields, "level:Farm", [](const MapResponse&) {}, [](const FailedResponse&) {});
    }
    // The recording calls have empty callbacks, so the test waits for the connections to finish;
    // otherwise the read could overtake them.
    RunUntilNothingPending();
    MapResponseData counts;
    boards->UploadMapData(
        true, "", "level:Farm", [&](const MapResponse& answer) { answered = true, counts = answer.data; },
        [](const FailedResponse&) {});
    RunUntilAnswered(answered);
    EXPECT_EQ(counts.attempt, 4);
    EXPECT_EQ(counts.success, 1);
    // A field that was not recorded reads as zero.
    EXPECT_EQ(counts.share, 0);
}

using BillboardKeyTest = WithInput<BillboardTest>;

TEST_F(BillboardKeyTest, HTriesTheStatisticsCallInADevelopmentBuildAndNothingInARelease) {
    const bool wasDebugBuild = DebugSwitches::Instance().debugBuild;
    // Log counts add up over both rounds, so the release round has to come first: it expects 0
    // lines, and the development round then expects 1 in total.
    for (const auto& [debugBuild, tried] : {std::pair{false, 0}, {true, 1}}) {
        DebugSwitches::Instance().debugBuild = debugBuild;
        sdl_events::Key("H", true);
        Play();
        sdl_events::Key("H", false);
        Play();
        RunUntilNothingPending();
        EXPECT_EQ(Logged("测试"), tried) << debugBuild;
        // The signed call went out and was answered, one way or the other.
        EXPECT_EQ(Logged("获取地图尝试信息返回") + Logged("失败...1"), tried) << debugBuild;
    }
    // The switch belongs to a singleton that outlives this test, so its earlier value is put back.
    DebugSwitches::Instance().debugBuild = wasDebugBuild;
}

TEST(BillboardQueries, TheStatisticsSignatureCoversOnlyTheLevelAndTheTime) {
    // The queries read the signing key from the settings, so it has to be set before they are
    // built.
    SettingsFile::SetText("boards.sign", "thirteenchars");
    const std::string get = BillboardManager::StatisticsQuery(true, "AB", "", 5);
    const std::string record = BillboardManager::StatisticsQuery(false, "AB", R"(["share"])", 5);
    // Skips the five characters of the parameter's name and equals sign and takes the 32
    // characters of the signature.
    const auto signOf = [](const std::string& query) { return query.substr(query.find("Sign=") + 5, 32); };
    // One query reads and the other records a field, yet both are signed over the same text:
    // level, time and key. Neither the mode nor the fields are covered.
    EXPECT_EQ(signOf(get), signOf(record));
    EXPECT_EQ(signOf(get), BillboardManager::Encrypt("AB5thirteenchars"));
    // A post signs more: board type, level, score, member and time. The member is signed as it
    // stands, with its space, while the address carries it as %20.
    EXPECT_EQ(BillboardManager::PostQuery("Time", "AB", 900, "u_n a", 5),
              "?LbType=Time&MapId=AB&Score=900&Member=u_n%20a&Timestamp=5&Sign=" +
                  BillboardManager::Encrypt("TimeAB900u_n a5thirteenchars"));
    EXPECT_EQ(BillboardManager::Encrypt(""), "");
    SettingsFile::Clear();
}

}  // namespace
}  // namespace tarnwick
