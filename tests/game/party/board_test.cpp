#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/match/digital_clock.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/party/graph_score_board.h"
#include "game/party/highscore_display_entry.h"
#include "game/party/score_line.h"
#include "game/party/score_piece.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using enum PointBlockType;
using TimeTextTest = GameTest;

TEST_F(TimeTextTest, ClocksRoundToHundredthsBeforeTheyCarry) {
    const std::pair<float, const char*> clock[] = {
        {0, "0:00.00"}, {9.5f, "0:09.50"}, {59.996f, "1:00.00"}, {75.5f, "1:15.50"}, {600, "10:00.00"},
    };
    for (const auto& [seconds, text] : clock) EXPECT_EQ(DigitalClock::GetTimerString(seconds), text) << seconds;

    // Halves go to even, in single precision.
    const std::pair<float, const char*> best[] = {
        {0, "--:--.--"},       {0.005f, "00:00.00"},  {0.015f, "00:00.02"},  {0.025f, "00:00.02"},
        {83.456f, "01:23.46"}, {3725.5f, "62:05.50"}, {59.999f, "01:00.00"},
    };
    for (const auto& [seconds, text] : best) EXPECT_EQ(HighscoreDisplayEntry::GetTimeString(seconds), text) << seconds;
}

struct BoardTest : HostedTest {
    /// Where the grid's lines stand, the goal's pole last: it stands in front of the players' lines.
    static std::vector<float> GridLines(const GraphScoreBoard& board) {
        std::vector<float> lines;
        for (const auto& holder : {board.gridHolder, board.goalHolder}) {
            for (const auto& line : holder->Children()) lines.push_back(UiRect::Of(*line).AnchoredPosition().x);
        }
        return lines;
    }

    /// A second board of a test is drawn for the players hosted for the first.
    GraphScoreBoard& Board(int players, bool host = true) {
        if (host) HostLocally(players);
        GraphScoreBoard& made = Instantiate<GraphScoreBoard>(Templates::Get("GraphScoreBoard"));
        made.SetPlayerCount(players);
        for (int order = 0; order < players; ++order) {
            made.SetPlayerCharacter(order, static_cast<Animals>(order + 1), false, lobby->GetLobbyPlayer(order + 1),
                                    order == 1 ? 50 : 100);
        }
        RunFrames(2);
        return made;
    }
};

TEST_F(BoardTest, AFifthPlayerGetsNoLineAndTinyTargetsStillDraw) {
    // A target below one win, and a win worth nothing, must not leave the sheet without steps.
    RoomRules::Instance().SetMaxScore(10);
    RulePresets::Instance().defaultRuleset->points[Win].value = 0;
    GraphScoreBoard& crowded = Board(5);
    EXPECT_EQ(crowded.playerScoreLines.size(), 4u);
    EXPECT_EQ(Logged("invalid number of players: 5"), 1);
    EXPECT_TRUE(std::isfinite(crowded.sizeFactor) && crowded.sizeFactor > 0);
}

TEST_F(BoardTest, ALinesLengthIsItsScoreScaledByItsHandicap) {
    GraphScoreBoard& drawn = Board(2);
    const float start = drawn.playerScoreLines[0]->nextAttachPosition.x;
    drawn.DisplayNewScore({{Win, 1}, {Win, 2}, {Trap, 2}});
    drawn.Show(1, true);
    ASSERT_TRUE(
        RunUntil([&] { return drawn.drawingScore == false && drawn.playerScoreLines[1]->scorePieces.size() == 2; }));
    const float full = drawn.playerScoreLines[0]->nextAttachPosition.x - start;
    const float half = drawn.playerScoreLines[1]->nextAttachPosition.x - start;
    EXPECT_GT(full, 0);
    // Player 2 has half the handicap: a win and a trap, 60 points, at half length.
    EXPECT_NEAR(half, full * 60 / 50 / 2, 0.01f);
    // The timed board goes by itself once drawn, and says that the round's tally is over.
    EXPECT_TRUE(RunUntil([&] { return !drawn.Showing(); }, 5));
}

