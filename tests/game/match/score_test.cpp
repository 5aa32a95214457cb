/*
 * Checks the scoring of a match in two stages: a RoundOutcome turns finishers and their order into
 * point blocks, and the ScoreKeeper turns awarded blocks into totals and streaks. The outcome
 * tests only compare lists of blocks, while the keeper tests host a local match and push blocks
 * through the keeper as a round's end does. They end with the rule for a comeback, which rests on
 * the totals and losing streaks that the tallies leave behind.
 */
#include "content/animals/character_template.h"
#include "engine/net/net_host.h"
#include "game/character/character.h"
#include "game/match/round_outcome.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/network_player_tracker.h"
#include "game/party/score_keeper.h"
#include "game/rules/room_rules.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using enum PointBlockType;
using RoundOutcomeTest = GameTest;

// The keeper is a singleton, so each match sets it up anew, and does so only after the level is
// entered, when the tracker has the game players that the keeper files its totals under.
struct ScoreTest : HostedTest {
    ScoreKeeper& keeper = ScoreKeeper::Instance();

    void StartMatch(int players) {
        HostLocally(players);
        EnterLevel();
        keeper.Setup();
    }

    Ref<GamePlayer> Player(int number) const { return lobby->playerTracker->GetGamePlayer(number); }
    int Total(int number) const { return keeper.GetPlayerTotal(Player(number)); }

    // Spawns a character for each player number from 1 up to the given count and ties it to the
    // game player, as entering the level through StartMatch is not relied on to do so.
    void GiveCharacters(int players) {
        for (int number = 1; number <= players; ++number) {
            Character& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
            NetHost::Spawn(character.SceneObject());
            Player(number)->characterInstance = character;
        }
    }

    /// Awards as the host does at the end of a round, and tallies as every machine does when the board shows.
    void Score(const RoundOutcome& round) {
        // Finish points go in before race points, the order in which the outcome test also joins
        // the two lists.
        for (const PointBlock& point : round.FinishPoints()) keeper.AwardPoint(point, false);
        for (const PointBlock& point : round.RacePoints()) keeper.AwardPoint(point, false);
        // Awards made with false get two frames to arrive before the tally.
        RunFrames(2);
        keeper.RemoveSpecialPoints();
        keeper.TallyPointBlockAllPlayers(round.IsNormal());
    }
};

