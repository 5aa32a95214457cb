/*
 * Drives rigidbodies through fixed steps of 0.02 s and compares where they end up with values
 * worked out by hand. The bodies come from the fixture's Solid, Trigger and GiveBody, and a write
 * to a body shows its effect once RunSteps has run. Covered are mass and gravity, locks, sleep,
 * kinematic movers, colliders that change their body, smooth sliding, fast bodies and values that
 * are not numbers.
 */
#include <functional>
#include <string_view>

#include "physics_fixture.h"

namespace tarnwick {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallByTheirGravityScaleAndKeepTheirMassAtAnySize) {
    auto& body = GiveBody(Solid("crate", {0, 0}, {4, 4}));
    body.gravityScale = 2;
    body.mass = 2;
    body.AddImpulse({6, 0});
    // Fifty steps are one second: gravity of 9.81 at scale 2 gives -19.62, and an impulse of 6 on
    // mass 2 gives 3 sideways.
    RunSteps(50);
    EXPECT_THAT(body.Velocity(), IsNear(Vec2(3, -19.62f)));
    EXPECT_NEAR(body.SceneObject().Position().x, 3, 0.01f);

    auto& small = GiveBody(Solid("small", {100, 0}));
    auto& large = GiveBody(Solid("large", {104, 0}, {5, 5}));
    small.gravityScale = large.gravityScale = 0;
    small.SetVelocity({10, 0});
    RunSteps(20);
    // Equal masses share the speed of 10 without a bounce, so each keeps 5. If mass followed the
    // area, the large body would hardly move.
    EXPECT_NEAR(large.Velocity().x, 5, 0.1f);
}

TEST_F(Bodies, ALockedPositionHoldsAndAVelocityGivenOnReleaseSurvives) {
    auto& body = GiveBody(Solid("crate", {0, 0}));
    body.lockPosition = true;
    body.SetVelocity({5, 0});
    RunSteps(10);
    EXPECT_EQ(body.SceneObject().Position2D(), Vec2(0, 0));

    // The velocity is given while the lock still holds and must outlast the release: one step at 5
    // covers 0.1.
    body.SetVelocity({5, 0});
    body.lockPosition = false;
    RunSteps();
    EXPECT_NEAR(body.SceneObject().Position().x, 0.1f, 1e-4f);
}

TEST_F(Bodies, NeverSleepSoAFloorTakenAwayByAWriteLetsThemFall) {
    // A sleeping body would hang in the air: moving a floor by its transform wakes nothing that rests on it.
    auto& floor = GiveBody(Solid("floor", {0, 0}, {4, 1}), BodyType::Kinematic);
    auto& crate = GiveBody(Solid("crate", {0, 1}));
    // Four seconds of rest, well past the half second after which Box2D by default puts a body to
    // sleep.
    RunSteps(200);
    ASSERT_NEAR(crate.SceneObject().Position().y, 1, 0.05f);
    floor.SceneObject().SetPosition({20, 0});
    RunSteps(25);
    EXPECT_LT(crate.SceneObject().Position().y, 0);
}

TEST_F(Bodies, KinematicMovesArriveExactlyPushAndCarryChildBodies) {
    auto& mover = GiveBody(Solid("mover", {0, 0}), BodyType::Kinematic);
    GameObject& rider = mover.SceneObject().AddChild("rider", {0, 3});
    auto& riderCollider = rider.AddComponent<BoxCollider>();
    auto& riderBody = rider.AddComponent<Rigidbody>(BodyType::Kinematic);
    auto& crate = GiveBody(Solid("crate", {2, 0}));
    crate.gravityScale = 0;

    // Sixteen moves of 0.125 make exactly 2, with no rounding, so the checks below can ask for
    // equality. The rider only asks to rise from where it is; its way to the side comes from its
    // parent.
    for (int i = 1; i <= 16; ++i) {
        mover.MovePosition({0.125f * static_cast<float>(i), 0});
        riderBody.MovePosition(rider.Position2D() + Vec2(0, 0.125f));
        RunSteps();
    }
    // The mover ends at 2 with its edge at 2.5, which puts the centre of the crate near 3.
    EXPECT_GT(crate.SceneObject().Position().x, 2.95f);
    RunSteps(5);
    EXPECT_EQ(mover.SceneObject().Position2D(), Vec2(2, 0));
    EXPECT_EQ(rider.Position2D(), Vec2(2, 5));

    mover.MoveRotation(90);
    RunSteps();
    // The rider is 5 above the mover at (2, 0). A quarter turn swings it to 5 on the left, which
    // is (-3, 0).
    EXPECT_THAT(Physics::OverlapPoint({-3, 0}), testing::ElementsAre(&riderCollider));
}

