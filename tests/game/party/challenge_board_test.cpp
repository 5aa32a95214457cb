/*
 * Follows a challenge result from the end of a run through the scoreboard's tally and ranking
 * lists to the cache of results waiting to be sent. A round is fed in as characters, end times and
 * alive flags; ShowNewResult then takes the totals and Show starts a tally that needs frames, so
 * drawn results are checked once drawingScore clears. ChallengeTimeCache is a single shared object
 * backed by a file, and destroying it stands for a restart of the game. The sending tests add a
 * running service and a signed-in user, which must be ready before anything is posted.
 */
#include <nlohmann/json.hpp>

#include "engine/input/desktop.h"
#include "engine/net/http.h"
#include "engine/storage/file.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/match/challenge_control.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/challenge_time_cache.h"
#include "game/party/favourite_button.h"
#include "game/party/highscore_display_entry.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/billboard_manager.h"
#include "game/snapshots/clipboard_copy_button.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_quit_screen.h"
#include "sdk/launch.h"
#include "sdk/level_limits.h"
#include "sdk/quib_login.h"
#include "support/engine_running_service.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using ChallengeBoardTest = GameTest;

TEST_F(ChallengeBoardTest, TheResultClockCountsAWholeRunInOneToFiveSeconds) {
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    // Each pair is the run's length and the speed of the counting clock. 30 at speed 10 takes
    // three seconds; 5 and 0.5 are held to the one-second minimum, and 100 at speed 20 to the
    // five-second maximum.
    const std::pair<float, float> speeds[] = {{30, 10}, {5, 5}, {100, 20}, {0.5f, 0.5f}};
    for (const auto& [run, speed] : speeds) EXPECT_FLOAT_EQ(board.TallySpeed(run), speed) << run;

    // Nobody counted, and a run of no length, must not divide 0 by 0.
    board.ShowNewResult(0, 0, 0);
    EXPECT_EQ(board.AverageRoundTime(), 0);
    board.SetPlayerCharacter(2, Animals::SHEEP);
    board.SetPlayerCharacter(3, Animals::HostUse);
    // The arguments are the run's length, the sum of times and the number of finishers. With no
    // finishers the sum is shared among the runners present: 9 / 1 here, where counting the
    // placeholder would give 4.5.
    board.ShowNewResult(12, 9, 0);
    EXPECT_FLOAT_EQ(board.AverageRoundTime(), 9) << "the dedicated host's placeholder is nobody";
    board.SetPlayerCharacter(1, Animals::RACCOON);
    // The character stays set, so only the disconnected flag keeps this player out of the divisor.
    board.SetPlayerDisconnected(1, true);
    board.ShowNewResult(12, 9, 0);
    EXPECT_FLOAT_EQ(board.AverageRoundTime(), 9) << "one who left during the run is no part of the average";
}

