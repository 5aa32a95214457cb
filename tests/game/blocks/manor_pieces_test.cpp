/*
 * Checks house pieces that move or lock: a dumb waiter, a key with its bars, a lift and a gate
 * with spikes. Both fixtures build a small tiled map, place its pieces and look them up by type;
 * the tests then step the simulation and compare heights and switches with the values at rest.
 * Much of it concerns phase changes, as a piece caught halfway must return to its rest without
 * handing its rider any speed.
 */
#include "engine/animation/animator.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/auto_door.h"
#include "game/blocks/dumb_waiter.h"
#include "game/blocks/elevator_move.h"
#include "game/blocks/key_item.h"
#include "game/blocks/lock_item.h"
#include "game/core/game_state.h"
#include "game/rules/room_rules.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

/// Floors at height 0 on either side of a dumb waiter whose cabin rests level with them, between x 11.5 and 14.5, and
/// rises 4; a key at (4, 2.5) on the left, and its bars, three high, at x 18 on the right.
constexpr const char* kManorCorner = R"({"type": "map", "width": 30, "height": 20, "tilewidth": 48, "tileheight": 48,
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "type": "Solid", "x": 0, "y": 936, "width": 480, "height": 48},
      {"id": 2, "type": "Solid", "x": 720, "y": 936, "width": 480, "height": 48},
      {"id": 3, "type": "DumbWaiter", "x": 600, "y": 624, "width": 144, "height": 312,
       "properties": [{"name": "rise", "type": "float", "value": 4}]},
      {"id": 4, "type": "KeyAndBars", "x": 216, "y": 816, "point": true, "properties": [
        {"name": "barsX", "type": "float", "value": 14}, {"name": "barsY", "type": "float", "value": -1}]}]}]})";

class ManorPieces : public RiderTest {
public:
    void SetUp() override {
        // A cell is 48 map pixels and y 936 is height 0, counting downwards, so the key at y 816
        // hangs (936 - 816) / 48 = 2.5 above the floor.
        BuildTiledMap(kManorCorner);
        // The pieces from the map are placed here and given two steps before the tests look at
        // them.
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
        waiter = GameObject::FindFirstOfType<DumbWaiter>();
        key = GameObject::FindFirstOfType<KeyItem>();
        bars = GameObject::FindFirstOfType<LockItem>();
    }

    // The height is read from the animator's object, since that is what travels while the piece
    // itself marks the spot.
    float CabinHeight() const { return waiter->animator->SceneObject().Position2D().y; }

    Ref<DumbWaiter> waiter;
    Ref<KeyItem> key;
    Ref<LockItem> bars;
};

TEST_F(ManorPieces, TheCabinMakesOneTripAndCarriesItsRiderUpAndBack) {
    ASSERT_TRUE(waiter && waiter->animator);
    const float rest = CabinHeight();
    StartRun();
    Character& rider = AddPlayer({waiter->SceneObject().Position2D().x, rest + 0.25f});
    Go();
    // The rider starts a quarter cell above the cabin's rest, so it gets ten steps to land before
    // its feet are taken as the base line.
    RunSteps(10);
    const float feet = FeetOf(rider).y;

    waiter->StartMovement();
    RunSteps(3);
    waiter->StartMovement();  // already on its way: nothing more
    float highest = feet;
    // The step limit ends the loop if the trip never does, and the check after it then fails.
    for (int step = 0; step < 400 && waiter->movementActivated; ++step) {
        RunSteps(1);
        highest = std::max(highest, FeetOf(rider).y);
        // The cabin's climb is taken off the rider's height: with the cabin 2 up, the feet must be
        // 2 above their base line, within 0.2. Checking after each step catches a slip that has
        // closed again by the end.
        ASSERT_LT(std::abs(FeetOf(rider).y - (CabinHeight() - rest) - feet), 0.2f) << step;
    }
    EXPECT_FALSE(waiter->movementActivated);
    // The 4 is the rise property given to the dumb waiter in the map.
    EXPECT_NEAR(highest - feet, 4, 0.2f);
    EXPECT_NEAR(CabinHeight(), rest, 1e-3f);
    EXPECT_TRUE(rider.onGround);
}

