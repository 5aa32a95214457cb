/*
 * Checks the pieces that move others: platforms, rotating blocks, the Ferris wheel, treadmills and
 * the hydrant. Tests place pieces, start a run and step through it, comparing positions with ones
 * worked out from the piece's own speed and interval. Riders and resting boxes are measured
 * relative to what carries them, so slip shows at once. The speed a piece reports is checked as
 * well as its movement, since the two have to agree.
 */
#include "content/items/piece_builder.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/ferris_wheel.h"
#include "game/blocks/fire_hydrant.h"
#include "game/blocks/horizontal_moving_platform.h"
#include "game/blocks/rotate_block.h"
#include "game/blocks/treadmill.h"
#include "game/blocks/treadmill_part.h"
#include "game/frame/modifiers.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using Movers = RiderTest;

Vec2 At(const Placeable& piece) { return piece.SceneObject().Position2D(); }

/// Rests on what is below it, as attachments do.
const Template kBox("Resting Box", [](GameObject& root) {
    // The probe sits half a cell below the centre, at the box's bottom edge, where it meets the
    // piece underneath; that piece then becomes its parent.
    AddSupportProbe(AddSolidPiece(root, "Resting Box", Cells(1, 1), "items/platforms#Crate"), {0, -0.5f});
});

TEST_F(Movers, PlatformsShuttleWholeLegsTheirOwnWay) {
    const struct {
        const char* item;
        bool mirrored;
        Vec2 leg;
    } cases[] = {
        {"FloatingPlatform", false, {0, 4}},
        {"FloatingPlatform", true, {0, 4}},
        {"RailPlatform", false, {5, 0}},
        {"RailPlatform", true, {-5, 0}},
    };
    for (const auto& [item, mirrored, leg] : cases) {
        auto& platform = PutItem<MovingPlatform>(item, {0, 5}, mirrored);
        Run();
        // Distance over speed gives seconds, and dividing by the step length gives steps. The one
        // extra step below covers the start; the way back needs none, so the turn itself costs no
        // time.
        const int stepsPerLeg = RoundToInt(Length(leg) / platform.moveSpeed / Time::kStep);
        RunSteps(stepsPerLeg + 1);
        EXPECT_LT(Distance(At(platform), Vec2(0, 5) + leg), 1e-3f) << item << mirrored;
        RunSteps(stepsPerLeg);
        EXPECT_LT(Distance(At(platform), Vec2(0, 5)), 1e-3f) << item << mirrored;
        // The next case uses the same place, so this platform has to go first.
        platform.DestroySelf(true, false, false);
        RunSteps(1);
    }
}

TEST_F(Movers, ARunStartsWithoutAJolt) {
    auto& platform = PutItem<MovingPlatform>("RailPlatform", {0, 5});
    Run();
    // Stops the run with the platform under way, so that the return to placing has to move it
    // back.
    RunSteps(130);
    ToPlacing();
    EXPECT_EQ(At(platform), Vec2(0, 5));
    EXPECT_EQ(platform.GetPhysicsModifier().at(0).magnitude, 0);

    Run();
    for (int step = 0; step < 5; ++step) {
        // The move back to the start must not be reported as movement: the speed may not exceed
        // the platform's own, even before the first step.
        EXPECT_LE(platform.GetPhysicsModifier().at(0).magnitude, platform.moveSpeed + 1e-3f) << step;
        RunSteps(1);
    }
}

/// Out and back twice, through both turns.
void RideOutAndBack(RiderTest& test, const char* item) {
    auto& platform = test.PutItem<MovingPlatform>(item, {0, 3});
    Placeable& box = test.Put(kBox, {-1, 4});
    // The box rides only because it is attached, so this has to hold before the ride is worth
    // testing.
    EXPECT_EQ(box.parentPiece, &platform);
    test.StartRun();
    Character& rider = test.AddPlayer({0.6f, 3.5f});
    test.Go();
    test.RunSteps(5);
    // Both offsets are taken after five steps, once the rider has settled. The box is attached and
    // may stray by a thousandth; the rider is held by physics and gets a tenth.
    const Vec2 riderPlace = RiderTest::FeetOf(rider) - At(platform);
    const Vec2 boxPlace = At(box) - At(platform);
    for (int step = 0; step < 400; ++step) {
        test.RunSteps(1);
        ASSERT_LT(Distance(RiderTest::FeetOf(rider) - At(platform), riderPlace), 0.1f) << step;
        ASSERT_LT(Distance(At(box) - At(platform), boxPlace), 1e-3f) << step;
    }
    EXPECT_TRUE(rider.onGround);
}

