/*
 * Measures how a character moves and pins the results to numbers that level design relies on, such
 * as climbing three cells but not four. Each test builds its own blocks, holds or releases keys,
 * runs steps or frames and compares positions and speeds. Keys stay held until they are released,
 * so an order of presses often carries over into the next lines. Where a result could hang on
 * luck, the test repeats it over frame rates, starting points, body sizes or speeds. The two
 * helpers at the top measure a single jump and wait for a condition.
 */
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/check_colliding_player.h"
#include "game/frame/modifiers.h"
#include "game/save/stat_tracker.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

using enum InputKey;

// Size modes run from 0 to 5, so loops stop before this number.
constexpr int kSizes = 6;
// This is the highest speed mode itself, so loops over speeds include it.
constexpr int kFastest = 4;

class Movement : public CharacterTest {
public:
    /// Holds jump for `heldFor` seconds, and answers the distance covered and the greatest height until the landing.
    Vec2 MeasureJump(Character& c, double heldFor, double frameTime = 0.02) {
        const Vec2 start = FeetOf(c);
        float height = 0;
        Press(c, Jump);
        // For the first tenth of a second being on the ground is ignored, because the character
        // may not have left it yet. Three seconds end the loop if it never lands.
        for (double time = 0; time < 3 && (time < 0.1 || !c.onGround); time += frameTime) {
            // The key is let go at the first frame at or after the wanted time, so a coarse frame
            // rate holds it a little longer.
            if (time >= heldFor && c.jump) Release(c, Jump);
            RunFrames(1, frameTime);
            height = std::max(height, FeetOf(c).y - start.y);
        }
        const float span = FeetOf(c).x - start.x;
        // Needed when the landing comes before the holding time is over. The steps after it let
        // the character settle for the next measurement.
        Release(c, Jump);
        RunSteps(10);
        return {span, height};
    }

    bool StepUntil(const std::function<bool()>& done, int limit = 200) {
        // The condition is tested before each step, so one that already holds costs no step. It is
        // asked once more at the end, so it should not change anything itself.
        for (int step = 0; step < limit && !done(); ++step) RunSteps();
        return done();
    }
};

TEST_F(Movement, RunsSprintsAndStopsBriskly) {
    AddFloor();
    Character& c = AddPlayer();
    EXPECT_NEAR(FeetOf(c).y, 0, 0.005f);

    Press(c, Right);
    // Full walking speed has to be reached within 0.14 seconds, and sprinting raises it from 6 to
    // 9.6 in three more steps.
    RunSteps(7);
    EXPECT_FLOAT_EQ(c.Velocity().x, 6);
    EXPECT_EQ(c.currentAnim, AnimState::WALK);
    Press(c, Sprint);
    RunSteps(3);
    EXPECT_FLOAT_EQ(c.Velocity().x, 9.6f);
    EXPECT_EQ(c.currentAnim, AnimState::RUN);

    const float releasedAt = FeetOf(c).x;
    Release(c, Right);
    RunSteps(10);
    EXPECT_EQ(c.currentAnim, AnimState::IDLE);
    EXPECT_LT(FeetOf(c).x - releasedAt, 0.7f);
    // A character at rest must not leave a looping sound behind.
    EXPECT_THAT(Audio::PlayingLoops(), testing::IsEmpty());
}

TEST_F(Movement, JumpsReachTheSameAtEveryFrameRate) {
    // The character is never put back between the frame rates and runs on to the right, so the
    // floor has to be long.
    AddFloor(-100, 500);
    Character& c = AddPlayer();
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        EXPECT_NEAR(MeasureJump(c, 1, 1 / rate).y, 3.25f, 0.1f);
        // The tolerance is wider than for a full jump because the release falls on a frame. At 30
        // frames a second the key is held for 0.067 seconds, at 144 for 0.0625.
        EXPECT_NEAR(MeasureJump(c, 0.06, 1 / rate).y, 2, 0.3f);

        Press(c, Right);
        RunSteps(20);
        EXPECT_NEAR(MeasureJump(c, 1, 1 / rate).x, 3.8f, 0.25f);
        Press(c, Sprint);
        RunSteps(20);
        const Vec2 sprinting = MeasureJump(c, 1, 1 / rate);
        EXPECT_NEAR(sprinting.x, 6.1f, 0.35f);
        EXPECT_NEAR(sprinting.y, 3.25f, 0.1f);
        Release(c, Sprint);
        Release(c, Right);
        RunSteps(20);
    }
}

