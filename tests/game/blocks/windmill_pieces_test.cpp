/*
 * Builds a small hilltop map from text and checks its wind, windsocks, turning sails and sack
 * hoist through building and running. Each run takes the next wind from the switcher's list, so
 * the number and order of runs in a test decide which wind blows. The switcher and the wind area
 * are looked up once in SetUp and shared by the wind tests. The sails and the hoist are found by
 * their own tests, which put a rider on them before Go and see that it stays aboard.
 */
#include "engine/animation/animator.h"
#include "engine/map/tiled_map.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/crane_move.h"
#include "game/blocks/ferris_wheel.h"
#include "game/blocks/projectile.h"
#include "game/blocks/projectile_launcher.h"
#include "game/blocks/wind_area.h"
#include "game/blocks/wind_direction_switcher.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

/// Wind over twenty cells square with its middle at (10, 20) and a windsock on either side at the bottom, and sails
/// of radius 5 about (30, 20), whose lower left deck has its top at (26.5, 15.7), and a sack hoist whose sack rests
/// with its top at (36, 29.85) and is wound up three cells.
constexpr const char* kHilltop = R"({"type": "map", "width": 40, "height": 40, "tilewidth": 48, "tileheight": 48,
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "type": "Wind", "x": 0, "y": 480, "width": 960, "height": 960, "properties": [
        {"name": "power", "type": "float", "value": 0.6}, {"name": "socks", "type": "string", "value": "-5,-10 5,-10"}]},
      {"id": 2, "type": "Sails", "x": 1440, "y": 960, "point": true, "properties": [
        {"name": "radius", "type": "float", "value": 5}, {"name": "speed", "type": "float", "value": 14}]},
      {"id": 3, "type": "SackHoist", "x": 1728, "y": 240, "point": true, "properties": [
        {"name": "drop", "type": "float", "value": 5}, {"name": "rise", "type": "float", "value": 3},
        {"name": "seconds", "type": "float", "value": 7}]}]}]})";

class WindmillPieces : public RiderTest {
public:
    // Both pointers are only borrowed: the objects belong to the scene that SetUp builds, and are
    // null if the map gave none.
    WindDirectionSwitcher* switcher = nullptr;
    WindArea* wind = nullptr;

    void SetUp() override {
        // Map pixels turn into cells of 48 with y counted from the bottom: the sails at pixel
        // (1440, 960) stand at x = 30 and y = 40 - 20 = 20. The wind's top edge at pixel 480 lies
        // at y = 30, and its bottom at 10.
        BuildTiledMap(kHilltop);
        // Placed before the steps and the look-up, so the tests start with pieces already in play.
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
        switcher = GameObject::FindFirstOfType<WindDirectionSwitcher>().Get();
        wind = GameObject::FindFirstOfType<WindArea>().Get();
    }

    /// The names of the windsocks' groups that show.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& flag : switcher->goalFlags) {
            if (flag->ActiveSelf()) shown.emplace_back(flag->Name());
        }
        return shown;
    }

    void Phase(GamePhase phase) {
        GameEventManager::SendEvent(StartPhaseEvent(phase));
        // The steps let the pieces act on the event before a test looks at them.
        RunSteps(2);
    }
};

TEST_F(WindmillPieces, EachRunBlowsTheNextWayAndItsSocksShowItWhileTheNextOnesShowForBuilding) {
    ASSERT_TRUE(switcher && wind);
    // Comparing the whole list also proves that no second group shows.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Blowing Left"}) << "before the first run, the first run's wind";
    struct Run {
        GamePhase start;
        Vec2 blowing;
        const char* sock;
        const char* nextSock;
    };
    // It runs on through sudden death and round after round: the sequence is never reset.
    const Run runs[] = {{GamePhase::PLAY, {-1, 0}, "Blowing Left", "Blowing Right"},
                        {GamePhase::PLAY, {1, 0}, "Blowing Right", "Calm"},
                        {GamePhase::SUDDENDEATH, {0, 0}, "Calm", "Blowing Left"},
                        {GamePhase::PLAY, {-1, 0}, "Blowing Left", "Blowing Right"}};
    // Starting a run moves the wind on; going back to building leaves the wind but moves the socks
    // on to the following run. After left, right and calm the fourth run is left again.
    for (const Run& run : runs) {
        Phase(run.start);
        EXPECT_EQ(wind->blowDirection, run.blowing) << run.sock;
        EXPECT_EQ(Shown(), std::vector<std::string>{run.sock});
        Phase(GamePhase::PLACE);
        EXPECT_EQ(wind->blowDirection, run.blowing) << "building changes no wind";
        EXPECT_EQ(Shown(), std::vector<std::string>{run.nextSock});
    }
    // Two socks in each group, one at either spot.
    EXPECT_EQ(switcher->goalFlags.front()->Children().size(), 2u);
}

