/*
 * Builds a small fair from an inline map, and in a second fixture loads the real level hosted, to
 * check a roller coaster, a floor of light cells, the light shows and the changing sky. Phase
 * events start and end the runs, and the tests read positions, cell states and animator values in
 * between. A light cell goes from dark to lit during a run, to solid when that run ends, and back
 * to dark when the next one ends. Fifty physics steps are one second.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/dance_lights.h"
#include "game/blocks/dance_party_background_color.h"
#include "game/blocks/light_grid.h"
#include "game/blocks/roller_coaster_train.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "rider_fixture.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

/// A coaster whose track runs level to the right at height 30 from x 5 to 17, turns down and comes back six lower,
/// with three cars 2.3 apart; a block beyond the level stretch at rail height for someone to stand in the train's way;
/// a light floor of ten by four cells from (19.5, 31.5), where the map's grid lines lie; and the fair's three light
/// shows.
constexpr const char* kFair = R"({"type": "map", "width": 40, "height": 40, "tilewidth": 48, "tileheight": 48,
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "type": "Coaster", "x": 240, "y": 480, "polygon": [{"x": 0, "y": 0}, {"x": 192, "y": 0},
        {"x": 384, "y": 0}, {"x": 576, "y": 0}, {"x": 672, "y": 144}, {"x": 576, "y": 288}, {"x": 0, "y": 288},
        {"x": -96, "y": 144}], "properties": [{"name": "cars", "type": "int", "value": 3},
        {"name": "speed", "type": "float", "value": 4}, {"name": "gap", "type": "float", "value": 2.3}]},
      {"id": 2, "type": "Solid", "x": 624, "y": 480, "width": 96, "height": 48},
      {"id": 3, "type": "LightFloor", "x": 960, "y": 192, "width": 480, "height": 192},
      {"id": 4, "type": "DanceLights", "x": 0, "y": 0, "width": 960, "height": 480}]}]})";

class Fairground : public RiderTest {
public:
    RollerCoasterTrain* train = nullptr;
    LightGrid* grid = nullptr;
    DanceLightSystem* shows = nullptr;

    // The pieces are placed and stepped twice before anything is looked up. The pointers kept here
    // own nothing: they point into the scene that the map built.
    void SetUp() override {
        BuildTiledMap(kFair);
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
        train = GameObject::FindFirstOfType<RollerCoasterTrain>().Get();
        grid = GameObject::FindFirstOfType<LightGrid>().Get();
        shows = GameObject::FindFirstOfType<DanceLightSystem>().Get();
    }

    // The order is that of the train from back to front: index 0 is the last car and the final
    // entry is the one that leads.
    std::vector<Vec2> Cars() const {
        std::vector<Vec2> at;
        for (const auto& follower : train->carPositions) at.push_back(follower->SceneObject().Position2D());
        return at;
    }

    // Two steps pass after the event so that what follows from the end of the run has happened
    // before a test looks.
    void EndRun() {
        GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
        RunSteps(2);
    }

    using State = LightCell::State;
    State At(int x, int y) const { return grid->CellAt(x, y)->cellState; }

    /// The cells that are not dark, as (column, row).
    std::vector<std::pair<int, int>> Shining() const {
        std::vector<std::pair<int, int>> shining;
        // Columns come first and rows within them, so an expected list has to be written in that
        // order: (2, 0), (2, 1), then (3, 0). The comparisons depend on it.
        for (int x = 0; x < grid->width; ++x) {
            for (int y = 0; y < grid->height; ++y) {
                if (At(x, y) != State::OFF) shining.emplace_back(x, y);
            }
        }
        return shining;
    }
};

TEST_F(Fairground, TheTrainWaitsEvenlySpacedAtItsStationGoesRoundInARunAndIsBackForBuilding) {
    ASSERT_TRUE(train);
    const std::vector<Vec2> station = Cars();
    ASSERT_EQ(station.size(), 3u);
    const SplinePath& track = *train->carPositions.front()->path;
    for (std::size_t k = 0; k < station.size(); ++k) {
        // Car k waits at 2.3 times k along the track, so at 0, 2.3 and 4.6 units from its start.
        EXPECT_NEAR(Length(station[k] - track.WorldPointAt(2.3f * static_cast<float>(k))), 0, 0.05f) << k;
    }
    EXPECT_NEAR(station[0].y, 30, 0.6f);

    Run();
    RunSteps(50);  // a second at four units a second
    const std::vector<Vec2> out = Cars();
    // Fifty steps of 0.02 seconds at speed 4 make 4 units. The leading car then stands 8.6 along a
    // level stretch of 12, so no car has reached the bend and the whole way shows in x.
    for (std::size_t k = 0; k < out.size(); ++k) EXPECT_NEAR(out[k].x - station[k].x, 4, 0.15f) << k;
    EXPECT_NEAR(out[1].x - out[0].x, 2.3f, 0.05f) << "still evenly spaced";

    ToPlacing();
    RunSteps(2);
    // The cars are compared with where they stood before the run, and the distance must be exactly
    // 0, so that a later run starts from the same place and carries nothing over.
    for (std::size_t k = 0; k < station.size(); ++k) EXPECT_NEAR(Length(Cars()[k] - station[k]), 0, 0.01f) << k;
    EXPECT_EQ(train->mainDistances, 0);
}

TEST_F(Fairground, ARiderIsCarriedAlongAndKeepsTheSpeedWhenJumpingOff) {
    StartRun();
    Character& rider = AddPlayer({7.3f, 31.0f});
    RunSteps(20);
    ASSERT_TRUE(rider.onGround);
    const float before = FeetOf(rider).x;
    Go();
    for (int step = 0; step < 40; ++step) {
        RunSteps(1);
        // Contact is checked in each step, because a rider who bounced off and landed again would
        // still end up in about the right place.
        ASSERT_TRUE(rider.onGround) << step;
    }
    // Forty steps are 0.8 seconds, and at speed 4 that makes 3.2 units.
    EXPECT_NEAR(FeetOf(rider).x - before, 3.2f, 0.3f);

    // Off, with no key held: the train's speed carries the jump on.
    Press(rider, InputKey::Jump);
    RunSteps(3);
    Release(rider, InputKey::Jump);
    // Measured after the three steps of the jump key, so that only the flight counts. Fifteen
    // steps at the train's speed would be 1.2 units, and the bar of 0.9 leaves room for some
    // slowing in the air.
    const float leaving = FeetOf(rider).x;
    RunSteps(15);
    EXPECT_FALSE(rider.onGround);
    EXPECT_GT(FeetOf(rider).x - leaving, 0.9f);
}

TEST_F(Fairground, TheLeadCarRunsDownWhoeverStandsInItsWay) {
    StartRun();
    Character& waiting = AddPlayer({13.5f, 29.6f});
    RunSteps(20);
    // Standing on the block does no harm by itself, so the death that follows can be put down to
    // the train.
    ASSERT_FALSE(waiting.dying);
    Go();
    ASSERT_TRUE(RunUntil([&] { return bool(waiting.dying); }, 3));
    EXPECT_EQ(waiting.lastDeath, "RollerCoaster");
    EXPECT_LT(Cars().back().x, 13.5f) << "met by the bumper, ahead of the car";
}

TEST_F(Fairground, TheFloorLightsTheCellThatARunnerStandsIn) {
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->width, 10);
    EXPECT_EQ(grid->height, 4);
    // Cells are one unit wide and the floor begins at (19.5, 31.5). Column 2 therefore spans 21.5
    // to 22.5 with its middle at 22, and row 0 has its middle at 32.
    EXPECT_NEAR(grid->CellAt(2, 0)->SceneObject().Position2D().x, 22, 1e-4f);
    EXPECT_NEAR(grid->CellAt(2, 0)->SceneObject().Position2D().y, 32, 1e-4f);
    struct Case {
        Vec2 at;
        bool crouching;
        std::vector<std::pair<int, int>> lit;
    };
    // A standing runner counts from half a unit above its origin, a crouching one from the origin; either lights the
    // cells within reach of that point, 0.3 units.
    const Case cases[] = {{{22.0f, 31.6f}, false, {{2, 0}}},         {{22.0f, 31.6f}, true, {{2, 0}}},
                          {{22.0f, 32.6f}, false, {{2, 1}}},         {{22.0f, 32.6f}, true, {{2, 0}, {2, 1}}},
                          {{19.6f, 33.0f}, false, {{0, 1}, {0, 2}}}, {{18.0f, 32.0f}, false, {}}};
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    // At (22, 32.6) a standing runner counts from 33.1, which is 0.4 below row 2 and 0.6 above row
    // 0, so row 1 alone is lit. Crouching counts from 32.6, just 0.1 above the line between rows 0
    // and 1, so both are. At (19.6, 33) the point lies on the line at 33.5 and lights rows 1 and
    // 2, while (18, 32) is 1.5 short of the floor.
    for (const Case& each : cases) {
        grid->LightAround(each.at, each.crouching);
        EXPECT_EQ(Shining(), each.lit) << each.at.x << ", " << each.at.y << (each.crouching ? " crouching" : "");
        // Outside hot seat a reset darkens the floor, so each case starts with no cell lit by the
        // one before.
        GameEventManager::SendEvent(LevelResetEvent());
    }
}

TEST_F(Fairground, EachRunShowsTheNextLightShowAndBuildingWindsItDown) {
    ASSERT_TRUE(shows);
    ASSERT_EQ(shows->danceLightGroups.size(), 3u);
    const auto showing = [&] {
        std::vector<std::string> on;
        for (const auto& group : shows->danceLightGroups) {
            // Names are collected for all active groups, so comparing with a list of one name also
            // proves that the other shows are off.
            if (group->SceneObject().ActiveSelf()) on.push_back(group->SceneObject().Name());
        }
        return on;
    };
    EXPECT_EQ(showing(), std::vector<std::string>{}) << "dark until the first run";
    // Four runs over three shows prove that the order wraps round to the first, and the sudden
    // death among them that it moves the order on like any other run.
    const GamePhase runs[] = {GamePhase::PLAY, GamePhase::PLAY, GamePhase::SUDDENDEATH, GamePhase::PLAY};
    const char* expected[] = {"Bulb Chase", "Searchlights", "Bursts", "Bulb Chase"};
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        GameEventManager::SendEvent(StartPhaseEvent(runs[i]));
        RunSteps(2);
        EXPECT_EQ(showing(), std::vector<std::string>{expected[i]}) << i;
        EXPECT_TRUE(shows->currentDanceLightGroup->animator->GetBool("Enabled"));
        EndRun();
        EXPECT_EQ(showing(), std::vector<std::string>{expected[i]}) << "its lamps stay while it winds down";
        // The show that ran stays active but is no longer enabled. It is switched off when the
        // next run brings its successor, which the next pass of this loop checks.
        EXPECT_FALSE(shows->currentDanceLightGroup->animator->GetBool("Enabled"));
    }
}

TEST_F(Fairground, TheSkyDrawsOneOfItsFourLooksForEachPhaseAndHoldsWhilePaused) {
    const auto sky = GameObject::FindFirstOfType<DancePartyBackgroundColor>();
    ASSERT_TRUE(sky && sky->Animator() && sky->targetSprite);
    ASSERT_EQ(sky->blendTreeStateCount, 4);
    // These equal one divided by 0, 1, 2 and 3 in floating point, where the first gives infinity.
    // The sets are compared exactly, so 1.0f / 3 has to be the very value that the animator is
    // given.
    const std::set<float> looks{INFINITY, 1, 0.5f, 1.0f / 3};
    std::set<float> built, ran;
    Color building;
    // The looks are drawn at random, so it takes many phases to meet all four. With even draws, a
    // given look is missed 24 times running about once in a thousand.
    for (int phase = 0; phase < 24; ++phase) {
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
        EXPECT_FALSE(sky->Animator()->GetBool("RunMode"));
        built.insert(sky->Animator()->GetFloat("BuildBlend"));
        RunSeconds(2);
        // Read after two seconds in the building look, so that the run's colour is compared with a
        // settled one and not with one still changing.
        building = sky->targetSprite->color;
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        EXPECT_TRUE(sky->Animator()->GetBool("RunMode"));
        ran.insert(sky->Animator()->GetFloat("RunBlend"));
        RunSeconds(2);
        EXPECT_NE(sky->targetSprite->color, building) << "a run's look is its own";
    }
    EXPECT_EQ(built, looks);
    EXPECT_EQ(ran, looks);

    GameEventManager::SendEvent(PauseEvent(true, 1));
    EXPECT_EQ(sky->Animator()->speed, 0);
    GameEventManager::SendEvent(PauseEvent(false, 1));
    EXPECT_EQ(sky->Animator()->speed, 1);
}

TEST_F(Fairground, ARunnerFallingThroughTheFloorLightsItsColumnButNotBeforeTheRun) {
    Character& faller = AddPlayer({22, 37});
    RunSteps(60);
    EXPECT_EQ(Shining(), (std::vector<std::pair<int, int>>{})) << "nobody lights it while players build";
    StartRun();
    // The first fall took the runner below the floor, so it is put back above the top row for the
    // fall that counts.
    faller.PositionCharacter(WithZ(Vec2(22, 37.44f)), false);
    RunSteps(60);
    EXPECT_LT(FeetOf(faller).y, 31) << "it fell through";
    // The fall at x 22 stays 0.5 from both sides of column 2, more than the reach of 0.3, so no
    // neighbouring column is lit. Lit cells have no collider yet, which lets the runner pass all
    // four rows.
    EXPECT_EQ(Shining(), (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
}

/// The level itself, hosted, for the host's report of the floor: its cells are whole units from (23, 7).
class FairgroundFloor : public HostedTest {
public:
    LightGrid* grid = nullptr;

    void SetUp() override {
        HostLocally(2);
        EnterLevel("RollerCoaster");
        grid = GameObject::FindFirstOfType<LightGrid>().Get();
        ASSERT_TRUE(grid);
    }

    // This fixture runs whole frames where the other runs physics steps, and the tests read the
    // cells only after them.
    void EndRun() {
        GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
        RunFrames(2);
    }

    using State = LightCell::State;
    State At(int x, int y) const { return grid->CellAt(x, y)->cellState; }

    std::vector<std::pair<int, int>> Shining() const {
        std::vector<std::pair<int, int>> shining;
        for (int x = 0; x < grid->width; ++x) {
            for (int y = 0; y < grid->height; ++y) {
                if (At(x, y) != State::OFF) shining.emplace_back(x, y);
            }
        }
        return shining;
    }
};

TEST_F(FairgroundFloor, ItsCellsStandOnTheLevelsWholeUnits) {
    EXPECT_EQ(grid->width, 10);
    EXPECT_EQ(grid->height, 4);
    EXPECT_EQ(grid->CellAt(0, 0)->SceneObject().Position2D(), Vec2(23, 7));
}

TEST_F(FairgroundFloor, LitCellsStandForOneRunAndAResetClearsThemExceptBetweenHotSeatTurns) {
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    // Column 2 stands at x 25, and a standing runner at 6.6 counts from 7.1, inside row 0, which
    // spans 6.5 to 7.5. By the same count x 27 is column 4 and x 29 is column 6.
    grid->LightAround({25, 6.6f}, false);
    EXPECT_EQ(At(2, 0), State::LIT);
    EXPECT_FALSE(grid->CellAt(2, 0)->boxCollider->IsEnabled()) << "lit is not yet solid";
    // The end of the run is what turns lit cells solid. Until then the collider stays off, so that
    // a runner does not get stuck in the cell it has just lit.
    EndRun();
    EXPECT_EQ(At(2, 0), State::SOLID);
    EXPECT_TRUE(grid->CellAt(2, 0)->boxCollider->IsEnabled());
    const LightCell& solid = *grid->CellAt(2, 0);
    EXPECT_EQ(solid.spriteRenderer->sprite, solid.filledSprites.at(0)) << "it looks solid";
    // The look follows the state: a dark cell shows the first empty sprite, a lit one the second,
    // and a solid one the first filled sprite.
    EXPECT_EQ(grid->CellAt(3, 0)->spriteRenderer->sprite, solid.emptySprites.at(0)) << "its neighbour looks dark";

    // The next run passes through it and lights another: the solid one is not lit again, and goes dark after.
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    grid->LightAround({25, 6.6f}, false);
    grid->LightAround({27, 6.6f}, false);
    EXPECT_EQ(grid->CellAt(4, 0)->spriteRenderer->sprite, solid.emptySprites.at(1)) << "it looks lit";
    EndRun();
    EXPECT_EQ(At(2, 0), State::OFF);
    EXPECT_FALSE(grid->CellAt(2, 0)->boxCollider->IsEnabled());
    EXPECT_EQ(At(4, 0), State::SOLID);

    // Between runs nobody lights anything.
    grid->LightAround({29, 6.6f}, false);
    EXPECT_EQ(At(6, 0), State::OFF);

    // In hot seat each turn of a round resets the level: the floor and what each runner lights are kept.
    GameState::Instance().usingHotSeat = true;
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    grid->LightAround({29, 6.6f}, false);
    // Column 4 is solid from the run before and column 6 was lit in this turn. The reset must keep
    // both, or the next player at the keyboard would meet another floor than the last one did.
    GameEventManager::SendEvent(LevelResetEvent());
    EXPECT_EQ(At(4, 0), State::SOLID);
    EXPECT_EQ(At(6, 0), State::LIT);
    EndRun();
    // The flag belongs to the shared game state and has to be off before the next reset, which
    // would otherwise keep the floor again.
    GameState::Instance().usingHotSeat = false;

    // Any other reset clears the floor at once, and the next report starts from nothing.
    EXPECT_EQ(At(6, 0), State::SOLID);
    GameEventManager::SendEvent(LevelResetEvent());
    EXPECT_EQ(Shining(), (std::vector<std::pair<int, int>>{}));
    // A run in which nobody lights anything shows that the reset also forgot which cells were lit,
    // and did not merely darken them.
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    EndRun();
    EXPECT_EQ(Shining(), (std::vector<std::pair<int, int>>{}));
}

}  // namespace
}  // namespace tarnwick