TEST_F(Movement, AHeldJumpClimbsThreeCellsAndNeverFour) {
    AddFloor();
    // The right-hand step is three cells high with its face at x = 0. The left-hand one is four
    // cells high with its face at x = -20.
    AddBlock({{0, 0}, {10, 3}});
    AddBlock({{-30, 0}, {-20, 4}});
    Character& c = AddPlayer();
    const auto leap = [&](float fromX, InputKey direction, double rate) {
        c.PositionCharacter({fromX, 0, 0}, true);
        RunSteps(10);
        Press(c, direction);
        RunSteps(2);
        Press(c, Jump);
        // Covers about 0.8 seconds at each rate, with the number of frames cut to a whole one: 24
        // at 30 frames a second and 115 at 144.
        RunFrames(static_cast<int>(rate * 0.8), 1 / rate);
        Release(c, Jump);
        Release(c, direction);
        RunSteps(40);
        return FeetOf(c).y;
    };
    for (const double rate : {30, 60, 144}) {
        for (const bool sprinting : {false, true}) {
            Press(c, Sprint, sprinting);
            for (float distance = 0.35f; distance < 3.5f; distance += 0.2f) {
                SCOPED_TRACE(fmt::format("{} frames a second, {} away, sprinting {}", rate, distance, sprinting));
                // From further away the step is not required to be reached, so only the higher
                // wall is tried there.
                if (distance < 2.2f) {
                    EXPECT_NEAR(leap(-distance, Right, rate), 3, 0.01f);
                }
                // The leap at the higher wall must end on the floor again from every distance,
                // walking or sprinting.
                EXPECT_NEAR(leap(-20 + distance, Left, rate), 0, 0.01f);
            }
        }
    }
}

TEST_F(Movement, ForgivesAJumpThatComesALittleLateOrEarly) {
    AddFloor(-10, 0);
    Character& c = AddPlayer();
    // Three steps after leaving the edge, 0.06 seconds, a jump still works. After seven, 0.14
    // seconds, it is too late.
    for (const auto& [lateBy, jumps] : {std::pair(3, true), std::pair(7, false)}) {
        c.Enable();
        c.PositionCharacter({-2, 0, 0}, true);
        RunSteps(10);
        Press(c, Right);
        ASSERT_TRUE(StepUntil([&] { return !c.onGround; }));
        RunSteps(lateBy);
        Press(c, Jump);
        RunSteps();
        // Falling gives a negative speed and walking off an edge none upwards, so more than 15 can
        // only be the jump.
        EXPECT_EQ(c.Velocity().y > 15, jumps) << lateBy;
        Release(c, Jump);
    }

    // The key is pressed in mid-fall and held. One unit above the floor the press is remembered
    // until the landing, but from five units up it has lapsed.
    for (const auto& [height, jumps] : {std::pair(1.0f, true), std::pair(5.0f, false)}) {
        c.Enable();
        c.PositionCharacter({-5, 7, 0}, true);
        // The height is copied by name because structured bindings could not be captured by a
        // lambda before C++20.
        StepUntil([&, height = height] { return FeetOf(c).y < height; });
        Press(c, Jump);
        EXPECT_EQ(StepUntil([&] { return c.Velocity().y > 15; }, 30), jumps) << height;
        Release(c, Jump);
    }
}

