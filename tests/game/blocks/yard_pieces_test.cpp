/*
 * Runs the moving pieces of the playground's yard, among them the train, boats, pistons, vats,
 * wave and spawners, through runs, resets and building. SetUp lays down the set pieces, The finds
 * the one a test needs, and StandOn puts a rider on top of it. Carriers are judged by the velocity
 * they report and by how far their riders travel with them. Run and ToPlacing switch between a run
 * and building, which is where sounds start and stop and pieces go home. Physics steps last 0.02
 * seconds, so 50 make a second.
 */
#include "content/levels/playground.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/blocks/ice_spawner.h"
#include "game/blocks/iceberg_move.h"
#include "game/blocks/metal_plant_mover.h"
#include "game/blocks/metro_train.h"
#include "game/blocks/scrap_spawner.h"
#include "game/blocks/surfboard.h"
#include "game/blocks/vat_move.h"
#include "game/blocks/wave_move.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

/// The yard of the test level, with its set pieces laid down as the match lays them.
class YardPieces : public RiderTest {
public:
    void SetUp() override {
        // The scene must be entered first, since the set pieces to be placed come with it.
        EnterPlayground(kPlaygroundYardScene);
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) {
            if (piece->isSetPiece) piece->Place(0);
        }
        RunSteps(2);
    }

    template <class T>
    static T& The() {
        const Ref<T> piece = GameObject::FindFirstOfType<T>();
        // Throws so that a piece missing from the yard ends the test with a message, where
        // returning the reference would mean using a null one.
        if (!piece) throw std::runtime_error("missing from the yard");
        return *piece;
    }

    /// Puts a character on top of `solid`'s boxes, at their middle, and lets it settle.
    Character& StandOn(GameObject& solid) {
        // Inactive colliders are included because some carriers, such as the train, have their
        // boxes off outside a run.
        Rect top = solid.GetComponentInChildren<Collider>(Search::IncludeInactive)->Bounds();
        // The character starts 0.05 above the top and has ten steps, 0.2 seconds, to settle before
        // a test measures from it.
        Character& rider = AddPlayer({top.Center().x, top.max.y + 0.05f});
        RunSteps(10);
        return rider;
    }
};

TEST_F(YardPieces, TheTrainHasBoxesOnlyWhileItRunsAndStandsThreeSecondsAfterANewAttempt) {
    auto& train = The<MetroTrainMove>();
    const auto boxes = [&] {
        int on = 0;
        // Adds one for each box whose object is active, so the sum can be compared with the number
        // of colliders.
        for (const auto& collider : train.colliders) on += collider->SceneObject().ActiveInHierarchy();
        return on;
    };
    // With no colliders at all, the count below would be 0 whatever the train did.
    ASSERT_FALSE(train.colliders.empty());
    EXPECT_EQ(boxes(), 0);
    Run();
    EXPECT_EQ(boxes(), static_cast<int>(train.colliders.size()));
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Metro_Train_Start"), 1);
    RunSteps(100);
    EXPECT_GT(train.Velocity().x, 1);

    GameEventManager::SendEvent(LevelResetEvent());
    RunSteps(5);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(train.Velocity(), Vec2(0, 0));
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Metro_Train_Stop"), 1);
    // With the five steps before it this makes 105 steps, 2.1 seconds since the reset, so the
    // train must still be away. Sixty more make 3.3 seconds, past the three it waits.
    RunSteps(100);
    EXPECT_EQ(boxes(), 0) << "two seconds after the reset";
    RunSteps(60);
    EXPECT_GT(boxes(), 0);
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Metro_Train_Start"), 2);
}

TEST_F(YardPieces, ARiderIsCarriedByTheTrainAndKeepsItsSpeedOffTheWagon) {
    auto& train = The<MetroTrainMove>();
    StartRun();
    // The second wagon is used for its position as well: the rider must stay near this very car
    // and not slide back along the train.
    GameObject& roof = *train.metroTrainAnimator->SceneObject().FindChild("Car 2");
    Character& rider = StandOn(roof);
    Go();
    const float start = FeetOf(rider).x;
    RunSteps(1);
    // A start that handed over its speed as a jump would show in the very first step.
    EXPECT_LT(std::abs(FeetOf(rider).x - start), 0.05f) << "nobody is flung when the train sets off";
    RunSteps(100);
    const float carried = FeetOf(rider).x - start;
    EXPECT_GT(carried, 3);
    EXPECT_LT(std::abs(FeetOf(rider).x - roof.Position2D().x), 1.8f) << "still on the wagon it boarded";

    // Off the wagon, in the air, the train's speed goes on with it.
    const float speed = train.Velocity().x;
    ASSERT_GT(speed, 2);
    Press(rider, InputKey::Jump);
    RunSteps(3);
    Release(rider, InputKey::Jump);
    const float left = FeetOf(rider).x;
    RunSteps(10);
    // Ten steps are 0.2 seconds, and half of the full distance is asked for: at a speed of 4 that
    // is 4 * 0.2 * 0.5 = 0.4.
    EXPECT_GT(FeetOf(rider).x - left, speed * 0.2f * 0.5f);
}