TEST_F(ManorPieces, AResetReturnsTheCabinAndTheNextRunHandsItsRiderNoSpeed) {
    const float rest = CabinHeight();
    Run();
    waiter->StartMovement();
    RunSteps(90);
    // The cabin must be well off its rest here, or the reset below would have nothing to undo.
    ASSERT_GT(CabinHeight(), rest + 1);
    ToPlacing();
    EXPECT_NEAR(CabinHeight(), rest, 1e-3f);
    EXPECT_EQ(waiter->GetPhysicsModifier().at(0).magnitude, 0);
    EXPECT_FALSE(waiter->movementActivated);

    StartRun();
    Character& rider = AddPlayer({waiter->SceneObject().Position2D().x, rest + 0.25f});
    RunSteps(10);
    Go();
    // The steps are checked one by one, since a speed left over from the interrupted trip could
    // last a single step and be gone by the end.
    for (int step = 0; step < 10; ++step) {
        RunSteps(1);
        EXPECT_EQ(waiter->GetPhysicsModifier().at(0).magnitude, 0) << step;
        EXPECT_LT(std::abs(rider.GetComponent<Rigidbody>()->Velocity().y), 1) << step;
    }
}

TEST_F(ManorPieces, TheKeyOpensItsBarsOnlyInARunAndTheNextPhaseShutsThem) {
    RoomRules::Instance().gameMode = GameMode::PARTY;
    ASSERT_TRUE(key && bars);
    const Vec2 hook = key->SceneObject().Position2D();
    StartRun();
    Character& runner = AddPlayer({hook.x, 0});
    RunSteps(5);
    // The run has not started yet: the key sleeps.
    runner.PositionCharacter(WithZ(hook - Vec2{0, 0.6f}));
    RunSteps(5);
    EXPECT_TRUE(bars->Enabled());
    EXPECT_TRUE(key->Enabled());

    // The runner steps away before the run starts, so that the touch which opens the bars happens
    // wholly within the run.
    runner.PositionCharacter(WithZ(hook + Vec2{3, -2}));
    RunSteps(5);
    Go();
    runner.PositionCharacter(WithZ(hook - Vec2{0, 0.6f}));
    RunSteps(5);
    EXPECT_FALSE(bars->Enabled());
    EXPECT_FALSE(key->Enabled());

    ToPlacing();
    EXPECT_TRUE(bars->Enabled());
    EXPECT_TRUE(key->Enabled());
    // A second run without a touch shows that the opening of the run before is not carried over.
    StartRun();
    Go();
    RunSteps(5);
    EXPECT_TRUE(bars->Enabled()) << "nobody touched the key in this run";
}

/// A floor at height 0, the attic lift's shaft from it up 6 cells between x 11.5 and 13.5, and the trap gate on the
/// floor at x 6.
constexpr const char* kAttic = R"({"type": "map", "width": 30, "height": 20, "tilewidth": 48, "tileheight": 48,
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "type": "Solid", "x": 0, "y": 936, "width": 1440, "height": 48},
      {"id": 2, "type": "AtticLift", "x": 552, "y": 648, "width": 96, "height": 288},
      {"id": 3, "type": "TrapGate", "x": 288, "y": 936, "point": true,
       "properties": [{"name": "delay", "type": "float", "value": 0.3}]}]}]})";

// Tests call Build themselves, because the hot seat setting and the game mode have to be in place
// before the pieces are made. Both settings live in shared instances, so the destructor puts them
// back for the tests that follow.
class AtticPieces : public RiderTest {
public:
    void Build(bool hotSeat) {
        GameState::Instance().usingHotSeat = hotSeat;
        BuildTiledMap(kAttic);
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
        lift = GameObject::FindFirstOfType<ElevatorMove>();
        gate = GameObject::FindFirstOfType<AutoDoor>();
        ASSERT_TRUE(lift && lift->elevatorAnimator && gate && gate->doorHazard);
    }
    ~AtticPieces() override {
        GameState::Instance().usingHotSeat = false;
        RoomRules::Instance().gameMode = mode;
    }

    float CageHeight() const { return lift->elevatorAnimator->SceneObject().Position2D().y; }
    /// Runs until the lift is at least `height` above its rest, and answers whether it got there.
    bool RideUp(float rest, float height) {
        // The height is checked before each step, so a lift that is already high enough is
        // answered without moving time on.
        for (int step = 0; step < 600; ++step) {
            if (CageHeight() >= rest + height) return true;
            RunSteps(1);
        }
        return false;
    }

    Ref<ElevatorMove> lift;
    Ref<AutoDoor> gate;
    // Read while the fixture is constructed, before a test body can change the mode, so it holds
    // the value to restore.
    GameMode mode = RoomRules::Instance().gameMode;
};

