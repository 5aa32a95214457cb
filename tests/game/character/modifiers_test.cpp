/*
 * Tests the forces that blocks put on a character: being carried, friction, wind and impulses. The
 * first test applies modifiers directly and reads the sums the character keeps. Others place it on
 * a test floor that hands out its modifiers while it is stood on, and compare positions or speeds
 * after some steps. The last two tests cover finding characters inside a collider and the scale of
 * name tags.
 */
#include "game/frame/modifiers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/placeable.h"
#include "game/character/name_tag.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

using PhysicsModifiers = CharacterTest;
using enum PhysicsModifier::ModType;

/// A floor that moves at `velocity` and may be slippery or sticky.
struct TestPlatform : Placeable {
    Vec2 velocity;
    float friction = 0;

    // The floor gives either friction or motion, not both: any friction other than zero hides its
    // velocity from the rider.
    ModifierList GetPhysicsModifiers() override {
        if (friction != 0) return {{Friction, friction, SceneObject()}};
        return {PhysicsModifier::Carrying(velocity, SceneObject())};
    }
    void Start() override {}
    // The velocity is set again in every step, so a test can change it at any time. The floor
    // needs a Rigidbody for this, which AddTestPlatform adds.
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

TestPlatform& AddTestPlatform() {
    GameObject& floor = CharacterTest::AddFloor();
    floor.AddComponent<Rigidbody>(BodyType::Kinematic);
    return floor.AddComponent<TestPlatform>();
}

GameObject& SourceAt(float x) {
    // The position matters for treadmills, where the distance of the source can settle a clash.
    GameObject& source = GameObject::Create("Source");
    source.SetPosition(Vec2(x, 0));
    return source;
}

TEST_F(PhysicsModifiers, ClashingKindsGiveWayToTheFirst) {
    AddFloor();
    Character& c = AddPlayer();
    const Vec2 east{1, 0};
    GameObject& gale = SourceAt(0);
    // Of two motions the same way, the first stays: 2 is kept over 3 even when the second source
    // is nearer. Treadmills that pull opposite ways are settled by distance, so a source at 1
    // beats one at 5 and gives -3. At equal distance, 1 and -1, the first wins again.
    const struct {
        std::vector<PhysicsModifier> applied;
        float carried, ground, wall, wind;
    } cases[] = {
        {{{BaseMotion, 2, east, SourceAt(0)}, {BaseMotion, 3, east, SourceAt(0)}}, 2, 0, 0, 0},
        {{{Treadmill, 2, east, SourceAt(5)}, {Treadmill, 3, east, SourceAt(1)}}, 2, 0, 0, 0},
        {{{Treadmill, 2, east, SourceAt(5)}, {Treadmill, 3, -east, SourceAt(1)}}, -3, 0, 0, 0},
        {{{Treadmill, 2, east, SourceAt(1)}, {Treadmill, 3, -east, SourceAt(-1)}}, 2, 0, 0, 0},
        {{{GroundFriction, 1, SourceAt(0)}, {Friction, -1, SourceAt(0)}, {Friction, 5, SourceAt(0)}}, 0, 1, -1, 0},
        {{{Friction, 1, SourceAt(0)}, {WallFriction, 5, SourceAt(0)}}, 0, 1, 1, 0},
        {{{Wind, 1, east, gale}, {Wind, 1, east, gale}, {Wind, 2, east, SourceAt(0)}}, 0, 0, 0, 3},
        {{{Rotation, 180, {0, kRestHeight - 2}, SourceAt(0)}, {BaseMotion, 3, east, SourceAt(0)}}, -2 * kPi, 0, 0, 0},
    };
    for (const auto& [applied, carried, ground, wall, wind] : cases) {
        // Friction settles ground and wall separately. In the fifth case the ground is taken by 1,
        // so the following -1 reaches only the wall, and the 5 finds both taken. Wind adds up over
        // sources but counts each source once: the gale's two entries give 1, and the other
        // source's 2 makes 3.
        for (const PhysicsModifier& modifier : applied) c.ApplyPhysicsModifier(modifier);
        // The rotation case turns 180 degrees a second, pi in radians, about a point two units
        // below the character. That makes 2 * pi, and the motion applied after it is ignored.
        EXPECT_NEAR(c.baseHorizontalMotion, carried, 0.02f);
        EXPECT_EQ(Vec3(c.groundFrictionModifier, c.wallFrictionModifier, c.windX), Vec3(ground, wall, wind));
        // Clears what was applied, since the next case would otherwise clash with it.
        c.ResetVariables();
    }
}

TEST_F(PhysicsModifiers, AMovingFloorCarriesItsRiderEveryWay) {
    TestPlatform& platform = AddTestPlatform();
    Character& c = AddPlayer();
    for (const Vec2 velocity : {Vec2(3, 0), Vec2(0, 3), Vec2(-3, 0), Vec2(0, -3)}) {
        platform.velocity = velocity;
        RunSteps(20);
        // The place is taken relative to the floor, after 20 steps in which the character may
        // adjust to the new velocity. From then on it may shift by no more than 0.02 in 50 steps,
        // whichever way the floor goes.
        const Vec2 place = FeetOf(c) - platform.SceneObject().Position2D();
        RunSteps(50);
        EXPECT_LT(Distance(FeetOf(c) - platform.SceneObject().Position2D(), place), 0.02f) << velocity.x << velocity.y;
        EXPECT_NEAR(place.y, 0.5f, 0.1f);
        EXPECT_TRUE(c.onGround);
    }
}

TEST_F(PhysicsModifiers, WaitingOnAMovingFloorLeavesNoDrift) {
    TestPlatform& platform = AddTestPlatform();
    Character& c = AddPlayer();
    platform.velocity = {3, 0};
    // The floor moves under a character that is waiting, and then both end together. Motion stored
    // during the wait would show as drift afterwards.
    c.waiting = true;
    RunSteps(20);
    platform.velocity = {0, 0};
    c.waiting = false;
    RunSteps(10);
    EXPECT_EQ(c.baseHorizontalMotion, 0);
    EXPECT_EQ(c.Velocity(), Vec2(0, 0));
}

TEST_F(PhysicsModifiers, HoneySlowsAndIceSlides) {
    TestPlatform& platform = AddTestPlatform();
    Character& c = AddPlayer();
    // Positive friction slows: 0.5 leaves half of the usual running speed of 6.
    platform.friction = 0.5f;
    Press(c, InputKey::Right);
    RunSteps(40);
    EXPECT_FLOAT_EQ(c.Velocity().x, 3);

    // Negative friction is slippery, so 0.4 seconds after the key is released the character is
    // still faster than it ever ran on honey.
    platform.friction = -0.9f;
    RunSteps(40);
    Release(c, InputKey::Right);
    RunSteps(20);
    EXPECT_GT(c.Velocity().x, 3);
}

TEST_F(PhysicsModifiers, AnImpulseIsRefusedWhileTheLastCoolsDown) {
    AddFloor();
    Character& c = AddPlayer();
    EXPECT_TRUE(c.AddImpulse({0, 20}, 0.1f, true));
    // Three steps are 0.06 seconds, short of the 0.1 given to the impulse. Three more make 0.12,
    // and the next one is accepted.
    RunSteps(3);
    EXPECT_FALSE(c.AddImpulse({0, 20}, 0.1f, true));
    // The speed is still the full 20, so neither gravity nor the refused call has changed it.
    EXPECT_FLOAT_EQ(c.Velocity().y, 20);
    RunSteps(3);
    EXPECT_TRUE(c.AddImpulse({0, 20}, 0.1f, true));
}

TEST_F(PhysicsModifiers, ACharacterIsFoundOnceInAColliderThatStaysOff) {
    AddFloor();
    Character& first = AddPlayer();
    Character& second = AddPlayer({1, 0});
    AddPlayer({5, 0});
    auto& door = *AddBlock({{-1, 0}, {2, 2}}, Tag::Untagged).GetComponent<Collider>();
    door.SetEnabled(false);
    // A character has several colliders but must be listed once. The one at x = 5 stands outside
    // the door, which ends at 2.
    EXPECT_THAT(Character::GetCharactersInCollider(door), testing::ElementsAre(&first, &second));
    EXPECT_FALSE(door.IsEnabled());
}

TEST_F(PhysicsModifiers, ANameTagKeepsItsSizeWhateverSizeTheRulesGiveTheAnimals) {
    Character& c = AddPlayer();
    ASSERT_TRUE(c.nameTag);
    RunFrames(1);
    const Vec3 usual = c.nameTag->SceneObject().WorldScale();
    for (const int size : {1, 4, 5}) {
        Rules().characterSizeMode = size;
        // Changing the rule does not resize a character that already exists, so the new scale is
        // applied by hand.
        c.RefreshScale();
        RunFrames(2);
        const Vec3 now = c.nameTag->SceneObject().WorldScale();
        // Only the size matters, so an x scale with its sign turned over passes as well.
        EXPECT_NEAR(std::abs(now.x), std::abs(usual.x), 1e-4f) << size;
        EXPECT_NEAR(now.y, usual.y, 1e-4f) << size;
    }
    Rules().characterSizeMode = 0;
}

}  // namespace
}  // namespace tarnwick