TEST_F(Movement, SlidesDownAWallAndJumpsOffIt) {
    // The wall reaches far below the start, so the slide does not run out during the test.
    AddBlock({{1, -100}, {2, 100}});
    Character& c = AddPlayer();
    Press(c, Right);
    ASSERT_TRUE(StepUntil([&] { return c.onWall; }));
    Release(c, Right);
    RunSteps(30);
    EXPECT_EQ(c.currentAnim, AnimState::SLIDE);
    EXPECT_FLOAT_EQ(c.Velocity().y, -5);

    const auto& slid = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatFloat>("DistanceSlid");
    // The statistic is held by reference and goes on growing, so its value has to be copied for
    // the difference.
    const float slidBefore = slid.value;
    RunSteps(50);
    // 50 steps are one second, and at a speed of 5 that adds 5 units.
    EXPECT_NEAR(slid.value - slidBefore, 5, 0.01f);

    // Steering away first must not let go of the wall before the jump follows.
    Press(c, Left);
    RunSteps(4);
    Press(c, Jump);
    RunSteps(2);
    // The jump pushes off at full running speed away from the wall, although the key alone had not
    // moved the character in the steps before.
    EXPECT_FLOAT_EQ(c.Velocity().x, -6);
    EXPECT_GT(c.Velocity().y, 14);
    EXPECT_FALSE(c.onWall);
}

TEST_F(Movement, ClimbsASingleWallUnlessTheRulesForbidIt) {
    AddFloor();
    AddBlock({{1, 0}, {2, 100}});
    Character& c = AddPlayer();
    // Right stays pressed throughout, so every jump comes back to the same wall. The height after
    // five of them shows whether each one started higher than the last.
    const auto climb = [&] {
        c.PositionCharacter({0, 0, 0}, true);
        Press(c, Right);
        for (int jump = 0; jump < 5; ++jump) {
            RunSteps(2);
            Press(c, Jump);
            RunSteps(15);
            // Waits for the next hold on wall or floor, since a jump pressed in the air would do
            // nothing for the climb.
            StepUntil([&] { return c.onGround || c.onWall; });
            Release(c, Jump);
        }
        return FeetOf(c).y;
    };
    EXPECT_GT(climb(), 10);
    Rules().wallJumpsDisabled = true;
    // With the rule set only jumps from the floor are left, and one of those reaches about 3.25.
    EXPECT_LT(climb(), 4);
}

TEST_F(Movement, ACrouchSlidesUnderOneCellAndCrawlsOut) {
    AddFloor();
    AddBlock({{3, 1}, {6, 2}});
    Character& c = AddPlayer();
    Press(c, Right);
    RunSteps(50);
    // Standing up, the character is stopped by the block's face at x = 3, about a third of a unit
    // from its middle.
    EXPECT_NEAR(FeetOf(c).x, 2.67f, 0.03f);

    Press(c, Down);
    RunSteps(2);
    c.PositionCharacter({4, 0, 0}, true);
    RunSteps(5);
    Release(c, Down);
    RunSteps(20);
    // Down was let go long ago, but the block leaves only one cell of height, so the character
    // must stay crouched until it is out.
    EXPECT_EQ(c.secondaryAnim, SecondaryAnimState::CROUCH);
    // Right is still held from the beginning and carries it forward. The upper body may come back
    // only beyond the block's end at x = 6.
    EXPECT_TRUE(StepUntil([&] { return c.upperBodyCollider->enabled; }));
    EXPECT_GT(FeetOf(c).x, 6);
    EXPECT_NEAR(FeetOf(c).y, 0, 0.01f);
}

TEST_F(Movement, ASprinterCrossesAGapOfOneCellAndAWalkerDoesNot) {
    AddFloor(-20, 0);
    AddFloor(1, 20);
    Character& c = AddPlayer({-5, 0});
    for (const bool sprinting : {true, false}) {
        // Seven starts, 0.03 apart, span nearly one sprinting stride of 9.6 * 0.02 = 0.192. The
        // feet therefore meet the edge at different points of a stride, and no single lucky start
        // decides the result.
        for (float start = -5; start < -4.8f; start += 0.03f) {
            c.Enable();
            c.PositionCharacter({start, 0, 0}, true);
            Press(c, Sprint, sprinting);
            Press(c, Right);
            RunSteps(75);
            EXPECT_EQ(FeetOf(c).x > 5, sprinting) << start;
        }
    }
}

