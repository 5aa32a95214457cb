/*
 * Checks the moving and falling pieces of a waterfall level: wind, a pool, rocks, a swell, a pit,
 * a drifting log and a surge. Simple pieces are put together by hand or from a one-object map,
 * while the log and the surge share a map and a fixture that places them and can start and end
 * runs. The tests step the physics, then read positions, the count of sounds posted and the
 * balance of respawn holds. Fifty physics steps are one second.
 */
#include "engine/audio/audio.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/falling_ice.h"
#include "game/blocks/moving_level_block.h"
#include "game/blocks/wave_move_v2.h"
#include "game/blocks/wind_area.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/layers.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using FallsPieces = CharacterTest;

// The area is given by its corners in world units. The trigger is added before the wind component,
// so it is already there when that component comes into being.
WindArea& AddWind(const Rect& area) {
    GameObject& root = GameObject::Create("Wind");
    root.SetPosition(area.Center());
    root.SetLayer(layers::kDefault);
    AddBoxTrigger(root, area.Size());
    return root.AddComponent<WindArea>();
}

TEST_F(FallsPieces, WindBlowsWhoeverIsInsideAndLeavingDropsEvenOneWhoWaits) {
    // Wind moves nobody who stands on the ground, so the runner falls through it.
    Character& runner = AddPlayer({0, 30});
    runner.waiting = true;
    // The area reaches from -40 to 40, so a runner falling from 30 stays inside it for the whole
    // test and leaves it when it is moved, not by dropping out.
    WindArea& wind = AddWind({{-3, -40}, {3, 40}});
    wind.blowDirection = {1, 0};
    wind.characterBlowPower = 20;
    RunSteps(10);
    EXPECT_TRUE(wind.affectedCharacters.empty()) << "held at the start line";

    runner.waiting = false;
    RunSteps(3);
    ASSERT_EQ(wind.affectedCharacters.size(), 1u);
    const float before = FeetOf(runner).x;
    RunSteps(20);
    EXPECT_GT(FeetOf(runner).x, before + 0.3f);

    runner.waiting = true;
    // At x 10 the runner is well outside the area, which ends at 3. It is made to wait before it
    // is moved, so the leaving has to be noticed for a runner that the wind would not take in.
    runner.PositionCharacter(Vec3(10, 30, 0));
    RunSteps(5);
    EXPECT_TRUE(wind.affectedCharacters.empty());
}

TEST_F(FallsPieces, AWhirlPullsTowardsItsMiddleFromEitherSide) {
    WindArea& whirl = AddWind({{-6, -40}, {6, 40}});
    whirl.operationMode = WindArea::OperationMode::Blackhole;
    whirl.characterBlowPower = 20;
    GameObject& centre = GameObject::Create("Centre");
    centre.SetPosition(Vec2(0, 0.5f));
    // No blow direction is set here, because in this mode the pull comes from where the centre
    // lies. The two runners start 4 to either side, and each must have drifted more than 0.3
    // inwards, in opposite directions.
    whirl.blackholeCenter = centre;
    Character& left = AddPlayer({-4, 20});
    Character& right = AddPlayer({4, 20});
    RunSteps(30);
    EXPECT_GT(FeetOf(left).x, -3.7f);
    EXPECT_LT(FeetOf(right).x, 3.7f);
}

TEST_F(FallsPieces, ABodyOfManyCollidersSplashesOnceInThePool) {
    // A pool eight wide and two deep, its surface at height 0.
    BuildTiledMap(R"({"type": "map", "width": 20, "height": 10, "tilewidth": 48, "tileheight": 48, "layers": [
        {"type": "objectgroup", "objects": [
          {"id": 1, "type": "PlungePool", "x": 24, "y": 456, "width": 384, "height": 96}]}]})");
    GameObject& crate = GameObject::Create("Crate");
    crate.SetPosition(Vec2(4, 2.5f));
    crate.SetLayer(layers::kDefault);
    crate.AddComponent<Rigidbody>();
    // Three slats 0.3 wide at -0.4, 0 and 0.4 have gaps of 0.1 between them. They are separate
    // colliders under one body and reach the water together, so a splash for each collider would
    // count three.
    for (const float x : {-0.4f, 0.0f, 0.4f}) AddBoxTrigger(crate.AddChild("Slat", {x, 0}), {0.3f, 0.6f});
    RunSteps(60);
    EXPECT_LT(crate.Position2D().y, 0);
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Iceberg_Water_Splash"), 1);
}

