/*
 * Checks how slow-motion sources change the global time scale, through ramps, pauses, overlaps and
 * scene changes. Slow adds a source, and ScaleAfter runs on for some seconds and reads the scale,
 * so the waits within a test add up to one timeline.
 */
#include "game/character/timekeeper.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "support/game_fixture.h"
#include "support/idle_session.h"

namespace tarnwick {
namespace {

struct TimekeeperTest : GameTest {
    TimekeeperTest() { PretendMatch(GamePhase::PLAY); }

    static GameObject& Slow(float scale, float duration, float rampTime = 1) {
        GameObject& source = GameObject::Create("Stopwatch");
        Timekeeper::AddSlowMoSource(source, scale, duration, rampTime, {{0, 1}, {1, 0}});
        return source;
    }

    float ScaleAfter(double seconds) {
        RunSeconds(seconds);
        return Time::Scale();
    }
};

TEST_F(TimekeeperTest, RampsDownHoldsAndRampsBackInRealTime) {
    Slow(0.2f, 3);
    // Halfway down the one-second ramp the scale is 0.2 + 0.8 * 0.5 = 0.6. The duration of 3
    // includes this ramp, while the ramp back follows it, so 0.6 returns at 3.5 seconds and 1 by
    // 4.1.
    EXPECT_NEAR(ScaleAfter(0.5), 0.6, 0.03);
    EXPECT_EQ(ScaleAfter(2.4), 0.2f);
    EXPECT_NEAR(ScaleAfter(0.6), 0.6, 0.04);
    EXPECT_TRUE(Timekeeper::Slowing());
    EXPECT_EQ(ScaleAfter(0.6), 1);
    EXPECT_FALSE(Timekeeper::Slowing());
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Stop_Watch_Start"), 1);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Stop_Watch_Stop"), 1);
}

TEST_F(TimekeeperTest, APauseFreezesTheRampAndKeepsTheTimeThatIsLeft) {
    GameObject& source = Slow(0.2f, 2);
    const float frozen = ScaleAfter(0.5);
    Timekeeper::PauseSlowMoSource(source);
    EXPECT_EQ(ScaleAfter(5), frozen);
    // Pausing twice must not add up: a single unpause sets the source going again.
    Timekeeper::PauseSlowMoSource(source);
    Timekeeper::UnpauseSlowMoSource(source);
    // The pause does not count, so this is second 1.9 of 2, and 0.3 later the ramp back has begun.
    EXPECT_EQ(ScaleAfter(1.4), 0.2f);
    EXPECT_GT(ScaleAfter(0.3), 0.2f);
}

TEST_F(TimekeeperTest, TheLowestScaleHoldsUntilTheLastSourceIsGone) {
    GameObject& endless = Slow(0.5f, -1);
    EXPECT_EQ(ScaleAfter(2), 0.5f);
    Slow(0.25f, 1);
    // The second source has run out by now, but its lower scale stays while the endless one, with
    // its duration of -1, still exists.
    EXPECT_EQ(ScaleAfter(4), 0.25f);
    Destroy(endless);
    EXPECT_EQ(ScaleAfter(1.2), 1);
}

TEST_F(TimekeeperTest, EndsAtTheGameSpeedWithNoRampAndAfterAnInterruptedOne) {
    Slow(0.5f, 1, 0);
    EXPECT_EQ(ScaleAfter(0.5), 0.5f);
    EXPECT_EQ(ScaleAfter(0.6), 1);

    Slow(0.5f, 1.2f);
    RunSeconds(1.5);
    // At 1.5 seconds the first source is 0.3 into its ramp back when this one cuts in.
    Slow(0.4f, 3);
    EXPECT_EQ(ScaleAfter(2), 0.4f);
    EXPECT_EQ(ScaleAfter(2.2), 1);
}

TEST_F(TimekeeperTest, ASceneChangeEndsItInEveryState) {
    Scenes::Register("Next", [] {});
    // With a duration of 2, these moments fall in the ramp down, the hold and the ramp back.
    for (const double seconds : {0.5, 1.5, 2.5}) {
        Slow(0.2f, 2);
        ASSERT_LT(ScaleAfter(seconds), 1);
        EnterScene("Next");
        EXPECT_FALSE(Timekeeper::Slowing()) << seconds;
        EXPECT_EQ(Time::Scale(), 1) << seconds;
        PretendMatch(GamePhase::PLAY);
    }
}

}  // namespace
}  // namespace tarnwick