TEST_F(Movers, ARailPlatformCarriesRidersAndWhatRestsOnItWithoutSlip) { RideOutAndBack(*this, "RailPlatform"); }
TEST_F(Movers, AFloatingPlatformCarriesRidersAndWhatRestsOnItWithoutSlip) { RideOutAndBack(*this, "FloatingPlatform"); }

TEST_F(Movers, ALoadSlowsAPlatformUpToItsLimit) {
    auto& bare = PutItem<MovingPlatform>("RailPlatform", {0, 3});
    auto& loaded = PutItem<MovingPlatform>("RailPlatform", {0, 8});
    Put(kBox, {-1, 9});
    Put(kBox, {1, 9});
    Run();
    RunSteps(20);
    const float ratio = loaded.CalculateMassRatio();
    EXPECT_NEAR(ratio, 1 + 2.0f / 3, 1e-4f);
    // Each box adds a third, so two give 1 + 2 / 3. When the bare platform has covered 1 cell, the
    // loaded one has covered 0.6, and 0.6 times the ratio is 1 again. Both start at x 0, so x is
    // the distance.
    EXPECT_NEAR(At(loaded).x * ratio, At(bare).x, 0.02f);
}

TEST_F(Movers, ARotatingBlockTurnsWholeQuartersAndThenWaits) {
    auto& block = PutItem<RotateBlock>("RotatingPlank", {0, 5});
    Run();
    const int wait = RoundToInt(block.interval / Time::kStep);
    // Rounded up, because a turn that does not divide evenly into steps still needs a last,
    // shorter one.
    const int turn = static_cast<int>(std::ceil(block.degrees / block.rotateSpeed / Time::kStep));
    RunSteps(wait + 1);
    EXPECT_TRUE(block.Turning());
    // Clockwise is negative, both in the reported speed and in the angle checked below.
    EXPECT_LT(block.GetPhysicsModifier().at(0).magnitude, 0);
    RunSteps(turn + 1);
    EXPECT_FALSE(block.Turning());
    EXPECT_EQ(block.GetPhysicsModifier().at(0).magnitude, 0);
    EXPECT_NEAR(DeltaAngle(0, block.SceneObject().Rotation()), -90, 1e-3f);
    // Half an interval later the block must still be resting at the same quarter.
    RunSteps(wait / 2);
    EXPECT_NEAR(DeltaAngle(0, block.SceneObject().Rotation()), -90, 1e-3f);

    ToPlacing();
    EXPECT_EQ(block.SceneObject().Rotation(), 0);
}

TEST_F(Movers, MirroringReversesTheTurnInsteadOfMirroring) {
    auto& block = PutItem<RotateBlock>("RotatingCross", {0, 5});
    block.Flip(false);
    EXPECT_EQ(block.RotationDirection(), RotationDirections::Clockwise) << "the plain button turns it";
    block.Flip(true);
    EXPECT_EQ(block.RotationDirection(), RotationDirections::CounterClockwise);
    // A mirrored scale would turn the picture and colliders round; the flip changes the direction
    // alone and leaves the scale at 1.
    EXPECT_EQ(block.SceneObject().LocalScale(), Vec3(1, 1, 1));
    EXPECT_GT(block.placementGuides.at(0)->SceneObject().LocalScale().x, 0);
    // None is not taken as a direction, and the one set before stays.
    block.SetRotationDirection(RotationDirections::None);
    EXPECT_EQ(block.RotationDirection(), RotationDirections::CounterClockwise);

    Run();
    RunSteps(RoundToInt(block.interval / Time::kStep) + 60);
    EXPECT_NEAR(DeltaAngle(0, block.SceneObject().Rotation()), 90, 1e-3f);
}