TEST_F(YardPieces, TheBoatsCarryTheirRidersFromARestfulStartAndStopAtTheReset) {
    const std::vector<std::pair<TravellingCarrier*, std::string>> boats{
        {&The<IcebergMove>(), "SFX_Level_Iceberg_Boat_Start"},
        {&The<VolcanoRockMove>(), "SFX_Level_Iceberg_Boat_Start"}};
    for (const auto& [boat, sound] : boats) {
        SCOPED_TRACE(boat->SceneObject().Name());
        GameObject& hull = *boat->SceneObject().FindChild("Hull");
        // Taken before the run, so it serves both to measure the trip and to check the return.
        const Vec2 home = hull.Position2D();
        StartRun();
        Character& rider = StandOn(hull);
        const float start = FeetOf(rider).x;
        Go();
        RunSteps(1);
        // A boat that set off at full speed would throw its rider, so its first reported velocity
        // must be small.
        EXPECT_LT(Length(boat->Velocity()), 1) << "the first step hands no jump";
        RunSteps(150);
        EXPECT_GT(hull.Position2D().x, home.x + 1);
        // Rider and hull are compared by how far each has moved, so it does not matter where on
        // the deck the rider stood.
        EXPECT_NEAR(FeetOf(rider).x - start, hull.Position2D().x - home.x, 0.3f);
        ToPlacing();
        EXPECT_EQ(boat->Velocity(), Vec2(0, 0));
        EXPECT_LT(Distance(hull.Position2D(), home), 0.01f);
        // Takes the first rider out of play before the second boat gets its own.
        rider.SceneObject().SetActive(false);
    }
    // Both boats set off in each of the two runs, and stopped at its end.
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Iceberg_Boat_Start"), 4);
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Iceberg_Boat_Stop"), 4);
}

TEST_F(YardPieces, TheBoatsBladesTurnAtTheirOwnPaceAndStopWithThePause) {
    auto& boat = The<IcebergMove>();
    ASSERT_TRUE(boat.bladeAnimator);
    GameObject& blade = boat.bladeAnimator->SceneObject();
    RunSteps(5);
    EXPECT_FLOAT_EQ(boat.bladeAnimator->GetFloat("Speed"), boat.bladeSpeed);
    const float before = blade.Rotation();
    RunSteps(5);
    EXPECT_NE(blade.Rotation(), before);
    GameEventManager::SendEvent(PauseEvent(true, 1));
    // Read right after the pause is sent, with no step in between, so equality afterwards means
    // that the blades did not turn at all.
    const float paused = blade.Rotation();
    RunSteps(5);
    EXPECT_EQ(blade.Rotation(), paused);
}

TEST_F(YardPieces, ThePistonsStandSpreadOverTheirRoundAndSetOffHalfASecondIntoARun) {
    auto& plant = The<MetalPlantMover>();
    ASSERT_EQ(plant.movingBlockAnimators.size(), 4u);
    const auto heights = [&] {
        std::vector<float> at;
        for (const auto& piston : plant.movingBlockAnimators) at.push_back(piston->SceneObject().Position().y);
        return at;
    };
    for (std::size_t k = 0; k < 4; ++k) {
        // The four start 0, 0.25, 0.5 and 0.75 of a round in. The up and down halves mirror each
        // other, which is why the second and fourth stand level.
        EXPECT_FLOAT_EQ(plant.movingBlockAnimators[k]->GetFloat("Offset"), static_cast<float>(k) * 0.25f);
    }
    const std::vector<float> placing = heights();
    EXPECT_NE(placing[0], placing[1]);
    EXPECT_FLOAT_EQ(placing[1], placing[3]) << "a quarter and three quarters of the way round are at one height";
    RunSteps(50);
    EXPECT_EQ(heights(), placing) << "still while players build";

    Run();
    // 20 steps are 0.4 seconds, still inside the wait; 20 more bring it to 0.8, when they must
    // have moved.
    RunSteps(20);
    EXPECT_EQ(heights(), placing) << "within the first half second";
    RunSteps(20);
    EXPECT_NE(heights(), placing);
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Metal_Plant_Start"), 1);

    ToPlacing();
    RunSteps(2);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(heights()[k], placing[k], 0.01f);
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Metal_Plant_Stop"), 1);

    // A run that ends within its first half second never sets them off.
    Run();
    RunSteps(10);
    ToPlacing();
    // 40 steps are 0.8 seconds, longer than the half-second wait, so a start left pending by the
    // short run would show here.
    RunSteps(40);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(heights()[k], placing[k], 0.01f);
}