// Points by default: win 50, winDead 20, soloWin 30, first 20, second 10, third 10, comeback 40, fourth off.
TEST_F(RoundOutcomeTest, EachRoundGivesThePointsOfItsOutcome) {
    struct Case {
        const char* what;
        RoundOutcome round;
        std::vector<PointBlock> points;
    };
    // A round reads as the number of players, the finishers and the order of arrival. A finisher
    // is a player number with optional flags for dead and comeback, so {3, {{1, true}, {2}}, {1,
    // 2}} is three players of whom 1 arrived first but dead and 2 came second alive.
    const Case cases[] = {
        {"one of two makes it", {2, {{1}}, {1}}, {{Win, 1}}},
        {"one of three makes it alone", {3, {{2}}, {2}}, {{Win, 2}, {SoloWin, 2}}},
        {"two of three race", {3, {{1}, {3}}, {3, 1}}, {{Win, 1}, {Win, 3}, {First, 3}, {Second, 1}}},
        {"three of four race",
         {4, {{1}, {2}, {4}}, {4, 2, 1}},
         {{Win, 1}, {Win, 2}, {Win, 4}, {First, 4}, {Second, 2}, {Third, 1}}},
        {"a dead finisher", {3, {{1, true}, {2}}, {1, 2}}, {{WinDead, 1}, {Win, 2}, {First, 1}, {Second, 2}}},
        {"a comeback", {3, {{3, false, true}}, {3}}, {{Win, 3}, {SoloWin, 3}, {Comeback, 3}}},
        {"everybody makes it", {2, {{1}, {2}}, {2, 1}}, {}},
        {"nobody makes it", {3, {}, {}}, {}},
        {"alone, and made it", {1, {{1}}, {1}}, {{Win, 1}}},
        {"alone, and dead at the goal", {1, {{1, true}}, {1}}, {{WinDead, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<PointBlock> points = c.round.FinishPoints();
        const std::vector<PointBlock> race = c.round.RacePoints();
        points.insert(points.end(), race.begin(), race.end());
        // The comparison is by order too: finish points in the order of the finishers, then race
        // points by place.
        EXPECT_EQ(points, c.points) << c.what;
    }
}

// When everybody makes it, a round normally yields no points at all. With First set to always be
// awarded, player 2, who arrived first, still gets that one block, while the wins and the second
// place stay away.
TEST_F(RoundOutcomeTest, AKindThatIsAlwaysAwardedSurvivesARoundWithoutNormalPoints) {
    RoomRules::Instance().SetAlwaysAwardPointType(First, true);
    const RoundOutcome everybody{2, {{1}, {2}}, {2, 1}};
    EXPECT_EQ(everybody.FinishPoints(), std::vector<PointBlock>{});
    EXPECT_EQ(everybody.RacePoints(), (std::vector<PointBlock>{{First, 2}}));
    // The rules are shared by way of a singleton, so the setting is taken back.
    RoomRules::Instance().SetAlwaysAwardPointType(First, false);
}

TEST_F(ScoreTest, EveryMachineTalliesWhatTheHostRelayedWithTheHandicap) {
    StartMatch(3);
    Player(2)->handicap = 65;
    Score({3, {{1}, {2}}, {2, 1}});  // 1: win 50 + second 10; 2: (win 50 + first 20) at 65 %
    EXPECT_EQ(Total(1), 60);
    // Player 2 earns 50 + 20 = 70, and 65 % of that is 45.5, which counts as 45.
    EXPECT_EQ(Total(2), 45);
    EXPECT_EQ(Total(3), 0);
    // Player 3 did not reach the goal, so this round starts a losing streak, while player 1 starts
    // a winning one.
    EXPECT_EQ(keeper.GetPlayerLoseStreak(3), 1);
    EXPECT_EQ(keeper.GetPlayerWinStreak(1), 1);

    // 65 % of 180 is just below 116.0 in single precision.
    for (int i = 0; i < 6; ++i) keeper.AwardPoint({SoloWin, 2}, true);
    // The handicap applies to the sum of the six blocks: taken one by one, 65 % of 30 is 19.5, and
    // dropping each half would leave only 6 * 19 = 114.
    keeper.TallyPointBlockAllPlayers(false);
    EXPECT_EQ(Total(2), 45 + 116);

    // A round without any point leaves the streaks alone.
    Score({3, {}, {}});
    EXPECT_EQ(keeper.GetPlayerLoseStreak(3), 1);
    // The first round left 4 blocks, two wins and two places, the six solo wins make it 10, and
    // the empty round adds none.
    EXPECT_EQ(keeper.historyPointBlocks.size(), 10u);
}

// Player 1 gets 50 for the first win. After the disconnect neither the same outcome again nor a
// single coin may add to that, and the coin must not even wait among the new blocks.
TEST_F(ScoreTest, APlayerWhoLeftKeepsATotalThatNoLongerChanges) {
    StartMatch(2);
    Score({2, {{1}}, {1}});
    keeper.MarkPlayerDisconnected(Player(1));
    Score({2, {{1}}, {1}});
    keeper.AwardPoint({Coin, 1}, false);
    RunFrames(2);
    EXPECT_TRUE(keeper.newPointBlocks.empty());
    EXPECT_EQ(Total(1), 50);
}

TEST_F(ScoreTest, AComebackNeedsALeadOfMoreThanAWinAndALongEnoughLosingRun) {
    StartMatch(3);
    GiveCharacters(3);
    struct Case {
        std::vector<int> totals;
        int loseStreak;  // of player 1
        bool comeback;
    };
    // A win is worth 50, and a comeback needs 2 rounds in a row without one.
    const Case cases[] = {
        {{0, 0, 0}, 2, true},        // nothing stands between equal totals
        {{10, 70, 70}, 2, true},     // 60 behind
        {{10, 70, 70}, 1, false},    // not long enough
        {{50, 100, 120}, 3, false},  // only a win behind
        {{40, 40, 100}, 2, true},    // two share the lowest total
    };
    for (const Case& c : cases) {
        for (int number = 1; number <= 3; ++number) {
            // Totals and streaks are written straight into the keeper's entries, so each case
            // starts from exact numbers without playing rounds. Players 2 and 3 never have a
            // streak here.
            auto& info = *keeper.playerTotal.Find(Player(number));
            info.totalScore = c.totals[number - 1];
            info.loseStreak = number == 1 ? c.loseStreak : 0;
        }
        EXPECT_EQ(keeper.IsPlayerInLoseStreak(1), c.comeback) << c.totals[0] << " " << c.totals[1];
    }
    // The last case still stands, with totals of 40, 40 and 100 and two lost rounds for player 1,
    // which just counted as a comeback. Only the departure of player 3 turns the answer around.
    keeper.MarkPlayerDisconnected(Player(3));
    EXPECT_FALSE(keeper.IsPlayerInLoseStreak(1));
}

}  // namespace
}  // namespace tarnwick