TEST_F(Movers, WhatRestsOnATurningBlockOrACarGoesRoundWithIt) {
    auto& block = PutItem<RotateBlock>("RotatingPlank", {-10, 5});
    Placeable& onBlock = Put(kBox, {-9, 6});
    auto& wheel = PutItem<FerrisWheel>("FerrisWheel", {10, 6});
    Placeable& car = *wheel.pieceParts.at(3);
    Placeable& onCar = Put(kBox, At(car) + Vec2(0, -0.25f));
    ASSERT_EQ(onBlock.parentPiece, &block);
    ASSERT_EQ(onCar.parentPiece, &car);

    Run();
    const Vec2 blockArm = At(onBlock) - At(block), carArm = At(onCar) - At(car);
    for (int step = 0; step < 150; ++step) {
        RunSteps(1);
        const float turned = block.SceneObject().Rotation();
        // The box on the block swings with it: an arm of (1, 1) becomes (1, -1) after a quarter
        // turn clockwise. The one on the car keeps its arm unchanged, because cars stay level.
        ASSERT_LT(Distance(At(onBlock) - At(block), Rotated(blockArm, turned)), 1e-3f) << step;
        ASSERT_LT(Distance(At(onCar) - At(car), carArm), 1e-3f) << step;
    }
    EXPECT_NEAR(DeltaAngle(0, block.SceneObject().Rotation()), -90, 1e-3f);
    // The car began 2.5 below the hub, at (10, 3.5). Its having moved shows that the constant arm
    // above was not that of a wheel at rest.
    EXPECT_GT(Distance(At(car), Vec2(10, 3.5f)), 1);
}

TEST_F(Movers, ARotatingBlockCarriesItsRiderRound) {
    auto& block = PutItem<RotateBlock>("RotatingPlank", {0, 5});
    // Counterclockwise lifts the right end, where the rider stands.
    block.SetRotationDirection(RotationDirections::CounterClockwise);
    StartRun();
    Character& rider = AddPlayer({1, 5.5f});
    const Vec2 start = FeetOf(rider);
    Go();
    RunSteps(RoundToInt(block.interval / Time::kStep) + 20);
    // A quarter of the way round from the right end, it slides off the rising plank or is carried up with it.
    EXPECT_GT(FeetOf(rider).y, start.y + 0.2f);
    EXPECT_LT(Distance(FeetOf(rider), Vec2(0, 5)), 1.6f);
}

TEST_F(Movers, TheFerrisWheelKeepsItsCarsLevelAndItsRidersAboard) {
    auto& wheel = PutItem<FerrisWheel>("FerrisWheel", {0, 6});
    Placeable& car = *wheel.pieceParts.at(0);
    StartRun();
    Character& rider = AddPlayer(At(car) + Vec2(0, -0.75f));
    Go();
    RunSteps(5);
    const Vec2 place = FeetOf(rider) - At(car);
    for (int step = 0; step < 200; ++step) {
        RunSteps(1);
        EXPECT_EQ(car.SceneObject().Rotation(), 0);
        EXPECT_LT(Distance(At(car), wheel.positionTargets.at(0)->Position2D()), 0.1f);
        EXPECT_LT(Distance(FeetOf(rider) - At(car), place), 0.1f) << step;
    }
    // 5 steps to settle and 200 in the loop make 205; the minus sign stands for clockwise.
    EXPECT_NEAR(DeltaAngle(0, wheel.spinnerNew->Rotation()), -wheel.rotateSpeed * 205 * Time::kStep, 0.5f)
        << "it turned clockwise";

    ToPlacing();
    EXPECT_EQ(wheel.spinnerNew->LocalRotation(), 0);
    // The first car starts 2.5 to the right of the hub and must be back there.
    EXPECT_LT(Distance(At(car), Vec2(2.5f, 6)), 1e-3f);
}

TEST_F(Movers, TreadsStartOnTheTrackPointsAndReportTheirMotion) {
    auto& belt = PutItem<Treadmill>("Treadmill", {0, 5});
    // The points run counterclockwise from the top right, so index 1 is the middle of the top and
    // index 3 the left end.
    const Vec2 points[] = {{1, 0.25f},   {0, 0.25f},  {-1, 0.25f}, {-1.25f, 0},
                           {-1, -0.25f}, {0, -0.25f}, {1, -0.25f}, {1.25f, 0}};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_LT(Distance(At(*belt.pieceParts[i]), Vec2(0, 5) + points[i]), 1e-4f) << i;

    Run();
    RunSteps(5);
    const auto top = belt.pieceParts[1].As<TreadmillPart>()->GetPhysicsModifier().at(0);
    EXPECT_EQ(top.mode, 0);
    // The track has eight stretches of equal duration. Along the top one is 1 cell long, so a
    // tread covers 1 cell in an eighth of the revolution, or 8 cells in a whole one, and to the
    // left.
    EXPECT_NEAR(top.Motion().x, -8 / belt.fullRevolutionTime, 0.01f);
    const auto end = belt.pieceParts[3].As<TreadmillPart>()->GetPhysicsModifier().at(0);
    // At the ends the motion is a rotation, and its magnitude is in degrees per second: 90 in an
    // eighth of the revolution is 720, or 360 * 2, over the whole.
    EXPECT_EQ(end.mode, 1);
    EXPECT_TRUE(end.modeSwitched);
    EXPECT_NEAR(end.magnitude, 360 / belt.fullRevolutionTime * 2, 1) << "a quarter circle in an eighth of the time";
}

