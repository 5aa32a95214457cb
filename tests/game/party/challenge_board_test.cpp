#include "game/party/challenge_scoreboard.h"
#include "game/party/challenge_time_cache.h"
#include "game/services/billboard_manager.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using ChallengeBoardTest = GameTest;

TEST_F(ChallengeBoardTest, TheResultClockCountsAWholeRunInOneToFiveSeconds) {
    ChallengeScoreboard& board = Instantiate<ChallengeScoreboard>(Templates::Get("ChallengeScoreboardV2"));
    const std::pair<float, float> speeds[] = {{30, 10}, {5, 5}, {100, 20}, {0.5f, 0.5f}};
    for (const auto& [run, speed] : speeds) EXPECT_FLOAT_EQ(board.TallySpeed(run), speed) << run;

    // Nobody counted, and a run of no length, must not divide 0 by 0.
    board.ShowNewResult(0, 0);
    EXPECT_EQ(board.AverageRoundTime(), 0);
    board.SetPlayerCharacter(2, Animals::SHEEP);
    board.SetPlayerCharacter(3, Animals::HOST_USE);
    board.ShowNewResult(12, 9);
    EXPECT_FLOAT_EQ(board.AverageRoundTime(), 9) << "the dedicated host's placeholder is nobody";
}

TEST_F(ChallengeBoardTest, ABoardsAnswerKeepsFiveRowsAndMarksThisDevicesOwn) {
    MapRankResponse answer;
    answer.Suc = true;
    for (int i = 1; i <= 8; ++i) answer.LbTime[fmt::format("u{}_Player {}", i, i)] = std::to_string(4000 + i * 100);
    answer.LbTime["u3_Player 3"] = "4300";
    answer.LbPoint["loner"] = "7";
    answer.LbPoint["u5_Bo_extra"] = "not a number";
    answer.MyTime = "3,4300";
    answer.MyPoint = "";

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

TEST_F(ChallengeBoardTest, TheTimeCacheKeepsTheBestOfEachGroupAndGivesUpAfterFiveTries) {
    ChallengeTimeCache& cache = ChallengeTimeCache::Instance();
    EXPECT_EQ(&ChallengeTimeCache::Instance(), &cache);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 40, false);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 38.5f, false);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 41, false);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 3, true);
    cache.PostDeferredChallengeTime("level:Farm", {"a_Ann"}, 5, true);
    cache.PostDeferredChallengeTime("level:Farm", {"b_Bo"}, 50, false);
    const auto& waiting = cache.Waiting().at("level:Farm");
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_FLOAT_EQ(waiting[0].time, 38.5f);
    EXPECT_FLOAT_EQ(waiting[1].time, 5) << "coins are kept when higher";
    EXPECT_TRUE(ChallengeTimeCache::HasDataLeftToUpload());

    ChallengeTimeCache::PostedScore score{{"a_Ann"}, 38.5f, false, "level:Farm", 1};
    int tries = 1;
    while (ChallengeTimeCache::KeepAfterLoss(score)) ++tries;
    EXPECT_EQ(tries + 1, ChallengeTimeCache::maxScoreUploadRetryCount);
    EXPECT_FALSE(ChallengeTimeCache::SamePlayerIds({"a", "b"}, {"b", "a"}));
}

}  // namespace
}  // namespace tarnwick