TEST_F(YardPieces, TheRisingVatStopsJustAboveItsLimitAndTheBobbingOneTurnsAtBoth) {
    auto& rising = The<VatMove>();
    auto& bobbing = The<VatMoveUpDown>();
    // The extremes start far outside any real height, so the first frame replaces both.
    float low = 1e9f, high = -1e9f;
    // Frames of uneven length, long after short, as a loaded machine gives them.
    for (int frame = 0; frame < 900; ++frame) {
        // One frame in three lasts 0.05 seconds and the others 0.004, so 900 frames cover 300 *
        // 0.05 + 600 * 0.004 = 17.4 seconds.
        RunFrames(1, frame % 3 == 0 ? 0.05 : 0.004);
        const float y = bobbing.SceneObject().Position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GT(rising.SceneObject().Position().y, rising.upperLimit);
    // The vat may pass its limit by part of a frame's travel but must then stay there, even when
    // that frame was a long one.
    EXPECT_LT(rising.SceneObject().Position().y, rising.upperLimit + 0.1f);
    EXPECT_NEAR(low, bobbing.lowerLimit, 0.1f);
    EXPECT_NEAR(high, bobbing.upperLimit, 0.1f);
    // Still going between them, not held at either.
    const float now = bobbing.SceneObject().Position().y;
    RunFrames(30);
    EXPECT_GT(std::abs(bobbing.SceneObject().Position().y - now), 0.2f);
}

TEST_F(YardPieces, TheWaveWaitsOnceThenPicksUpTheBoardAndComesRoundWithoutAJump) {
    auto& wave = The<WaveMove>();
    auto& board = The<Surfboard>();
    const Vec2 waveHome = wave.SceneObject().Position2D(), boardHome = board.SceneObject().Position2D();
    Run();
    // 140 steps are 2.8 seconds, just short of the wait of three. After 150 more the wave has been
    // moving for about as long again and has reached the board.
    RunSteps(140);
    EXPECT_EQ(wave.SceneObject().Position2D(), waveHome) << "within the first three seconds";
    RunSteps(150);
    EXPECT_GT(wave.SceneObject().Position2D().x, waveHome.x + 4);
    EXPECT_TRUE(board.moving);
    EXPECT_GT(board.SceneObject().Position2D().x, boardHome.x + 1);

    // Round again from the far end: the speed it hands riders never jumps.
    float fastest = 0;
    for (int step = 0; step < 300; ++step) {
        RunSteps(1);
        // Coming round moves the wave back a long way at once. If that showed up as velocity,
        // riders would be hurled, so the greatest speed may exceed moveSpeed by no more than one
        // percent.
        fastest = std::max(fastest, Length(wave.Velocity()));
    }
    EXPECT_LT(wave.SceneObject().Position2D().x, waveHome.x + 20) << "it came round";
    EXPECT_LT(fastest, wave.moveSpeed * 1.01f);

    ToPlacing();
    EXPECT_EQ(wave.SceneObject().Position2D(), waveHome);
    EXPECT_EQ(board.SceneObject().Position2D(), boardHome);
    EXPECT_FALSE(board.moving);
    EXPECT_EQ(wave.Velocity(), Vec2(0, 0));

    // Only the first run waited.
    Run();
    // 20 steps are 0.4 seconds, far less than three, so any movement by now means that the second
    // run did not wait.
    RunSteps(20);
    EXPECT_GT(wave.SceneObject().Position2D().x, waveHome.x + 1);
}

TEST_F(YardPieces, EachSimpleSpawnerDropsTwoHundredAndNoMore) {
    auto& ice = The<IceSpawner>();
    auto& scrap = The<ScrapSpawner>();
    // Without a delay the whole supply falls within the 600 frames, and the 20 after them show
    // that the count stops there.
    ice.timeDelay = scrap.timeDelay = 0;
    RunFrames(600);
    EXPECT_EQ(ice.dropped, IceSpawner::kDrops);
    EXPECT_EQ(scrap.dropped, ScrapSpawner::kDrops);
    RunFrames(20);
    EXPECT_EQ(ice.dropped, IceSpawner::kDrops);
}

TEST_F(YardPieces, IceBreaksOnWhatItMeetsAndScrapIsGoneAtItsKiller) {
    RunFrames(60 * 8);
    EXPECT_GT(Audio::TimesPosted("SFX_Level_Yard_Ice_Break"), 0);
    EXPECT_LT(GameObject::FindAllOfType<IceFall>().size(), 4u) << "broken, not piling up";
    EXPECT_GT(The<ScrapSpawner>().dropped, 2);
    // More than two pieces have been dropped and fewer than three are left, so at least one is
    // gone.
    EXPECT_LT(GameObject::FindAllOfType<ScrapDropper>().size(), 3u);
    // Every sound posted during these frames must have a sound behind its name.
    EXPECT_TRUE(Audio::EventsWithoutSound().empty());
}

}  // namespace
}  // namespace tarnwick