TEST_F(Movers, ALoadOnATreadmillSlowsItsBelt) {
    auto& bare = PutItem<Treadmill>("Treadmill", {0, 5});
    auto& loaded = PutItem<Treadmill>("Treadmill", {0, 10});
    Put(kBox, {-1, 11});
    Put(kBox, {0, 11});
    Put(kBox, {1, 11});
    Run();
    RunSteps(50);
    const float ratio = loaded.CalculateMassRatio();
    EXPECT_NEAR(ratio, 2, 1e-4f);
    // Three boxes double the ratio, so the loaded belt has gone half as far as the bare one.
    EXPECT_NEAR(loaded.BeltPosition() * ratio, bare.BeltPosition(), 1e-3f);
    // The reported speed must drop by the same ratio, or riders would be moved faster than the
    // belt beneath them.
    EXPECT_NEAR(loaded.GetPhysicsModifiers().at(0).magnitude * ratio, bare.GetPhysicsModifiers().at(0).magnitude,
                1e-3f);
}

TEST_F(Movers, ATreadmillCarriesItsRiderTheWayItFaces) {
    for (const bool mirrored : {false, true}) {
        auto& belt = PutItem<Treadmill>("Treadmill", {0, 1}, mirrored);
        StartRun();
        Character& rider = AddPlayer({0, 1.5f});
        Go();
        // The rider gets up to speed first, so the measured stretch of 25 steps holds no start.
        RunSteps(10);
        const float from = FeetOf(rider).x;
        RunSteps(25);
        const float speed = (FeetOf(rider).x - from) / (25 * Time::kStep);
        EXPECT_NEAR(speed, (mirrored ? 1 : -1) * 8 / belt.fullRevolutionTime, 0.15f) << mirrored;
        EXPECT_EQ(belt.GetPhysicsModifiers().at(0).direction, Vec2(mirrored ? 1 : -1, 0));
        DestroyImmediate(rider.SceneObject());
        belt.DestroySelf(true, false, false);
        RunSteps(1);
    }
}

// The cap lifts its rider to the column's full height and lets it down again, where it stood: off the middle too, and
// through the cap's wobble as it opens.
TEST_F(Movers, AHydrantLiftsItsRiderStraightUpAndDown) {
    for (const float across : {0.0f, 0.3f}) {
        auto& hydrant = PutItem<FireHydrant>("FireHydrant", {0, 5});
        StartRun();
        Character& rider = AddPlayer({across, 5.5f});
        Go();
        RunSteps(10);
        const Vec2 start = FeetOf(rider);
        bool opened = false;
        bool risen = false;
        // The hydrant is also off and still before it opens, so the loop may end only once it has
        // been seen on. The step limit covers one that never opens.
        for (int step = 0; step < 400 && !(opened && !hydrant.on && !hydrant.animating); ++step) {
            RunSteps(1);
            opened |= hydrant.on;
            ASSERT_NEAR(FeetOf(rider).x, start.x, 0.05f) << across << " at step " << step;
            if (!risen && hydrant.height == hydrant.riseHeight) {
                risen = true;
                // The cap has just reached its full height; the rider gets one more step to arrive
                // there too.
                RunSteps(1);
                EXPECT_NEAR(FeetOf(rider).y, start.y + hydrant.riseHeight, 0.15f) << across << ": up with the cap";
            }
        }
        ASSERT_TRUE(risen);
        RunSteps(10);
        EXPECT_NEAR(FeetOf(rider).y, start.y, 0.05f) << across << ": down again";
        EXPECT_TRUE(rider.onGround) << across;
        // The second pass uses the same spot, so both the rider and the hydrant are removed.
        DestroyImmediate(rider.SceneObject());
        hydrant.DestroySelf(true, false, false);
        RunSteps(1);
    }
}

}  // namespace
}  // namespace tarnwick