TEST_F(ChallengeBoardTest, WhereSomeFellTheClockGivesTheTimeOfThoseWhoReachedTheFlagInItsOwnColour) {
    BootToEmptyScene();
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    RunFrames(2);
    // Plays one whole round on the shared board, from reset to hidden again, so that each case
    // starts from the same state.
    const auto run = [&](std::vector<std::pair<float, bool>> runners, float length) {
        board.ResetRound();
        for (int number = 1; number <= 3; ++number) {
            // All three places are written each time; the ones without a runner get NONE, so a
            // runner of the previous case cannot linger in the average.
            board.SetPlayerCharacter(number,
                                     number <= static_cast<int>(runners.size()) ? Animals::SHEEP : Animals::NONE);
        }
        // As the host sums them: the finishers' times, or everybody's where nobody finished.
        float finished = 0, all = 0;
        int finishers = 0;
        for (int number = 1; number <= static_cast<int>(runners.size()); ++number) {
            const auto [time, alive] = runners[number - 1];
            board.SetPlayerEndTime(number, time);
            board.SetPlayerAlive(number, alive);
            all += time;
            if (alive) {
                finished += time;
                ++finishers;
            }
        }
        board.ShowNewResult(length, finishers > 0 ? finished : all, finishers);
        board.Show(true);
        // The limit of 900 frames lets a tally that never ends show up as failed checks instead of
        // a hanging test.
        for (int frame = 0; frame < 900 && board.drawingScore; ++frame) RunFrames(1);
        RunFrames(2);
        board.Hide(false, true);
        RunFrames(30);
    };
    // In the second row the clock is (4 + 6) / 2 = 5, and the fallen runner's 7 is left out. In
    // the last nobody finished, so it is (3 + 5) / 2 = 4 in the failure colour. The average label
    // needs at least two finishers.
    const struct {
        std::vector<std::pair<float, bool>> runners;
        float length, clock;
        bool inFailureColour, saysAverage;
        std::vector<std::string> times;
    } cases[] = {
        {{{4, true}, {7, false}}, 7, 4, false, false, {"00:04.00", ""}},
        {{{4, true}, {6, true}, {7, false}}, 7, 5, false, true, {"00:04.00", "00:06.00", ""}},
        {{{4, true}, {6, true}}, 6, 5, false, true, {"00:04.00", "00:06.00"}},
        {{{3, false}, {5, false}}, 5, 4, true, false, {"", ""}},
    };
    for (const auto& [runners, length, clock, inFailureColour, saysAverage, times] : cases) {
        run(runners, length);
        EXPECT_FLOAT_EQ(board.AverageRoundTime(), clock) << runners.size() << " runners in " << length;
        EXPECT_EQ(board.resultClock->text, HighscoreDisplayEntry::GetTimeString(clock));
        EXPECT_EQ(board.resultClock->color == board.resultFailureColor, inFailureColour) << clock;
        EXPECT_EQ(board.averageText->IsEnabled(), saysAverage) << clock;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const Ref<Text>& time = board.runnerTimes[i];
            // A disabled text may still hold a string, so it counts as empty: a fallen runner must
            // show no time.
            EXPECT_EQ(time->IsEnabled() ? time->text : "", times[i]) << "runner " << i + 1 << " of " << clock;
        }
    }
}