TEST_F(BoardTest, TheGoalStandsAtTheTargetAndNoLineRunsOffTheSheet) {
    // One point to win: a winning bar just crosses the goal, and the bonuses after it stop short of the sheet's end.
    RoomRules::Instance().SetMaxScore(50);
    GraphScoreBoard& drawn = Board(2);
    const std::vector<float> lines = GridLines(drawn);
    ASSERT_EQ(lines.size(), 2u) << "the start and the goal alone";
    const float start = drawn.playerScoreLines[0]->nextAttachPosition.x;
    drawn.DisplayNewScore({{Win, 1}, {First, 1}, {Comeback, 1}, {SoloWin, 1}});
    drawn.Show(1, true);
    ASSERT_TRUE(RunUntil([&] { return !drawn.drawingScore && drawn.playerScoreLines[0]->scorePieces.size() == 4; }));
    const ScoreLine& line = *drawn.playerScoreLines[0];
    EXPECT_GT(UiRect::Of(line.scorePieces[0]->SceneObject()).AnchoredPosition().x +
                  line.scorePieces[0]->pieceImage->Area().Width(),
              lines[1])
        << "the winning bar crosses the goal";
    // Its label keeps a gap from the finish pole, 20 wide with its rim of 2, that its outline does not fill.
    const ScorePiece& goal = *line.scorePieces[0];
    const float label = UiRect::Of(goal.SceneObject()).AnchoredPosition().x + goal.text->Area().AnchoredPosition().x;
    EXPECT_GE(label, lines[1] + 12 + 8) << "the goal's label touches the finish pole";
    // The bar ends behind the pole, not over it, and its label reads in a deeper shade of it, with no outline.
    EXPECT_GT(drawn.goalHolder->SiblingIndex(), drawn.mainParent->SiblingIndex());
    const auto lightness = [](Color c) { return c.r + c.g + c.b; };
    EXPECT_EQ(goal.text->outlineWidth, 0);
    EXPECT_LT(lightness(goal.text->color), lightness(goal.pieceImage->color) * 0.8f);
    EXPECT_LE(line.nextAttachPosition.x, drawn.longestLine);
    EXPECT_GT(lines[1], start + drawn.targetGoalDistance - 10) << "the goal is where a win ends";
}

TEST_F(BoardTest, AWinningLineEndsJustPastThePoleHoweverFarPastTheTargetItsPointsGo) {
    // Two wins against a target between one and two, or a win with its bonuses against a target of one.
    const struct {
        int target;
        std::vector<PointBlock> points;
    } cases[] = {
        {80, {{Win, 1}, {Win, 1}}},
        {50, {{Win, 1}, {First, 1}, {SoloWin, 1}}},
    };
    bool hosted = false;
    for (const auto& each : cases) {
        const int target = each.target;
        const std::vector<PointBlock>& points = each.points;
        RoomRules::Instance().SetMaxScore(target);
        GraphScoreBoard& drawn = Board(2, !std::exchange(hosted, true));
        drawn.DisplayNewScore(points);
        drawn.Show(1, true);
        ASSERT_TRUE(RunUntil([&] {
            return !drawn.drawingScore && drawn.playerScoreLines[0]->scorePieces.size() == each.points.size();
        })) << target;
        const ScoreLine& line = *drawn.playerScoreLines[0];
        EXPECT_GT(line.nextAttachPosition.x, drawn.goalLineAt) << target << ": it crosses the pole";
        EXPECT_LE(line.nextAttachPosition.x, drawn.goalEndAt + 1e-3f) << target << ": and stops there";
        const ScorePiece& last = *line.scorePieces.back();
        EXPECT_LE(UiRect::Of(last.SceneObject()).AnchoredPosition().x + last.pieceImage->Area().Width(),
                  drawn.goalEndAt + 1e-3f)
            << target;
        DestroyImmediate(drawn.SceneObject());
    }
}

TEST_F(BoardTest, ATargetBetweenWinsPutsTheGoalThereWithALineAtEachWinBeforeIt) {
    RoomRules::Instance().SetMaxScore(130);
    GraphScoreBoard& between = Board(2);
    const std::vector<float> lines = GridLines(between);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[1] / lines[3], 50.0f / 130, 0.01f);
    EXPECT_NEAR(lines[3], between.targetGoalDistance, 5);
}

}  // namespace
}  // namespace tarnwick