TEST_F(Movement, AirJumpsAreCountedAndAJetpackClimbs) {
    AddFloor();
    Character& c = AddPlayer();
    const auto flap = [&] {
        float height = 0;
        // The first press is made from the ground. After that the loop stops on landing, so a
        // later press cannot start a second jump and be taken for one in the air.
        for (int press = 0; press < 4 && (press == 0 || !c.onGround); ++press) {
            Press(c, Jump);
            RunSteps(17);
            height = std::max(height, FeetOf(c).y);
            Release(c, Jump);
            RunSteps();
        }
        StepUntil([&] { return c.onGround.Get(); });
        RunSteps(5);
        return height;
    };
    EXPECT_LT(flap(), 3.5f);
    Rules().multiJumpMode = 1;
    // One extra jump about doubles the height of 3.25 that a single one reaches.
    EXPECT_NEAR(flap(), 6.5f, 0.4f);
    Rules().jetpackMode = true;
    EXPECT_GT(flap(), 9);
}

TEST_F(Movement, NeverCatchesOnSeamsAtAnySizeOrSpeed) {
    // The floor and the wall are made of separate cells, so there is a seam at every whole unit.
    // At walking speed the 45 measured steps cross about five of them.
    for (float x = -5; x < 45; ++x) AddBlock({{x, -1}, {x + 1, 0}});
    for (float y = -30; y < 10; ++y) AddBlock({{100, y}, {101, y + 1}});
    Character& c = AddPlayer();
    for (int size = 0; size < kSizes; ++size) {
        for (int speed = 0; speed <= kFastest; ++speed) {
            SCOPED_TRACE(fmt::format("size {}, speed {}", size, speed));
            Rules().characterSizeMode = size;
            Rules().sprintSpeedMode = speed;
            c.Enable();
            c.PositionCharacter({0, 0, 0}, true);
            Press(c, Sprint, speed % 2 == 0);
            Press(c, Right);
            RunSteps(15);
            // Taken once the character has reached its speed. Every later step has to cover the
            // same distance, so even a brief catch on a seam shows up.
            const float stride = c.Velocity().x * Time::kStep;
            for (int step = 0; step < 45; ++step) {
                const float before = FeetOf(c).x;
                RunSteps();
                ASSERT_NEAR(FeetOf(c).x - before, stride, 0.002f);
                ASSERT_NEAR(FeetOf(c).y, 0, 0.01f);
            }

            // Half the body is 0.325 wide at normal size, so scaling it leaves a gap of 0.1 to the
            // wall at any size. Right is still held and closes it.
            c.PositionCharacter({99.9f - 0.325f * Rules().CharacterRelativeScale(), 0, 0});
            RunSteps(20);
            for (int step = 0; step < 45; ++step) {
                const float before = FeetOf(c).y;
                RunSteps();
                // Sliding goes at 5 units a second, which is 0.1 a step.
                ASSERT_NEAR(before - FeetOf(c).y, 0.1f, 0.002f);
                ASSERT_TRUE(c.onWall);
            }
        }
    }
}