TEST_F(ChallengeBoardTest, EachBarIsTheWayItsRunnerGotAndAFallNeverReadsAsAFinish) {
    using Runner = ChallengeScoreboard::ChallengePlayer;
    // A finisher's share is 1 whatever the times. A fall uses its reach, held between kFallStub
    // and kFallTop, so 0.99 cannot pass for a finish. A reach left unset is not the same as 0: it
    // gives kFallTop, while 0 gives the stub.
    const struct {
        Runner runner;
        float bar;
        const char* why;
    } cases[] = {
        {{.alive = true, .endTime = 10}, 1, "a finisher went the whole way, however soon others fell"},
        {{.alive = true, .endTime = 0}, 1, "a run of no length is wholly run"},
        {{.alive = false, .endTime = 14, .reach = 0.4f}, 0.4f, "a fall stands where it was"},
        {{.alive = false, .endTime = 14}, ChallengeScoreboard::kFallTop, "with no way known it stops below the top"},
        {{.alive = false, .endTime = 19.9f, .reach = 0.99f}, ChallengeScoreboard::kFallTop, "at the flag's foot"},
        {{.alive = false, .endTime = 3, .reach = 0}, ChallengeScoreboard::kFallStub, "off the back of the start"},
    };
    for (const auto& [runner, bar, why] : cases) EXPECT_FLOAT_EQ(ChallengeScoreboard::BarShare(runner), bar) << why;

    // The way is measured along the line from the start to the flag: a drop into a pit keeps what was run.
    const Vec2 start{0, 0}, flag{40, 4};
    EXPECT_FLOAT_EQ(ChallengeControl::WayShare(start, flag, {20, 2}), 0.5f);
    // Projected onto the line this is (20 * 40 - 30 * 4) / (40 * 40 + 4 * 4) = 680 / 1616, about
    // 0.42. The slope of the line costs a little, hence the wide tolerance.
    EXPECT_NEAR(ChallengeControl::WayShare(start, flag, {20, -30}), 0.5f, 0.08f);
    EXPECT_EQ(ChallengeControl::WayShare(start, flag, {-6, 0}), 0) << "behind the start";
    EXPECT_EQ(ChallengeControl::WayShare(start, flag, {55, 4}), 1) << "past the flag";
    // Start and flag coincide, so the projection would divide by 0; the way counts as wholly
    // covered.
    EXPECT_EQ(ChallengeControl::WayShare(start, start, {3, 0}), 1) << "no way to measure";

    // On the board itself, a lone runner who fell gets the fall's bar and not a full one.
    BootToEmptyScene();
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    RunFrames(2);
    board.SetPlayerCharacter(1, Animals::SHEEP);
    board.SetPlayerEndTime(1, 14);
    board.SetPlayerAlive(1, false);
    board.SetPlayerReach(1, 0.4f);
    board.ShowNewResult(14, 14, 0);
    board.Show(true);
    // Waits for the bar as well as for the tally, because the fill is animated and may not have
    // reached 0.4 when drawing ends.
    for (int frame = 0; frame < 900 && (board.drawingScore || board.characterSpritesBg[0]->fillAmount < 0.4f);
         ++frame) {
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(board.characterSpritesBg[0]->fillAmount, 0.4f);
    EXPECT_EQ(board.characterSpritesBg[0]->color, board.fallenBarColor);
}

TEST_F(ChallengeBoardTest, ASharedLevelsCodeStandsBesideTheClockForAnyoneToCopy) {
    BootToEmptyScene();
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    RunFrames(2);
    PlayedSnapshotInfo shared;
    shared.snapshotName = "Sky crates";
    shared.snapshotCode = "KMN3479";
    board.SetLevelInfo(shared);
    ASSERT_TRUE(board.levelCodeRow->ActiveSelf());
    EXPECT_EQ(board.levelCodeText->text, "KMN3479");
    // The search includes inactive objects, so a button that had switched itself off would still
    // be found; the copy below goes through its own handler.
    const auto copy = board.levelCodeRow->GetComponentInChildren<ClipboardCopyButton>(Search::IncludeInactive);
    ASSERT_TRUE(copy) << "the button keeps itself for every player";
    copy->OnAccept(nullptr);
    EXPECT_EQ(Desktop::ClipboardText(), "KMN3479");

    board.SetLevelInfo(PlayedSnapshotInfo{});
    EXPECT_FALSE(board.levelCodeRow->ActiveSelf()) << "a built-in level has no code to pass on";
}

// A result that no run of the level can give can only be a fault of the game's, and it is sent to no board.
TEST_F(ChallengeBoardTest, OnlyAResultThatTheLevelInPlayAllowsIsSent) {
    BootToEmptyScene();
    // The limits belong to the level in play, so the scene has to be entered before any result is
    // judged.
    EnterScene("Farm");
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    RunFrames(2);
    board.totalCoins = 2;  // placed in the level
    const auto floor = static_cast<int>(BuiltInLevelLimits("Farm")->fastestMilliseconds);
    // With a floor of 1 the rows that expect a time of 1 ms to be refused would be wrong.
    ASSERT_GT(floor, 1);
    // Both limits are inclusive: a time equal to the floor and a count equal to the 2 coins placed
    // are allowed, while one millisecond less or one coin more is not.
    const struct {
        int milliseconds, coins;
        bool sent;
    } cases[] = {{9000, 0, true}, {9000, 2, true},  {floor, 1, true}, {floor - 1, 0, false},
                 {1, 0, false},   {9000, 3, false}, {1, 9999, false}};
    for (const auto& [milliseconds, coins, sent] : cases) {
        EXPECT_EQ(board.RunIsPossible(milliseconds, coins), sent) << milliseconds << " ms, " << coins << " coins";
    }
    board.totalCoins = 0;
    EXPECT_FALSE(board.RunIsPossible(9000, 1)) << "a level with no coins";
}

TEST_F(ChallengeBoardTest, ABoardsAnswerKeepsFiveRowsAndMarksThisDevicesOwn) {
    MapRankResponse answer;
    answer.suc = true;
    // Members are keyed as id, underscore, name, and the values are milliseconds in text: 4100 for
    // the first player up to 4800 for the eighth. Eight entries are more than the five rows kept.
    for (int i = 1; i <= 8; ++i) answer.lbTime[fmt::format("u{}_Player {}", i, i)] = std::to_string(4000 + i * 100);
    answer.lbTime["u3_Player 3"] = "4300";
    answer.lbPoint["loner"] = "7";
    // Only the part between the first and second underscore becomes the name, so this one reads as
    // Bo.
    answer.lbPoint["u5_Bo_extra"] = "not a number";
    // The device's own place and value. Places count from 1 and rows from 0, so 3 becomes index 2,
    // and 4300 ms becomes 4.3 seconds.
    answer.myTime = "3,4300";
    answer.myPoint = "";

    std::vector<ChallengeScoreboard::ChallengeTimeData> times, points;
    ChallengeScoreboard::LeaderboardMetadata metadata;
    ChallengeScoreboard::ReadAnswer(answer, "u3", times, points, metadata);
    ASSERT_EQ(times.size(), 5u);
    EXPECT_FLOAT_EQ(times[0].time, 4.1f);
    EXPECT_EQ(times[2].playerNames, std::vector<std::string>{"Player 3"});
    EXPECT_EQ(metadata.scoreIndexNoCoins, 2);
    EXPECT_FLOAT_EQ(metadata.personalBestNoCoins, 4.3f);
    EXPECT_EQ(metadata.personalBestAllCoins, 0);

    // A member without "_" is an id with no name; a value that is no number counts as 0; nobody's own row here.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].playerIds, std::vector<std::string>{"loner"});
    EXPECT_EQ(points[0].playerNames, std::vector<std::string>{""});
    EXPECT_EQ(points[1].playerNames, std::vector<std::string>{"Bo"});
    EXPECT_EQ(points[1].time, 0);
    EXPECT_EQ(metadata.scoreIndexAllCoins, -1);
}

TEST_F(ChallengeBoardTest, TheTimeCacheKeepsTheBestOfEachGroupAndARestartOfTheGameLosesNone) {
    ChallengeTimeCache& cache = ChallengeTimeCache::Instance();
    EXPECT_EQ(&ChallengeTimeCache::Instance(), &cache);
    // Results are kept apart by level, by group and by whether they count coins. Ann's times of
    // 40, 38.5 and 41 shrink to 38.5, her coins of 3 and 5 to 5, and Bo has his own entry: three
    // in total.
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 40, false);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 38.5f, false);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 41, false);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 3, true);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 5, true);
    cache.PostDeferredChallengeTime("level:Farm", {"b_Bo"}, 50, false);
    // This refers into the cache itself, so it must not be read once the cache's object is
    // destroyed below.
    const auto& waiting = cache.Waiting().at("level:Farm");
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_FLOAT_EQ(waiting[0].time, 38.5f);
    EXPECT_FLOAT_EQ(waiting[1].time, 5) << "coins are kept when higher";
    EXPECT_TRUE(ChallengeTimeCache::HasDataLeftToUpload());

    // The ids are compared place by place, so the same two players in another order count as a
    // different group.
    EXPECT_FALSE(ChallengeTimeCache::SamePlayerIds({"a", "b"}, {"b", "a"}));

    // The next run of the game finds every one of them waiting, and a file that does not read leaves it none.
    DestroyImmediate(cache.SceneObject());
    // Asking this does not bring the cache back: the results are still in the file, but it answers
    // false until Instance is called and loads them.
    EXPECT_FALSE(ChallengeTimeCache::HasDataLeftToUpload());
    const auto& again = ChallengeTimeCache::Instance().Waiting().at("level:Farm");
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].playerIds, std::vector<std::string>{"a_Ann"});
    EXPECT_FLOAT_EQ(again[0].time, 38.5f);
    EXPECT_TRUE(again[1].allCoins);
    EXPECT_EQ(again[2].playerIds, std::vector<std::string>{"b_Bo"});
    EXPECT_TRUE(ChallengeTimeCache::HasDataLeftToUpload());
    DestroyImmediate(ChallengeTimeCache::Instance().SceneObject());
    // The entry has a code and nothing else. The file is written while no cache exists, because
    // the next call of Instance is what reads it.
    File::Write(ChallengeTimeCache::FilePath(), std::string_view(R"({"scores":[{"code":"level:Farm"}]})"));
    EXPECT_TRUE(ChallengeTimeCache::Instance().Waiting().empty());
}