// A step passes over a kinematic body that rests, so each way of setting one going has to be seen there.
TEST_F(Bodies, ABodyAtRestForAWhileMovesByAnyChangeAndStopsAgain) {
    const std::vector<std::pair<const char*, std::function<void(Rigidbody&)>>> cases = {
        {"velocity",
         [](Rigidbody& body) {
             body.SetVelocity({1, 0});
         }},
        {"spin", [](Rigidbody& body) { body.SetAngularVelocity(90); }},
        {"move",
         [](Rigidbody& body) {
             body.MovePosition({0.25f, 0});
         }},
        {"turn", [](Rigidbody& body) { body.MoveRotation(45); }},
        {"dynamic", [](Rigidbody& body) { body.type = BodyType::Dynamic; }},
        {"released", [](Rigidbody& body) { body.lockPosition = false; }},
    };
    for (const auto& [name, setGoing] : cases) {
        auto& body = GiveBody(Solid(name, {0, 0}), BodyType::Kinematic);
        // This case needs a body that only its lock holds still, since a kinematic one would not
        // fall on release.
        if (std::string_view(name) == "released") {
            body.type = BodyType::Dynamic;
            body.lockPosition = true;
        }
        // Long enough at rest for the step to pass the body over before it is set going.
        RunSteps(40);
        ASSERT_EQ(body.SceneObject().Position2D(), Vec2(0, 0)) << name;

        setGoing(body);
        RunSteps(5);
        GameObject& object = body.SceneObject();
        EXPECT_TRUE(object.Position2D() != Vec2(0, 0) || object.Rotation() != 0) << name;

        // Becoming kinematic ends the pull of gravity, but the speeds must be cleared too. The
        // place is noted after one more step and must then stay exactly the same.
        body.type = BodyType::Kinematic;
        body.SetVelocity({0, 0});
        body.SetAngularVelocity(0);
        RunSteps();
        const Vec2 stopped = object.Position2D();
        const float turned = object.Rotation();
        RunSteps(5);
        EXPECT_EQ(object.Position2D(), stopped) << name;
        EXPECT_EQ(object.Rotation(), turned) << name;
        // Removed at once, so that the next case finds the origin empty.
        DestroyImmediate(object);
    }
}

// Box2D holds a body of triggers alone at rest and asleep, since it meets nothing there.
TEST_F(Bodies, AMoverOfTriggersAloneGoesAsToldAndPushesOnceItTurnsSolid) {
    auto& mover = GiveBody(Trigger("mover", {0, 0}), BodyType::Kinematic);
    GameObject& object = mover.SceneObject();
    auto& crate = GiveBody(Solid("crate", {3, 0}));
    crate.gravityScale = 0;
    mover.SetVelocity({5, 0});
    RunSteps(10);
    EXPECT_NEAR(object.Position().x, 1, 1e-4f);
    // A single move lands exactly on its target and does not use up the velocity of 5, which
    // carries the mover on for another 2 units below.
    mover.MovePosition({1.5f, 0});
    RunSteps();
    EXPECT_EQ(object.Position2D(), Vec2(1.5f, 0));

    object.GetComponent<BoxCollider>()->SetTrigger(false);
    RunSteps(20);
    EXPECT_NEAR(object.Position().x, 3.5f, 1e-4f);
    // Pushed by the mover's own speed, not merely put out of its way.
    EXPECT_GT(crate.Velocity().x, 4);
    // The mover's edge is at 4 by now, so the centre of a crate pushed ahead of it is near 4.5.
    EXPECT_GT(crate.SceneObject().Position().x, 4.4f);
}