TEST_F(FallsPieces, ARockHarmsNobodyAtFirstAndIsGoneAtTheNextPhase) {
    GameObject& root = GameObject::Create("Rock");
    root.SetPosition(Vec2(0, 10));
    root.AddComponent<Rigidbody>();
    auto& rock = root.AddComponent<FallingIce>();
    rock.collider = AddCircleTrigger(root, 0.4f);
    RunSteps(20);
    // After 20 steps, or 0.4 seconds, the rock is still harmless, and after 30, or 0.6 seconds, it
    // is not. The switch must fall between the two.
    EXPECT_FALSE(rock.collider->IsEnabled());
    RunSteps(10);
    EXPECT_TRUE(rock.collider->IsEnabled());
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    // The rock is destroyed in these frames, so the reference to it must not be used after them.
    // The search of the scene is what tells that it is gone.
    RunFrames(2);
    EXPECT_FALSE(GameObject::FindFirstOfType<FallingIce>());
}

TEST_F(FallsPieces, TheSwellRollsDownThePoolAndComesRoundFromItsLeftEdge) {
    BuildTiledMap(R"({"type": "map", "width": 30, "height": 10, "tilewidth": 48, "tileheight": 48,
        "layers": [{"type": "objectgroup", "objects": [{"id": 1, "type": "Swell", "x": 0, "y": 432, "width": 480,
        "height": 48, "properties": [{"name": "speed", "type": "float", "value": 5}]}]}]})");
    const Ref<GameObject> swell = GameObject::Find("Swell/Swell");
    ASSERT_TRUE(swell);
    // The swell starts at its left edge. The map is 480 pixels wide here at 48 to a unit, so the
    // pool is 10 units, and at speed 5 one crossing takes two seconds.
    const float left = swell->Position().x;
    float furthest = left, last = left;
    bool cameRound = false;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        const float x = swell->Position().x;
        furthest = std::max(furthest, x);
        // The swell rolls to the right, so a single frame that takes it more than 5 to the left
        // can only be the jump back. The result is kept with an or, so that later frames do not
        // erase it.
        cameRound |= x < last - 5;
        last = x;
    }
    EXPECT_TRUE(cameRound);
    EXPECT_LT(furthest, left + 10 + 0.2f) << "never further than the right edge and a frame's roll";
    EXPECT_GT(furthest, left + 9.5f);
    EXPECT_GE(last, left - 0.2f) << "back by the pool's width, not beyond its left edge";
}

TEST_F(FallsPieces, WhoeverDropsIntoAPitCriesOutOnceOnTheWayDown) {
    BuildTiledMap(R"({"type": "map", "width": 30, "height": 30, "tilewidth": 48, "tileheight": 48,
        "layers": [{"type": "objectgroup", "objects": [{"id": 1, "type": "Pit", "x": 0, "y": 1296, "width": 1440,
        "height": 144}]}]})");
    Character& faller = AddPlayer({10, 12});
    const std::string cry = "SFX_" + faller.CharacterSFXName() + "_Falling";
    // The loop stops at death or after three seconds, so a pit that failed to kill would fail the
    // next check and not hang the test.
    for (int step = 0; step < 150 && !faller.dying; ++step) RunSteps(1);
    EXPECT_TRUE(faller.dying) << "the pit took it";
    EXPECT_EQ(Audio::TimesPosted(cry), 1);
}

