#include "engine/audio/audio.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/falling_ice.h"
#include "game/blocks/wind_area.h"
#include "game/frame/events/match_events.h"
#include "game/frame/game_event_manager.h"
#include "game/frame/layers.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

using FallsPieces = CharacterTest;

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
    runner.Waiting = true;
    WindArea& wind = AddWind({{-3, -40}, {3, 40}});
    wind.blowDirection = {1, 0};
    wind.characterBlowPower = 20;
    RunSteps(10);
    EXPECT_TRUE(wind.affectedCharacters.empty()) << "held at the start line";

    runner.Waiting = false;
    RunSteps(3);
    ASSERT_EQ(wind.affectedCharacters.size(), 1u);
    const float before = FeetOf(runner).x;
    RunSteps(20);
    EXPECT_GT(FeetOf(runner).x, before + 0.3f);

    runner.Waiting = true;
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
    EXPECT_FALSE(rock.collider->IsEnabled());
    RunSteps(10);
    EXPECT_TRUE(rock.collider->IsEnabled());
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    RunFrames(2);
    EXPECT_FALSE(GameObject::FindFirstOfType<FallingIce>());
}

}  // namespace
}  // namespace tarnwick
