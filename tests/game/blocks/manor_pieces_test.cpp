#include "engine/animation/animator.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/dumb_waiter.h"
#include "game/blocks/key_item.h"
#include "game/blocks/lock_item.h"
#include "game/frame/game_settings.h"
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
        BuildTiledMap(kManorCorner);
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
        waiter = GameObject::FindFirstOfType<DumbWaiter>();
        key = GameObject::FindFirstOfType<KeyItem>();
        bars = GameObject::FindFirstOfType<LockItem>();
    }

    float CabinHeight() const { return waiter->Animator->SceneObject().Position2D().y; }

    Ref<DumbWaiter> waiter;
    Ref<KeyItem> key;
    Ref<LockItem> bars;
};

TEST_F(ManorPieces, TheCabinMakesOneTripAndCarriesItsRiderUpAndBack) {
    ASSERT_TRUE(waiter && waiter->Animator);
    const float rest = CabinHeight();
    StartRun();
    Character& rider = AddPlayer({waiter->SceneObject().Position2D().x, rest + 0.25f});
    Go();
    RunSteps(10);
    const float feet = FeetOf(rider).y;

    waiter->StartMovement();
    RunSteps(3);
    waiter->StartMovement();  // already on its way: nothing more
    float highest = feet;
    for (int step = 0; step < 400 && waiter->MovementActivated; ++step) {
        RunSteps(1);
        highest = std::max(highest, FeetOf(rider).y);
        ASSERT_LT(std::abs(FeetOf(rider).y - (CabinHeight() - rest) - feet), 0.2f) << step;
    }
    EXPECT_FALSE(waiter->MovementActivated);
    EXPECT_NEAR(highest - feet, 4, 0.2f);
    EXPECT_NEAR(CabinHeight(), rest, 1e-3f);
    EXPECT_TRUE(rider.onGround);
}

TEST_F(ManorPieces, AResetReturnsTheCabinAndTheNextRunHandsItsRiderNoSpeed) {
    const float rest = CabinHeight();
    Run();
    waiter->StartMovement();
    RunSteps(90);
    ASSERT_GT(CabinHeight(), rest + 1);
    ToPlacing();
    EXPECT_NEAR(CabinHeight(), rest, 1e-3f);
    EXPECT_EQ(waiter->GetPhysicsModifier().at(0).Magnitude, 0);
    EXPECT_FALSE(waiter->MovementActivated);

    StartRun();
    Character& rider = AddPlayer({waiter->SceneObject().Position2D().x, rest + 0.25f});
    RunSteps(10);
    Go();
    for (int step = 0; step < 10; ++step) {
        RunSteps(1);
        EXPECT_EQ(waiter->GetPhysicsModifier().at(0).Magnitude, 0) << step;
        EXPECT_LT(std::abs(rider.GetComponent<Rigidbody>()->Velocity().y), 1) << step;
    }
}

TEST_F(ManorPieces, TheKeyOpensItsBarsOnlyInARunAndTheNextPhaseShutsThem) {
    GameSettings::GetInstance().gameMode = GameMode::PARTY;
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
    StartRun();
    Go();
    RunSteps(5);
    EXPECT_TRUE(bars->Enabled()) << "nobody touched the key in this run";
}

}  // namespace
}  // namespace tarnwick