/// A log whose deck lies at height 0 around x 4, drifting four cells to the right and back in four seconds, and a surge
/// eight wide and three high above height 0 at x 14.
constexpr const char* kPoolCorner = R"({"type": "map", "width": 30, "height": 10, "tilewidth": 48, "tileheight": 48,
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "type": "DriftingLog", "x": 216, "y": 468, "point": true, "properties": [
        {"name": "drift", "type": "float", "value": 4}, {"name": "seconds", "type": "float", "value": 4}]},
      {"id": 2, "type": "Surge", "x": 504, "y": 312, "width": 384, "height": 144}]}]})";

class FallsSetPieces : public RiderTest {
public:
    void SetUp() override {
        BuildTiledMap(kPoolCorner);
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
    }
};

TEST_F(FallsSetPieces, ALogCarriesWhoStandsOnItAndSetsOffWithoutAJolt) {
    auto& log = *GameObject::FindFirstOfType<MovingLevelBlock>();
    const float home = log.mover->Position2D().x;
    Run();
    RunSteps(60);
    ToPlacing();
    // The log has been away for 1.2 seconds and must be home within two steps of the new phase.
    // This sudden way back is what the next run must not mistake for speed.
    RunSteps(2);
    EXPECT_NEAR(log.mover->Position2D().x, home, 1e-3f);

    StartRun();
    Character& rider = AddPlayer({home, 0.3f});
    RunSteps(10);
    Go();
    RunSteps(1);
    // Had the jump home been measured as movement, a single unit within a step of 0.02 seconds
    // would already count as a speed of 50.
    EXPECT_LT(log.GetPhysicsModifier().at(0).magnitude, 1) << "the way home is no speed";
    const float offset = FeetOf(rider).x - log.mover->Position2D().x;
    // A hundred steps are two seconds, half of the log's round trip, which takes it to its far end
    // 4 units away. The rider's offset is checked in each step, so slipping and catching up again
    // would not go unnoticed.
    for (int step = 0; step < 100; ++step) {
        RunSteps(1);
        ASSERT_LT(std::abs(FeetOf(rider).x - log.mover->Position2D().x - offset), 0.15f) << step;
    }
    EXPECT_GT(log.mover->Position2D().x, home + 2);
    EXPECT_TRUE(rider.onGround);
}

// Keeps a balance and not a list: a hold adds one and a release takes one away, so 0 means that no
// respawn is held, however many surges have come and gone.
class HoldWatch : public Component, public IGameEventListener {
public:
    int held = 0;
    void Awake() override { GameEventManager::ChangeListener<HoldRespawnEvent>(*this, true); }
    void HandleEvent(GameEvent& e) override { held += e.As<HoldRespawnEvent>()->hold ? 1 : -1; }
};

TEST_F(FallsSetPieces, ARunThatEndsMidSurgeLeavesNoRespawnHeldAndSuddenDeathSurgesOnce) {
    auto& watch = GameObject::Create("Watch").AddComponent<HoldWatch>();
    auto& surge = *GameObject::FindFirstOfType<WaveMoveV2>();
    const auto water = [&] { return GameObject::Find("Surge/Water")->Position2D().y; };
    const float calm = water();
    Run();
    RunSteps(350);  // seven seconds: standing high
    EXPECT_GT(water(), calm + 2);
    EXPECT_EQ(watch.held, 1);
    ToPlacing();
    // Checked straight after the phase changes and before any further step, so the hold has to be
    // released by the end of the run itself and not by the water going down.
    EXPECT_EQ(watch.held, 0);
    RunSteps(5);
    EXPECT_NEAR(water(), calm, 1e-3f);

    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::SUDDENDEATH));
    RunSteps(2);
    Go();
    int rises = 0;
    bool high = false;
    // Thirty seconds leave time for a second surge. A rise counts only when the water passes 2
    // above calm from below: heights of 1, 2.5, 3 and 1 above calm make one rise, because the
    // previous step is remembered.
    for (int step = 0; step < 1500; ++step) {
        RunSteps(1);
        if (!high && water() > calm + 2) ++rises;
        high = water() > calm + 2;
    }
    EXPECT_EQ(rises, 1);
    EXPECT_TRUE(surge.waving);
    EXPECT_EQ(watch.held, 0);
}

}  // namespace
}  // namespace tarnwick
