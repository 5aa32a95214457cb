/*
 * Tests the hive's swarm through a whole round: whom it picks, when it turns deadly, how long it
 * stays over a body and how it gets home. PutHive makes a hive ready in the play phase, and the
 * tests then let time run and read the hive's state, its hazard and the sounds posted. Shorter
 * tests cover a victim who reaches safety and the limits of the recorded trail.
 */
#include "game/blocks/beehive.h"
#include "engine/audio/audio.h"
#include "engine/net/net_host.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/bee_swarm.h"
#include "game/core/events/match_events.h"
#include "game/net/network_surrogate.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

class Bees : public CharacterTest {
public:
    /// Placed, with the surrogate that the match would give it, in a run.
    Beehive& PutHive(Vec2 at) {
        Beehive& hive = *Instantiate(Templates::Get("Beehive"), WithZ(at)).GetComponent<Beehive>();
        hive.Place(2, false, true);
        // The surrogate is spawned, hung under the hive and linked to it before the play phase is
        // announced, so the hive has it when the run begins.
        GameObject& surrogate = Instantiate(Templates::Get("NetworkSurrogate"));
        NetHost::Spawn(surrogate);
        surrogate.SetParent(hive.SceneObject());
        hive.netSurrogate = surrogate.GetComponent<NetworkSurrogate>();
        RunSteps(2);
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(1);
        hive.SetActive(true);
        return hive;
    }

    static Vec2 Middle(const Beehive& hive) { return hive.bees->SceneObject().Position2D(); }
};

TEST_F(Bees, ARunnerWhoComesNearIsChasedAloneAndStungAndTheSwarmHoversAndGoesHomeOnceARound) {
    AddFloor();
    Beehive& hive = PutHive({0, 3});
    ASSERT_EQ(hive.BeeCount(), 12);
    Character& runner = AddPlayer({-5, 0});
    Character& bystander = AddPlayer({-12, 0});
    // The runner walks from x -5 towards the hive at 0, while the bystander stays at -12, so only
    // the runner comes near.
    Press(runner, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return hive.followedCharacter == Ref<Character>(runner); }, 3));
    Release(runner, InputKey::Right);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Beehive_FollowPlayer_Start"), 1);
    // It will go after that runner, not the nearer bystander.
    runner.PositionCharacter(WithZ(Vec2(-14, kRestHeight)), false);
    bystander.PositionCharacter(WithZ(Vec2(-3, kRestHeight)), false);

    // Twelve bees are out well before the swarm turns deadly, which it still does after its birth time.
    RunSeconds(0.5);
    EXPECT_FALSE(hive.beeHazard->IsEnabled());
    EXPECT_FALSE(hive.beesMoving);
    // This comes on top of the half second already run, so the birth time is passed with 0.5 to
    // spare.
    RunSeconds(hive.birthTime);
    EXPECT_TRUE(hive.beesMoving);
    EXPECT_TRUE(hive.beeHazard->IsEnabled());
    // The bees are seen, and flock round the middle.
    for (int bee = 0; bee < hive.BeeCount(); ++bee) {
        const GameObject& seen = hive.followBees->Child(bee);
        EXPECT_TRUE(seen.GetComponent<SpriteRenderer>()->IsEnabled()) << bee;
        // Walking bees are left out, since only the flying ones have to keep near the swarm's
        // middle.
        if (!hive.Walks(bee)) EXPECT_LT(Distance(seen.Position2D(), Middle(hive)), 3) << bee;
    }

    ASSERT_TRUE(RunUntil([&] { return bool(runner.dying); }, 8));
    EXPECT_FALSE(bystander.dying);
    EXPECT_EQ(runner.lastDeath, "Beehive");
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Beehive_FollowPlayer_Catch"), 1);
    const Vec2 body = runner.SceneObject().Position2D();
    // Over the body for a while, then home.
    RunSeconds(hive.attackDeadBodyTime * 1.5);
    EXPECT_LT(Distance(Middle(hive), body), 1);
    // Since the death, 2.5 times attackDeadBodyTime and 8 seconds have now gone by, which covers
    // both the hovering and the flight back.
    RunSeconds(hive.attackDeadBodyTime + 8);
    EXPECT_FALSE(hive.beesMoving);
    EXPECT_FALSE(hive.beeHazard->IsEnabled());
    EXPECT_LT(Distance(Middle(hive), hive.beeSpawnPoint->Position2D()), 0.01f);

    // Once a round: the bystander can walk right past it.
    bystander.PositionCharacter(WithZ(Vec2(0, 1 + kRestHeight)), false);
    RunSeconds(3);
    EXPECT_FALSE(hive.followedCharacter);
    EXPECT_FALSE(bystander.dying);
    hive.Reset();
    EXPECT_FALSE(hive.beesUnleashed);
    for (int bee = 0; bee < hive.BeeCount(); ++bee) {
        // The last indicatorBeeNum bees walk on the hive and the others are inactive. If that
        // number were 3, bees 0 to 8 of the twelve would be inactive and 9 to 11 would walk.
        EXPECT_EQ(hive.StateOf(bee), bee < hive.BeeCount() - hive.indicatorBeeNum ? Beehive::BeeState::INACTIVE
                                                                                  : Beehive::BeeState::WALKONHIVE);
    }
}

TEST_F(Bees, AVictimWhoReachesSafetyIsDroppedAndTheSwarmChasesNobodyElse) {
    Beehive& hive = PutHive({0, 3});
    // Both stand far from the hive at x 0, so the chase is granted by hand below and does not
    // depend on who is near.
    Character& runner = AddPlayer({20, 0});
    Character& other = AddPlayer({30, 0});
    hive.SetFollowedCharacter(runner);
    // Naming the victim is one step and releasing the bees another; the test makes both calls
    // itself.
    hive.bees->Release(runner);
    RunSeconds(hive.birthTime + 0.2);
    ASSERT_TRUE(hive.beesMoving);
    runner.success = true;
    RunSteps(2);
    EXPECT_FALSE(hive.followedCharacter);
    EXPECT_TRUE(hive.bees->disappearing);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Beehive_FollowPlayer_Stop"), 1);
    hive.SetFollowedCharacter(other);
    EXPECT_FALSE(hive.followedCharacter) << "a second grant in the round changes nothing";
}

TEST_F(Bees, TheTrailNeverReadsBeyondItsBuffer) {
    Beehive& hive = PutHive({0, 3});
    // Five steps more than the trail can hold, so the buffer is full and its oldest entries have
    // been replaced.
    RunSteps(hive.beeHistoryMaxSize + 5);
    const Vec3 oldest = hive.BeePastPosition(hive.beeHistoryMaxSize - 1);
    // An index past the end gives the oldest position and a negative one gives the same as index
    // 0.
    EXPECT_EQ(hive.BeePastPosition(500), oldest);
    EXPECT_EQ(hive.BeePastPosition(-3), hive.BeePastPosition(0));
}

}  // namespace
}  // namespace tarnwick