/// The time cache against the real boards service, signed in with this device's account.
TEST_F(ChallengeBoardTest, TheQuitScreenWarnsWhileAChallengeTimeWaitsToBeSent) {
    BootToEmptyScene();
    Tablet& tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
    RunFrames(2);
    tablet.OpenQuitMenu();
    RunFrames(2);
    ASSERT_TRUE(tablet.quitScreen && tablet.quitScreen->SceneObject().ActiveInHierarchy());
    const GameObject& warning = *tablet.quitScreen->challengeTimesWarning;
    EXPECT_FALSE(warning.ActiveSelf());

    // The quit screen is already open, so the warning has to follow the cache by itself within a
    // frame, not only when the screen opens.
    ChallengeTimeCache::Instance().PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 40, false);
    RunFrames();
    EXPECT_TRUE(warning.ActiveSelf());
}

// Starts a service in the test's own data folder and signs the device's user in to it, so that
// results can be posted for real.
struct ChallengeTimeSendingTest : GameTest {
    ChallengeTimeSendingTest() : service(dataFolder / "service") {
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        QuibLogin::Init("test", ScreenOrientation::Landscape, {});
        QuibLogin::Login();
        // The login finishes over several frames, and the user is dereferenced right after, so the
        // wait cannot be left out.
        EXPECT_TRUE(RunUntil([] { return QuibLogin::GetUser().has_value(); }));
        // The service knows only accounts that signed in, as the game's do at start-up.
        const auto& user = *QuibLogin::GetUser();
        service.SignIn(user.userId, user.accessToken, user.nick);
        Spawn<BillboardManager>("BillboardManager");
        RunFrames();
    }
    // The settings are shared by the whole process and would otherwise carry this service over
    // into later tests.
    ~ChallengeTimeSendingTest() override { SettingsFile::Clear(); }

