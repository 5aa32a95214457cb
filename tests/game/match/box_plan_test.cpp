#include "game/match/box_plan.h"
#include "engine/core/random.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Mode = BoxPlan::BlockSelectionMode;
using BoxPlanTest = GameTest;

BoxPlan::Situation After(int round, int players, int winners, int blockDeaths, int worldDeaths, int loseStreak) {
    return {.roundNumber = round,
            .players = players,
            .winners = winners,
            .blockDeaths = blockDeaths,
            .worldDeaths = worldDeaths,
            .loseStreak = loseStreak,
            .levelDensity = 0.5f,
            .minDensity = 0.1f};
}

TEST_F(BoxPlanTest, ALevelThatNobodyBeatsGetsEasierUntilTheRescue) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        const BoxPlan first(After(1, 3, 0, 0, 0, 0));
        EXPECT_EQ(first.mode, Mode::ForceStartMostlyPlatforms);
        EXPECT_EQ(first.forcedBombs + first.extraItems, 0);

        // The third round in a row without a winner: platforms, and bombs against what kills everybody.
        const BoxPlan rescue(After(4, 4, 0, 4, 0, 2));
        EXPECT_EQ(rescue.mode, Mode::ForcePlatforms);
        EXPECT_EQ(rescue.loseStreak, 1);
        EXPECT_TRUE(rescue.forcedBombs == 2 || rescue.forcedBombs == 3) << rescue.forcedBombs;

        // One player left, killed by a piece: the range of bombs would be empty; it gives 2.
        EXPECT_EQ(BoxPlan(After(4, 1, 0, 1, 0, 2)).forcedBombs, 2);
        EXPECT_EQ(BoxPlan(After(4, 3, 0, 0, 3, 2)).forcedBombs, 1);

        // A winner ends the streak, and an empty level asks for platforms without bombs.
        BoxPlan::Situation empty = After(2, 3, 1, 2, 0, 5);
        empty.levelDensity = 0.05f;
        const BoxPlan filling(empty);
        EXPECT_EQ(filling.loseStreak, 0);
        EXPECT_EQ(filling.mode, Mode::ForcePlatforms);
        EXPECT_EQ(filling.forcedBombs, 0);
        EXPECT_GE(filling.extraItems, 0);

        // A second box of the round changes neither the streak nor the platforms.
        BoxPlan::Situation second = After(3, 3, 0, 3, 0, 2);
        second.isFirstBox = false;
        const BoxPlan later(second);
        EXPECT_EQ(later.loseStreak, 2);
        EXPECT_EQ(later.mode, Mode::Random);
        EXPECT_EQ(later.forcedBombs, 0);
    }
}

TEST_F(BoxPlanTest, DeathsAndHardPiecesAskForAnEasierBox) {
    BoxPlan::Situation hard = After(2, 2, 0, 2, 0, 0);
    hard.averageChallenge = 1;
    const BoxPlan plan(hard);
    EXPECT_EQ(plan.mode, Mode::Random);
    // 1 - (0.5 * 1 + 0.5 * 2 / 2 + 0.5 * 1 / 3), clamped to 0
    EXPECT_FLOAT_EQ(plan.difficulty, 0);
    EXPECT_FLOAT_EQ(plan.density, 1 - (0.5f - 0.1f) / 1);
    EXPECT_GE(plan.extraItems, 1);  // two players get one more

    BoxPlan::Situation easy = hard;
    easy.averageChallenge = 0;
    easy.winners = 1;
    easy.blockDeaths = 1;
    EXPECT_FLOAT_EQ(BoxPlan(easy).difficulty, 1);  // a winner for every death, and nothing hard in the level
}

}  // namespace
}  // namespace tarnwick