TEST_F(Bodies, CollidersChangeBodyWithTheirParentAndOutliveTheirBody) {
    auto& floor = Solid("floor", {0, -0.5f});
    auto& lift = ObjectAt("lift", {7, 7}).AddComponent<Rigidbody>(BodyType::Kinematic);
    // A mirrored and turned parent makes the floor's shape differ in the lift's own space; it must
    // still keep its place in the world when it moves over.
    lift.SceneObject().SetLocalScale(Vec2(-1, 1));
    lift.SceneObject().SetRotation(90);
    auto& crate = GiveBody(Solid("crate", {0, 0.5f}));
    RunSteps(10);

    floor.SceneObject().SetParent(lift.SceneObject());
    lift.SetVelocity({0, 1});
    RunSteps(50);
    // The floor has risen by 1 in a second and carried the crate along; the extra 0.01 is the gap
    // at the contact.
    EXPECT_THAT(crate.SceneObject().Position2D(), IsNear(Vec2(0, 1.51f)));

    // Only the Rigidbody goes. The floor's collider has to stay where it is and go on holding the
    // crate.
    DestroyImmediate(lift);
    RunSteps(50);
    EXPECT_THAT(crate.SceneObject().Position2D(), IsNear(Vec2(0, 1.51f)));
}

TEST_F(Bodies, ARoundedBoxSlidesOverSeamsAtEverySpeedWithoutAJolt) {
    // Forty blocks reach to 39.5, enough for the fastest run of 30 over 1.2 seconds, which is 36
    // units.
    for (int x = 0; x < 40; ++x) Solid("block", {x, -0.5f});
    for (const float radius : {0.15f, 0.325f}) {
        for (float speed = 1; speed <= 30; ++speed) {
            // The box starts 0.006 above the blocks. A radius of 0.325 is half its width, so its
            // underside is then a full half circle.
            auto& box = Solid("runner", {0, 0.706f}, {0.65f, 1.4f});
            box.SetCornerRadius(radius);
            // Without friction, only a jolt at a seam could change the velocity.
            box.SetFriction(0);
            auto& body = GiveBody(box);
            body.lockRotation = true;
            body.SetVelocity({speed, 0});
            for (int step = 0; step < 60; ++step) {
                RunSteps();
                ASSERT_THAT(body.Velocity(), IsNear(Vec2(speed, 0))) << "speed " << speed << ", radius " << radius;
            }
            DestroyImmediate(box.SceneObject());
        }
    }
}

TEST_F(Bodies, FastOnesStopAtThinWallsAndLines) {
    GiveBody(Solid("wall", {10, 0}, {0.1f, 4}), BodyType::Kinematic);
    ObjectAt("line", {-10, 0}).AddComponent<EdgeCollider>(std::vector<Vec2>{{0, -2}, {0, 2}});
    auto& body = GiveBody(ObjectAt("ball", {0, 0}).AddComponent<CircleCollider>(0.05f));
    body.gravityScale = 0;
    // At 83 the ball covers 1.66 units a step, far more than the wall's 0.1, so looking only at
    // where each step ends would miss both obstacles.
    for (const float speed : {83.0f, -83.0f}) {
        body.SetVelocity({speed, 0});
        RunSteps(20);
        EXPECT_NEAR(body.SceneObject().Position().x, 10 * Sign(speed), 0.15f);
    }
}

TEST_F(Bodies, NoNonsenseReachesTheSolver) {
    Solid("floor", {0, -0.5f}, {10, 1});
    auto& crate = Solid("crate", {0, 0.5f});
    auto& body = GiveBody(crate);
    body.SetVelocity({NAN, 0});
    body.MovePosition({INFINITY, 0});
    body.gravityScale = NAN;
    body.mass = 0;
    for (const Vec2 size : {Vec2(0, 0), Vec2(1, 0), Vec2(NAN, 1), Vec2(1e30f, 1)}) GiveBody(Solid("odd", {0, 0}, size));
    Solid("flat", {0, 0}).SceneObject().SetLocalScale(0);
    // 3e38 is still finite as a float, but sums with it can overflow.
    GiveBody(Solid("far", {3e38f, 0})).SetVelocity({3e38f, 0});
    RunSteps(10);

    // The crate must rest as if none of these values had been given to it or to its neighbours.
    EXPECT_THAT(crate.SceneObject().Position2D(), IsNear(Vec2(0, 0.5f)));
    EXPECT_EQ(Logged("not finite"), 2);
    EXPECT_FALSE(Physics::Raycast({NAN, 0}, {1, 0}));
    EXPECT_FALSE(Physics::BoxCast({{0, 0}, {NAN, 1}}, {1, 0}, 5));
}

}  // namespace
}  // namespace tarnwick