TEST_F(AtticPieces, TheLiftTakesItsRiderToTheTopAndBetweenRunsGlidesHomeOrInHotSeatIsThereAtOnce) {
    RoomRules::Instance().gameMode = GameMode::PARTY;
    for (const bool hotSeat : {false, true}) {
        Build(hotSeat);
        const float rest = CageHeight();
        EXPECT_NEAR(rest, 0, 1e-3f) << "its floor is flush with the floor beside it";
        StartRun();
        Character& rider = AddPlayer({lift->SceneObject().Position2D().x, 0});
        Go();
        // The shaft is 288 / 48 = 6 cells high, so 5.9 means the top, short of a small tolerance.
        ASSERT_TRUE(RideUp(rest, 5.9f)) << hotSeat;
        EXPECT_NEAR(FeetOf(rider).y, CageHeight(), 0.2f) << "carried all the way";
        RunFrames(1);
        const Ref<GameObject> shade = GameObject::Find("Lift/Cage/Shade");
        ASSERT_TRUE(shade);
        EXPECT_NEAR(shade->Position().y, rest, 1e-3f) << "its shade stays on the floor";
        EXPECT_NEAR(shade->Position().x, lift->SceneObject().Position().x, 1e-3f);

        RunSteps(20);
        // If the lift is still 3 up after those steps this returns at once, so the phase change
        // catches it well above the floor.
        ASSERT_TRUE(RideUp(rest, 3)) << "on its way down";
        ToPlacing();
        // The animation has stopped in both modes, and the lift reports no speed even while it
        // glides home.
        EXPECT_FALSE(lift->Animating());
        EXPECT_EQ(lift->GetPhysicsModifier().at(0).magnitude, 0);
        if (hotSeat) {
            RunSteps(1);
            EXPECT_NEAR(CageHeight(), rest, 1e-3f) << "home at once for the next turn";
        } else {
            RunSteps(1);
            EXPECT_GT(CageHeight(), rest + 1) << "it glides";
            RunSteps(70);
            EXPECT_NEAR(CageHeight(), rest, 1e-3f);
        }
        // The next pass looks its pieces up by type, so the old ones must be gone at once for it
        // to find the new lift.
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) DestroyImmediate(piece->SceneObject());
        DestroyImmediate(rider.SceneObject());
    }
}

TEST_F(AtticPieces, InFreePlayTheLiftRidesOnThroughTheChangeToPlay) {
    RoomRules::Instance().gameMode = GameMode::FREEPLAY;
    Build(false);
    const float rest = CageHeight();
    Run();
    ASSERT_TRUE(RideUp(rest, 2));
    // Two cells up leaves four to climb, so the lift can be seen to keep its height through the
    // switch and then go on rising.
    const float height = CageHeight();
    lift->ToPlayMode();
    EXPECT_TRUE(lift->Animating());
    EXPECT_NEAR(CageHeight(), height, 1e-3f);
    RunSteps(5);
    EXPECT_GT(CageHeight(), height);
}

TEST_F(AtticPieces, TheShutGatesSpikesBiteOnlyOnceItHasStayedShutForItsDelay) {
    Build(false);
    gate->interval = 1000;  // it switches when the test says
    const Collider& spikes = *gate->doorHazard;
    // Counts the time until the spikes reach the wanted state, 0 if they are in it already. After
    // 200 steps it answers infinity, which fails both the upper limit and the near comparison
    // below.
    const auto secondsUntil = [&](bool armed) {
        for (int step = 0; step < 200; ++step) {
            if (spikes.IsEnabled() == armed) return step * Time::kStep;
            RunSteps(1);
        }
        return INFINITY;
    };
    Run();
    EXPECT_TRUE(spikes.IsEnabled()) << "a run starts with the gate shut";
    gate->OnTriggered();
    EXPECT_LT(secondsUntil(false), 0.2f) << "disarmed as it lifts";
    // Gives the gate time to lift before it is told to drop.
    RunSteps(40);
    gate->OnTriggered();
    // It drops in 0.15 s, and the spikes wait 0.3 s more.
    EXPECT_NEAR(secondsUntil(true), 0.45f, 0.05f);

    // Lifted again within the delay: the spikes stay harmless.
    gate->OnTriggered();
    RunSteps(40);
    gate->OnTriggered();
    RunSteps(10);
    gate->OnTriggered();
    // The 30 steps matter: the next block shows that a whole drop and its delay fit into as many,
    // so a countdown still running from the short drop would have armed the spikes by now.
    RunSteps(30);
    EXPECT_FALSE(spikes.IsEnabled());

    gate->OnTriggered();
    RunSteps(30);
    ASSERT_TRUE(spikes.IsEnabled());
    // The runner appears 0.6 beside the gate's middle and gets no input, so it is the armed spikes
    // that reach it there.
    Character& runner = AddPlayer({gate->SceneObject().Position2D().x - 0.6f, 0});
    RunSteps(10);
    EXPECT_TRUE(runner.dying);
    EXPECT_EQ(runner.lastDeath, "TrapGate");
}

}  // namespace
}  // namespace tarnwick
