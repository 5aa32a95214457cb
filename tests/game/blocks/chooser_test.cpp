/*
 * Sets a black hole and a punching plant among runners at chosen distances and checks whom each
 * one picks, what it does to them and how it returns to rest. Put brings a trap into a running
 * round first; the runners are added after that, and physics steps let the trap notice them.
 * Sounds posted, the recorded cause of death and a saved statistic show that a victim is counted
 * once.
 */
#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/blackhole.h"
#include "game/blocks/punching_plant.h"
#include "game/core/events/match_events.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "support/character_fixture.h"

// Traps that choose their own victims: the black hole and the punching plant.

namespace tarnwick {
namespace {

class Choosers : public CharacterTest {
public:
    template <class Trap>
    Trap& Put(const char* name, Vec2 at) {
        // The template must carry a Trap component, since the result is dereferenced unchecked.
        // The order follows a match: place the piece, let it settle, announce the PLAY phase, and
        // only then switch it on.
        Trap& trap = *Instantiate(Templates::Get(name), WithZ(at)).GetComponent<Trap>();
        trap.Place(2, false, true);
        RunSteps(2);
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(1);
        trap.SetActive(true);
        return trap;
    }
};

TEST_F(Choosers, ABlackHolePullsARunnerInAndSwallowsItUntilItIsSwitchedOff) {
    AddFloor();
    Blackhole& hole = Put<Blackhole>("Blackhole", {0, 1});
    Character& runner = AddPlayer({-3, 0});
    Character& faraway = AddPlayer({-12, 0});
    // Kept by value before the hole shrinks the runner, to compare with its scale after the
    // release.
    const Vec3 size = runner.SceneObject().LocalScale();
    RunSeconds(0.5);
    EXPECT_GT(runner.SceneObject().Position().x, -3 + 0.05f) << "pulled, with no key pressed";
    EXPECT_EQ(faraway.SceneObject().Position().x, -12);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Black_Hole_Suck"), 1);

    Press(runner, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return runner.inBlackHole; }, 3));
    EXPECT_TRUE(runner.dying);
    // The shrinking takes shrinkTime; the extra 0.2 seconds lets it finish before scale and
    // position are measured.
    RunSeconds(hole.shrinkTime + 0.2);
    EXPECT_LT(runner.SceneObject().LocalScale().x, 0.01f);
    EXPECT_LT(Distance(runner.SceneObject().Position2D(), hole.SceneObject().Position2D()), 0.01f);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Black_Hole"), 1) << "swallowed once";
    EXPECT_EQ(runner.lastDeath, "Blackhole");
    EXPECT_EQ(StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatCount>("DeathsByBlackHole").count, 1);

    hole.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(runner.inBlackHole);
    EXPECT_EQ(runner.SceneObject().LocalScale(), size);
}

TEST_F(Choosers, APlantPunchesEveryoneOnTheSideItTurnedToAndSeesNobodyBehindACrate) {
    AddFloor();
    PunchingPlant& plant = Put<PunchingPlant>("PunchingPlant", {0, 1});
    // The wall spans x from -2.5 to -1.5, between the plant at 0 and the runner at -3, so it
    // blocks the line of sight.
    AddBlock({{-2.5f, 0}, {-1.5f, 3}});  // a wall on the left
    Character& hidden = AddPlayer({-3, 0});
    RunSteps(2);
    EXPECT_FALSE(plant.afraid);
    Character& first = AddPlayer({2.5f, 0});
    RunSteps(2);
    ASSERT_TRUE(plant.afraid);
    EXPECT_FALSE(plant.mirrored);
    EXPECT_EQ(plant.punchTargets, std::vector{Ref<Character>(first)});
    Character& second = AddPlayer({1.5f, 0});
    RunSteps(2);
    EXPECT_EQ(plant.punchTargets.size(), 2u) << "a newcomer on the same side";
    // The plant winds up for fearTime before it punches, and the half second is slack. One punch
    // takes all its targets, so the second runner is dying no more than a step after the first.
    ASSERT_TRUE(RunUntil([&] { return bool(first.dying); }, plant.fearTime + 0.5));
    RunSteps(1);
    EXPECT_TRUE(second.dying);
    EXPECT_FALSE(hidden.dying);
    EXPECT_GT(first.chrRigidBody->Velocity().x, 0) << "thrown away from the plant";
    EXPECT_EQ(first.lastDeath, "PunchingPlant");
    ASSERT_TRUE(RunUntil([&] { return !plant.afraid; }, 1));
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_PunchingPlant_Punch"), 1);
}

TEST_F(Choosers, APlantCaughtInItsWindUpStartsTheNextRunCalm) {
    AddFloor();
    PunchingPlant& plant = Put<PunchingPlant>("PunchingPlant", {0, 1});
    Character& runner = AddPlayer({-2, 0});
    RunSteps(2);
    ASSERT_TRUE(plant.afraid);
    EXPECT_TRUE(plant.mirrored);
    plant.SetActive(false);
    plant.Reset();
    // With the runner moved far away, a punch during the wait could come only from a wind-up that
    // survived the reset.
    runner.PositionCharacter(WithZ(Vec2(-20, kRestHeight)), false);
    RunSeconds(plant.fearTime + 1);
    EXPECT_FALSE(plant.afraid);
    EXPECT_TRUE(plant.punchTargets.empty());
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_PunchingPlant_Punch"), 0);
    // The runner on the left had turned the plant; the reset must turn it back as well.
    EXPECT_FALSE(plant.mirrored);
}

}  // namespace
}  // namespace tarnwick