    // The same id, underscore, name form that the boards use for their members; the cache compares
    // it with the signed-in user to tell whose result it may send.
    static std::string Member() { return QuibLogin::GetUser()->userId + "_" + QuibLogin::GetUser()->nick; }

    /// One try at everything that waits, until every answer has come.
    void SendWhatWaits() {
        ChallengeTimeCache& cache = ChallengeTimeCache::Instance();
        cache.StartRoutine(cache.PurgeQueue());
        // Gives the routine time to issue its requests; without these frames the pending count
        // could still be 0 and the wait would end at once.
        RunFrames(2);
        // Answers come from a running service, so this waits in real time; the frames after it let
        // the routine act on them.
        RunUntilInRealTime([] { return Http::PendingCount() == 0; });
        RunFrames(2);
    }

    /// The levels of the results in the cache's file, one for each result.
    static std::vector<std::string> LevelsInTheFile() {
        std::vector<std::string> levels;
        const auto kept = nlohmann::json::parse(File::ReadText(ChallengeTimeCache::FilePath(), 1 << 20));
        for (const auto& score : kept.at("scores")) levels.push_back(score.at("code"));
        return levels;
    }

    RunningService service;
};

TEST_F(ChallengeTimeSendingTest, ATimeTheServiceRefusesIsDroppedForGoodAndOnlyOneThatFoundNoServiceWaits) {
    ChallengeTimeCache& cache = ChallengeTimeCache::Instance();
    cache.PostDeferredChallengeTime("level:Farm", {Member()}, 40, false);          // taken
    cache.PostDeferredChallengeTime("level:Nowhere", {Member()}, 40, false);       // no such level: 404
    cache.PostDeferredChallengeTime("level:Farm", {Member()}, 20'000, true);       // more coins than Farm holds
    cache.PostDeferredChallengeTime("level:Farm", {"someone_Else"}, 30, false);    // not this device's to send
    cache.PostDeferredChallengeTime("level:Rooftops", {Member()}, 0.001f, false);  // no run ends so soon
    // Each post is written to the file at once, before any attempt to send.
    EXPECT_EQ(LevelsInTheFile().size(), 5u);
    // Of the five, one is taken, one is refused by the service and two are dropped as impossible
    // for their level. Only the other player's result is left.
    SendWhatWaits();
    EXPECT_EQ(Logged("上传地图玩家通关时间成功~"), 1);
    // What no run of its level can give is sent nowhere; the service refuses a level that it does not know.
    EXPECT_EQ(Logged("can give is sent to no board"), 2);
    // No coin upload fails because the 20,000 coins never left the device; the single failed time
    // is the one for the unknown level.
    EXPECT_EQ(Logged("上传地图玩家分数失败:"), 0);
    EXPECT_EQ(Logged("上传地图玩家通关时间失败:"), 1);
    ASSERT_EQ(cache.Waiting().size(), 1u) << "the refused ones are gone, and so is their level's list";
    const auto& others = cache.Waiting().at("level:Farm");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].playerIds, std::vector<std::string>{"someone_Else"});
    EXPECT_EQ(others[0].retryCount, 0) << "another player's result is kept for their own credential, untried";
    EXPECT_EQ(LevelsInTheFile(), std::vector<std::string>{"level:Farm"});

    // Without the service a result waits, in the file too, however often it is tried.
    service.Stop();
    // The earlier 40 has been sent and is gone, so this forms a new entry behind the other
    // player's.
    cache.PostDeferredChallengeTime("level:Farm", {Member()}, 35, false);
    SendWhatWaits();
    SendWhatWaits();
    ASSERT_EQ(cache.Waiting().at("level:Farm").size(), 2u);
    // One count for each of the two attempts. Running out of tries does not drop a result, unlike
    // a refusal by the service.
    EXPECT_EQ(cache.Waiting().at("level:Farm")[1].retryCount, 2);
    EXPECT_TRUE(ChallengeTimeCache::HasDataLeftToUpload());
    DestroyImmediate(cache.SceneObject());
    const auto& again = ChallengeTimeCache::Instance().Waiting().at("level:Farm");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].playerIds, std::vector<std::string>{Member()});
    EXPECT_FLOAT_EQ(again[1].time, 35);
}