TEST_F(WindmillPieces, ARunnerDriftsWithTheWindButNotWhileHeldAtTheStartEvenAfterARun) {
    Phase(GamePhase::PLAY);  // blowing to the left
    Character& runner = AddPlayer({10, 28});
    runner.waiting = true;
    // The starting point is read after one step, once the hold has taken effect.
    RunSteps(1);
    const Vec2 start = FeetOf(runner);
    RunSteps(20);
    EXPECT_NEAR(FeetOf(runner).x, start.x, 0.01f) << "held at the start";

    runner.waiting = false;
    RunSteps(20);
    // The same 20 steps, 0.4 seconds, that moved a held runner by less than 0.01 must now carry it
    // more than 0.5 to the left.
    EXPECT_LT(FeetOf(runner).x, start.x - 0.5f);

    // Put back at the start inside the wind, as the next run begins: it never left the area, and is not blown.
    runner.PositionCharacter(WithZ(start, 0));
    // Holding has to stop the wind by itself here, as no fresh entry into the area can do it.
    runner.waiting = true;
    RunSteps(1);
    RunSteps(20);
    EXPECT_NEAR(FeetOf(runner).x, start.x, 0.01f);
}

TEST_F(WindmillPieces, AnArrowBendsWithTheWind) {
    // Each call is a whole round of its own: a new crossbow, a run, the wait for its first arrow
    // and a look at where that arrow is 15 steps later. Timing from the arrow's appearance makes
    // two flights comparable.
    const auto flightOf = [&] {
        auto& bow = PutItem<ProjectileLauncher>("Crossbow", {3, 25});
        Run();
        for (int step = 0; step < 400 && GameObject::FindAllOfType<Projectile>().empty(); ++step) RunSteps(1);
        RunSteps(15);
        const auto arrows = GameObject::FindAllOfType<Projectile>();
        EXPECT_EQ(arrows.size(), 1u);
        // With no arrow the position stays at the origin, so the failed count above is reported
        // without reading an empty list.
        const Vec2 at = arrows.empty() ? Vec2() : arrows.front()->SceneObject().Position2D();
        ToPlacing();
        // The bow is removed in the building phase, so the next flight has one launcher only.
        bow.DestroySelf(true, false, false);
        RunSteps(2);
        return at;
    };
    // Two directions for two runs: the first flight gets still air and the second a wind straight
    // up. The calls below must keep that order.
    switcher->windDirections = {{0, 0, 0}, {0, 1, 0}};
    wind->projectileBlowPower = 6;
    const Vec2 calm = flightOf();
    const Vec2 blown = flightOf();
    EXPECT_GT(blown.y, calm.y + 0.3f) << "it turned up into the wind";
}

TEST_F(WindmillPieces, ARiderOnADeckIsCarriedRoundAndNotFlungAsTheSailsSetOff) {
    auto& sails = *GameObject::FindFirstOfType<FerrisWheel>();
    StartRun();
    // The deck hangs at 45 degrees below left of the hub: 30 - 5 * 0.707 = 26.46. The rider starts
    // 0.1 above its top and drops onto it.
    Character& rider = AddPlayer({26.46f, 15.8f});
    RunSteps(20);
    ASSERT_TRUE(rider.onGround);
    const Vec2 before = FeetOf(rider);
    Go();
    for (int step = 0; step < 120; ++step) {
        RunSteps(1);
        // Checked at each step, so a rider thrown off and landing again would not pass.
        ASSERT_TRUE(rider.onGround) << step;
    }
    // Turning clockwise, the lower left deck swings up and over towards the top.
    EXPECT_GT(FeetOf(rider).y, before.y + 0.5f);
    EXPECT_TRUE(rider.onGround);

    ToPlacing();
    // The next building phase must find the sails in the pose the players know, wherever the run
    // left them.
    EXPECT_NEAR(sails.spinnerNew->LocalRotation(), 0, 1e-3f) << "back in its pose for building";
}

TEST_F(WindmillPieces, TheHoistLiftsWhoStandsOnTheSackAndIsBackAtRestForBuilding) {
    auto& hoist = *GameObject::FindFirstOfType<CraneMove>();
    GameObject& sack = hoist.craneAnimator->SceneObject();
    // Read before the run, as the height that the sack has to come back to.
    const float rest = sack.Position2D().y;
    StartRun();
    Character& rider = AddPlayer({36, 30});
    RunSteps(20);
    ASSERT_TRUE(rider.onGround);
    const float standing = FeetOf(rider).y;
    Go();
    float highest = standing;
    // 260 steps are 5.2 of the hoist's 7 seconds. The highest point is kept because the sack may
    // be on its way down when the loop ends.
    for (int step = 0; step < 260; ++step) {
        RunSteps(1);
        ASSERT_TRUE(rider.onGround) << step;
        highest = std::max(highest, FeetOf(rider).y);
    }
    // The hoist rises three cells, and the feet must rise as much from where they stood.
    EXPECT_NEAR(highest, standing + 3, 0.2f);
    EXPECT_NEAR(FeetOf(rider).x, 36, 0.2f) << "lifted straight up";

    ToPlacing();
    RunSteps(2);
    EXPECT_NEAR(sack.Position2D().y, rest, 1e-3f);
    // At rest the sack must also hand no push to whoever stands on it.
    EXPECT_EQ(hoist.GetPhysicsModifier().at(0).magnitude, 0);
}

}  // namespace
}  // namespace tarnwick