TEST_F(Movement, RestsWithoutJitterAtEverySize) {
    AddFloor(-10, 0);
    // Two floors meet at x = 0 and the character is dropped just beside that seam, so it has to
    // rest across both. The right one is kept for the check of contact below.
    const auto floor = AddFloor(0, 10).GetComponent<Collider>();
    AddBlock({{5, 0}, {6, 10}});
    Character& c = AddPlayer();
    for (int size = 0; size < kSizes; ++size) {
        for (const bool leaning : {false, true}) {
            SCOPED_TRACE(fmt::format("size {}, against the wall {}", size, leaning));
            Rules().characterSizeMode = size;
            c.Enable();
            c.PositionCharacter({0.02f, 3, 0}, true);
            // Held against the wall at x = 5 the character must be as still as when it is left
            // alone.
            Press(c, Right, leaning);
            RunSteps(100);
            const Vec2 rest = FeetOf(c);
            // Where the feet's rays put it: no solid box holds it higher.
            EXPECT_NEAR(rest.y, 0, 1e-4f);
            for (int step = 0; step < 50; ++step) {
                RunSteps();
                ASSERT_LT(Distance(FeetOf(c), rest), 0.001f);
                ASSERT_TRUE(c.onGround && !c.crouchingDown);
                ASSERT_TRUE(c.lowerBodyCollider->mainColliders[0]->IsTouching(*floor))
                    << "springs and buttons need this";
            }
        }
    }
}

TEST_F(Movement, StaysInsideThinWallsUnderTheWildestRules) {
    constexpr float kHalf = 9;
    constexpr float kThin = 0.2f;
    AddBlock({{-kHalf - 1, -kThin}, {kHalf + 1, 0}});
    AddBlock({{-kHalf - 1, kHalf}, {kHalf + 1, kHalf + kThin}});
    AddBlock({{-kHalf - kThin, -1}, {-kHalf, kHalf + 1}});
    // This wall has a kinematic body added, unlike the others, so moving parts of a level are
    // covered too.
    AddBlock({{kHalf, -1}, {kHalf + kThin, kHalf + 1}}).AddComponent<Rigidbody>(BodyType::Kinematic);
    Character& c = AddPlayer();
    Rules().sprintSpeedMode = Rules().gameSpeedMode = kFastest;
    Rules().jumpSpeedMode = Rules().gravityMode = 2;
    Rules().multiJumpMode = 3;

    for (int size = 0; size < kSizes; ++size) {
        Rules().characterSizeMode = size;
        c.Enable();
        c.PositionCharacter({0, 0, 0}, true);
        Press(c, Sprint);
        for (int step = 0; step < 1500; ++step) {
            // The keys and impulses change every 71, 97, 7 and 50 steps. These numbers share no
            // factor, so the combinations keep shifting over the 1500 steps, which last 30 seconds
            // for each size.
            Press(c, Right, step / 71 % 2 == 0);
            Press(c, Left, step / 71 % 2 == 1);
            Press(c, Down, step % 97 < 10);
            if (step % 7 == 0) Press(c, Jump, !c.jump);
            // A speed of 80 covers 1.6 units in one step, eight times the thickness of a wall. A
            // move that looked only at its end point would skip the wall.
            if (step % 50 == 0) c.AddImpulse(Direction(static_cast<float>(step)) * 80.0f, 0.1f, true);
            RunSteps();
            ASSERT_TRUE(Rect({{-kHalf, 0}, {kHalf, kHalf}}).Contains(c.SceneObject().Position2D()))
                << "size " << size << ", step " << step;
        }
    }
}

TEST_F(Movement, CharactersStackOnlyUnderTheRule) {
    AddFloor();
    Character& below = AddPlayer();
    Character& above = AddPlayer({0, 3});
    RunSteps(30);
    // Without the rule the second character falls through the first and reaches the floor as well.
    EXPECT_NEAR(FeetOf(above).y, 0, 0.01f);

    Rules().playerPlayerCollisions = true;
    // The rule is on before the second drop, so the same fall now ends on the other's head, 1.4
    // units up.
    above.PositionCharacter({0, 3, 0}, true);
    RunSteps(50);
    EXPECT_NEAR(FeetOf(above).y, 1.4f, 0.03f);
    EXPECT_NEAR(FeetOf(below).y, 0, 0.02f);
    EXPECT_EQ(above.StandingOnCharacterNested(), &below);
    EXPECT_TRUE(below.IsBeingStomped());
    // Standing on a character counts as ground for jumping, and the height is measured from there.
    EXPECT_GT(MeasureJump(above, 1).y, 2.5f);
}

}  // namespace
}  // namespace tarnwick