TEST_F(ChallengeBoardTest, TheBannerCelebratesOnlyABestThatThisRunSetAndTheBoardsTopAsARecord) {
    using Record = ChallengeScoreboard::NewRecordType;
    using Values = ChallengeScoreboard::BoardValues;
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    board.SetPlayerCharacter(1, Animals::SHEEP);
    // Each Values pair is milliseconds and coins, with 0 for none. An index of 0 is the top of
    // that board and -1 means no place on it. For a banner the posted value must be the best and
    // beat the earlier one; the index then chooses between level record and personal best.
    const struct {
        const char* what;
        Values posted, best, earlier;
        int timeIndex, coinsIndex;
        Record banner;
        const char* text;
    } cases[] = {
        {"a first run tops the board",
         {12000, 0},
         {12000, 0},
         {0, 0},
         0,
         -1,
         Record::WORLDRECORDFASTEST,
         "Level record: fastest ever!"},
        {"a slower run", {13000, 0}, {12000, 0}, {12000, 0}, 0, -1, Record::NONE, ""},
        {"the same time again", {12000, 0}, {12000, 0}, {12000, 0}, 0, -1, Record::NONE, ""},
        {"faster, below somebody else",
         {11000, 0},
         {11000, 0},
         {12000, 0},
         2,
         -1,
         Record::PERSONALBESTFASTEST,
         "New personal best!"},
        {"more coins, second on that board",
         {13000, 3},
         {12000, 3},
         {12000, 2},
         0,
         1,
         Record::PERSONALBESTALLCOIN,
         "Your most coins yet!"},
        {"both, both on top",
         {11000, 4},
         {11000, 4},
         {12000, 3},
         0,
         0,
         Record::WORLDRECORDBOTH,
         "Level records: fastest and most coins!"},
        {"a post that was lost", {0, 0}, {12000, 3}, {0, 0}, 0, 0, Record::NONE, ""},
    };
    for (const auto& [what, posted, best, earlier, timeIndex, coinsIndex, banner, text] : cases) {
        ChallengeScoreboard::LeaderboardMetadata metadata{.scoreIndexNoCoins = timeIndex,
                                                          .scoreIndexAllCoins = coinsIndex};
        // The marks have to be set before SetWorldRecord reads the metadata, since it picks the
        // banner and its text from them.
        ChallengeScoreboard::MarkRecords(metadata, posted, best, earlier);
        board.SetWorldRecord(metadata);
        EXPECT_EQ(board.PendingRecord(), banner) << what;
        if (banner != Record::NONE) EXPECT_EQ(board.newRecordText->text, text) << what;
        // Setting the record only prepares the text; showing it now would give the result away
        // before the tally.
        EXPECT_FALSE(board.newRecordText->IsEnabled()) << what << ": the tally shows it";
    }

    // With a friend on the board it is the group's best.
    board.SetPlayerCharacter(2, Animals::RACCOON);
    // Index 1 is second place, so this is a best without being a level record, and the second
    // player turns personal into group.
    ChallengeScoreboard::LeaderboardMetadata metadata{.scoreIndexNoCoins = 1};
    ChallengeScoreboard::MarkRecords(metadata, {9000, 0}, {9000, 0}, {0, 0});
    board.SetWorldRecord(metadata);
    EXPECT_EQ(board.newRecordText->text, "New group best!");
}

