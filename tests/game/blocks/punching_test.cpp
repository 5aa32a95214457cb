/*
 * Sets off the boxing glove and checks who dies, where they land and how often it punches.
 * PutBlock brings a block into the PLAY phase and makes it active; the tests then press its plate
 * with a character, a message from another machine or a projectile's touch, or call the hazard's
 * Hit directly. The count of posted sounds tells one punch from two.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/blocks/punching_block.h"
#include "game/blocks/punching_block_hazard.h"
#include "game/blocks/punching_block_trigger.h"
#include "game/core/events/match_events.h"
#include "game/net/messages.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

class Punching : public CharacterTest {
public:
    /// Placed on the floor at `x`, in a run.
    PunchingBlock& PutBlock(float x) {
        auto& block = *Instantiate(Templates::Get("PunchingBlock"), WithZ(Vec2(x, 0.5f))).GetComponent<PunchingBlock>();
        block.Place(2, false, true);
        RunSteps(2);
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(1);
        // Has to come before any press that should count: a block that is not active ignores them.
        block.SetActive(true);
        return block;
    }
};

TEST_F(Punching, AStepOnThePlatePunchesAndTheVictimDiesAndLandsShortOfTheNextWall) {
    AddFloor();
    AddBlock({{4.5f, 0}, {5.5f, 6}});
    PunchingBlock& block = PutBlock(0);
    Character& victim = AddPlayer({1.4f, 0});
    Character& stepper = AddPlayer({-2, 0});
    // The stepper stands on top of the block, at height 1, while the victim stands beside it in
    // the glove's way.
    stepper.PositionCharacter(WithZ(Vec2(0, 1 + kRestHeight)), false);
    ASSERT_TRUE(RunUntil([&] { return block.punching; }, 1));
    // The mask names the plates that were pressed; the lowest bit is triggers[0].
    EXPECT_EQ(block.GetHitTriggerMask(), 1);
    ASSERT_TRUE(RunUntil([&] { return bool(victim.dying); }, 1));
    EXPECT_FALSE(stepper.dying);
    EXPECT_EQ(victim.lastDeath, "PunchingBlock");
    EXPECT_NEAR(victim.SceneObject().Position().x, 4.5f - block.hazard->characterThickness, 0.05f);
    // The throw points along (1, 0.5) scaled to length one, so its x part is about 0.894 of the
    // strength.
    EXPECT_EQ(victim.deathPauseVel.x, block.hazard->strength * Normalized(Vec2(1, 0.5f)).x);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Boxing_Glove_PlayerHit"), 1) << "once a punch, whatever touches";

    // The glove goes back, and punches again for the next step on the plate.
    ASSERT_TRUE(RunUntil([&] { return !block.punching; }, 2));
    EXPECT_FALSE(block.pusherCollider->IsEnabled());
    stepper.PositionCharacter(WithZ(Vec2(-2, kRestHeight)), false);
    RunSteps(3);
    stepper.PositionCharacter(WithZ(Vec2(0, 1 + kRestHeight)), false);
    EXPECT_TRUE(RunUntil([&] { return block.punching; }, 1));
}

TEST_F(Punching, TheGloveMeasuresFromItselfToTheWallAndOnlyPushesABody) {
    struct Case {
        const char* what;
        std::optional<float> wall;  // the left side of a wall
        bool dying;
        float landsFromGlove;
    };
    AddFloor();
    PunchingBlock& block = PutBlock(0);
    PunchingBlockHazard& hazard = *block.hazard;
    const float glove = hazard.SceneObject().Position().x;
    const float thickness = hazard.characterThickness;
    // Distances count from the glove, not the block. A wall at 3 stops the victim one thickness
    // short of it, and without a wall it is moved the full teleportDist. One already dying stays
    // at 1.4 even though the wall is there.
    for (const Case& each :
         {Case{"a wall", 3, false, 3 - glove - thickness}, Case{"no wall", std::nullopt, false, hazard.teleportDist},
          Case{"a body", 3, true, 1.4f - glove}}) {
        SCOPED_TRACE(each.what);
        Ref<GameObject> wall;
        if (each.wall) wall = AddBlock({{*each.wall, 0}, {*each.wall + 1, 6}});
        RunSteps(1);
        Character& victim = AddPlayer({1.4f, 0});
        if (each.dying) victim.KillCharacter("World", false, 0);
        hazard.Hit(victim);
        EXPECT_NEAR(victim.SceneObject().Position().x - glove, each.landsFromGlove, 0.01f);
        EXPECT_TRUE(victim.dying);
        // Victim and wall must be gone before the next case, or its measurement could meet the old
        // wall.
        Destroy(victim.SceneObject());
        if (wall) Destroy(*wall);
        RunFrames(1);
        block.Reset();
    }
}

TEST_F(Punching, OtherMachinesPunchOnlyWhileActiveAndAShotDuringAPunchRepeatsItOnlyWithinItsGrace) {
    PunchingBlock& block = PutBlock(0);
    PunchingBlockTrigger& plate = *block.triggers[0];
    block.SetActive(false);
    block.ProcessTriggerMessage(MsgPunchingBlockTriggered{.blockID = block.id, .hitTriggerMask = 1});
    RunSteps(2);
    EXPECT_FALSE(block.punching);
    EXPECT_FALSE(plate.animatorOn);

    block.SetActive(true);
    block.ProcessTriggerMessage(MsgPunchingBlockTriggered{.blockID = block.id, .hitTriggerMask = 1});
    EXPECT_TRUE(block.punching);
    RunSteps(1);
    EXPECT_TRUE(plate.animatorOn) << "the plate shows the others' press for a moment";
    RunSeconds(0.2);
    EXPECT_FALSE(plate.animatorOn);

    // A shot on the plate late in a punch makes it punch again as soon as it is over; one too early expires first.
    const auto punches = [] { return Audio::TimesPosted("SFX_Pieces_Boxing_Glove_Punch"); };
    // Both cases are judged 0.8 s after the punch began. A shot at 0.5 s still has grace left when
    // the punch ends; one at 0.1 s has run out by then.
    for (const auto& [late, again] : {std::pair{0.5, true}, {0.1, false}}) {
        ASSERT_TRUE(RunUntil([&] { return !block.punching; }, 2));
        block.Punch(false);
        // Read after the first punch has started, so that only a repeat adds to it.
        const int before = punches();
        RunSeconds(late);
        block.OnProjectileTouchedTrigger(plate);
        EXPECT_FLOAT_EQ(block.projectileGraceTimer, PunchingBlock::projectileGraceTime);
        RunSeconds(0.8 - late);
        EXPECT_EQ(punches() - before, again ? 1 : 0) << late;
        EXPECT_EQ(block.punching, again) << late;
        // Zero either way: used up by the repeat or simply expired.
        EXPECT_EQ(block.projectileGraceTimer, 0);
    }
}

}  // namespace
}  // namespace tarnwick