TEST_F(ChallengeBoardTest, TheCoinsListShowsOnALevelWithCoinsAndCountsCoinsNotTime) {
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    const std::vector<ChallengeScoreboard::ChallengeTimeData> times{{12.5f, {"Ann"}, {"a"}}};
    // The first field, a time in the other list, holds a number of coins here: 5 must read as
    // coins, not as five seconds.
    const std::vector<ChallengeScoreboard::ChallengeTimeData> points{{5, {"Ann"}, {"a"}}, {1, {"Bo"}, {"b"}}};
    // The player's own row is first in both lists, but only the coins one is marked as new, so the
    // two rows must differ in colour.
    ChallengeScoreboard::LeaderboardMetadata metadata{
        .newPersonalBestAllCoins = true, .scoreIndexNoCoins = 0, .scoreIndexAllCoins = 0};
    board.PopulateScoreboard(times, points, metadata);
    EXPECT_FALSE(board.fastestTimesAllCoinsContainer->ActiveSelf()) << "a level without coins has no coins list";

    // The lists are unchanged; the level's coin total alone decides whether the coins list shows.
    board.totalCoins = 5;
    board.PopulateScoreboard(times, points, metadata);
    EXPECT_TRUE(board.fastestTimesAllCoinsContainer->ActiveSelf());
    const auto& rows = board.fastestTimeAllCoinsEntries;
    EXPECT_EQ(rows[0]->timeText->text, "5 coins");
    EXPECT_EQ(rows[1]->timeText->text, "1 coin");
    EXPECT_EQ(rows[0]->timeText->color, board.newRecordColor) << "the player's own new best tops the list";
    EXPECT_EQ(rows[1]->timeText->color, board.otherPeopleColor);
    EXPECT_EQ(board.fastestTimeEntries[0]->timeText->text, "00:12.50");
    EXPECT_EQ(board.fastestTimeEntries[0]->timeText->color, board.selfHighlightColor) << "no new time";
}

TEST_F(ChallengeBoardTest, AShareCarriesTheBestKnownAndTheStarKeepsTheLevelAmongTheFavourites) {
    BootToEmptyScene();
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    RunFrames();
    EXPECT_EQ(board.ShareText("K7Q2P"), "Try this Tarnwick challenge! Level code: K7Q2P");
    // A 0 means that no such time is known, so whichever of the two is set goes into the text.
    board.SetBestTimes(0, 75);
    EXPECT_EQ(board.ShareText("K7Q2P"), "I finished it in 01:15.00 - can you beat me? Level code: K7Q2P");
    // Rounded to hundredths, 62.504 seconds reads 01:02.50.
    board.SetBestTimes(62.504f, 0);
    EXPECT_EQ(board.ShareText("K7Q2P"), "I finished it in 01:02.50 - can you beat me? Level code: K7Q2P");

    // A built-in level has neither; a shared one has both.
    board.SetLevelInfo({});
    board.SetLevelData(false, 0, 0, false, false);
    EXPECT_FALSE(board.isFavourite->SceneObject().ActiveSelf());
    EXPECT_FALSE(board.share->SceneObject().ActiveSelf());
    board.SetLevelInfo({.snapshotName = "Barn", .snapshotCode = "K7Q2P"});
    // The level data is set again after the new level info, and the two buttons are checked only
    // once both are in.
    board.SetLevelData(false, 0, 0, false, false);
    EXPECT_TRUE(board.isFavourite->SceneObject().ActiveSelf());
    EXPECT_TRUE(board.share->SceneObject().ActiveSelf());

    // The reference stays valid across both presses, so the checks see the star's changes in the
    // save itself, not just on the button.
    SaveFileData& save = *StatTracker::Instance().GetSaveFileDataForLocalPlayer(1, true);
    board.isFavourite->OnAccept(nullptr);
    EXPECT_TRUE(save.IsFavorite("Barn", "K7Q2P"));
    EXPECT_TRUE(board.isFavourite->favourite);
    // The same press works as a toggle, so the second one takes the level out of the favourites
    // again.
    board.isFavourite->OnAccept(nullptr);
    EXPECT_FALSE(save.IsFavorite("Barn", "K7Q2P"));
    EXPECT_EQ(board.isFavourite->initialScale, Vec3(1, 1, 1));
}

}  // namespace
}  // namespace tarnwick
