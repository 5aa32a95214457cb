/*
 * Tests two blocks that give way under a runner: a slab that cracks by stages and then falls, and
 * a trap door that opens after a delay and shuts again for the next round. Damage reaches the slab
 * through hard landings, direct hits, projectiles, bombs or a starting level, and the game mode
 * decides whether it lasts from round to round. HasSolid tells whether a piece can still be stood
 * on, and DropOnto makes a landing of a given height. The last test covers the buttons that set
 * the damage shown on a slab's picture.
 */
#include "content/items/item_table.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/collapsing_block.h"
#include "game/blocks/crumbling_block.h"
#include "game/blocks/pickable_block.h"
#include "game/rules/room_rules.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using GivingWay = RiderTest;

// Disabled colliders and triggers do not hold anyone up, so a piece whose remaining colliders are
// all of that kind counts as open.
bool HasSolid(const Placeable& piece) {
    for (const auto& collider : piece.GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger()) return true;
    }
    return false;
}

/// Drops a runner onto the slab from a height, and lets it land.
void DropOnto(RiderTest& test, Character& c, Vec2 slab, float height) {
    // The 0.5 is half the slab's thickness: for a slab centred at y 0.5 the top is at 1, and a
    // height of 4 puts the runner's feet at 5.
    c.PositionCharacter({slab.x, slab.y + 0.5f + RiderTest::kRestHeight + height, 0}, false);
    test.RunSteps(60);
}

TEST_F(GivingWay, HardLandingsCrackTheSlabStageByStageAndTheLastDropsIt) {
    RoomRules::Instance().gameMode = GameMode::PARTY;
    auto& slab = PutItem<CrumblingBlock>("CrumblingBlock", {0, 0.5f});
    StartRun();
    Character& c = AddPlayer({-4, 1});
    Go();
    // Walking on does nothing; falling from a height cracks it.
    c.PositionCharacter({-1.6f, 1 + kRestHeight, 0}, false);
    Press(c, InputKey::Right);
    RunSteps(30);
    Release(c, InputKey::Right);
    RunSteps(10);
    // The runner is set down exactly on the top and walks, so contact alone must not count as a
    // hit.
    EXPECT_EQ(slab.damageLevel, 0);
    for (int level = 1; level <= 2; ++level) {
        DropOnto(*this, c, {0, 0.5f}, 4);
        EXPECT_EQ(slab.damageLevel, level);
        EXPECT_EQ(slab.mainArtSprite->sprite, slab.artReference.ForLevel(level));
        EXPECT_FALSE(slab.Falling());
    }
    // Two landings have cracked the slab without dropping it; the third reaches the destroyed
    // level and starts the fall.
    DropOnto(*this, c, {0, 0.5f}, 4);
    EXPECT_EQ(slab.damageLevel, slab.destroyedDamageLevel);
    EXPECT_TRUE(slab.Falling());
    RunSteps(30);
    EXPECT_FALSE(HasSolid(slab));
    EXPECT_LT(slab.SceneObject().Position2D().y, 0);
    EXPECT_TRUE(slab.markedForDestruction) << "one from the box does not come back";
}

TEST_F(GivingWay, OneHitCountsOnceWithinTheDelayAndABombBringsItDownEvenWhileTheyBuild) {
    auto& slab = PutItem<CrumblingBlock>("CrumblingBlock", {0, 0.5f});
    Run();
    slab.BlockHit();
    slab.BlockHit();
    RunSteps(1);
    slab.ProjectileTrigger();
    RunSteps(1);
    // Two block hits and a projectile all arrive within the delay, so together they make one level
    // of damage and not three.
    EXPECT_EQ(slab.damageLevel, 1);
    // Turns the delay into whole steps. The cast rounds down, so one step is added to be sure that
    // the delay has passed.
    RunSteps(static_cast<int>(slab.delay / Time::kStep) + 1);
    slab.ProjectileTrigger();
    RunSteps(1);
    EXPECT_EQ(slab.damageLevel, 2);

    auto& other = PutItem<CrumblingBlock>("CrumblingBlock", {10, 0.5f});
    ToPlacing();
    // Bomb damage works in the placing phase too, and an amount this large skips the single
    // stages.
    other.AddBombDamage(999999);
    RunSteps(20);
    EXPECT_TRUE(other.Falling());
    EXPECT_TRUE(other.markedForDestruction);
}

TEST_F(GivingWay, CracksFromTheBookLastInPartyAndHealInAChallengeAndAFallenOneComesAtTheBottom) {
    const struct {
        GameMode mode;
        int afterReset;
    } cases[] = {{GameMode::PARTY, 2}, {GameMode::CREATIVE, 2}, {GameMode::CHALLENGE, 1}};
    for (const auto& [mode, afterReset] : cases) {
        RoomRules::Instance().gameMode = mode;
        auto& slab = PutItem<CrumblingBlock>("CrumblingBlock", {0, 0.5f});
        // Each slab starts at level 1 and one hit takes it to 2. After the next round begins, a
        // challenge has put it back to its starting level, while party and creative keep the 2.
        slab.SetInitialDamageLevel(1, true);
        Run();
        slab.BlockHit();
        RunSteps(2);
        ASSERT_EQ(slab.damageLevel, 2);
        ToPlacing();
        Run();
        RunSteps(2);
        EXPECT_EQ(slab.damageLevel, afterReset) << static_cast<int>(mode);
        // Clears the cell, so the next mode starts with a fresh slab in the same place.
        slab.DestroySelf(true, false, false);
        ToPlacing();
    }

    auto& fallen = PutItem<CrumblingBlock>("CrumblingBlock", {0, 0.5f});
    fallen.SetInitialDamageLevel(fallen.destroyedDamageLevel, true);
    // A slab that starts at the destroyed level does not fall from its place: it is at the floor
    // of its fall at once, before any step has run.
    EXPECT_EQ(fallen.SceneObject().Position2D().y, fallen.gravityFloor);
    Run();
    EXPECT_FALSE(HasSolid(fallen));
}

TEST_F(GivingWay, ATrapDoorOpensUnderAStandingRunnerAfterItsDelayNotWhenBumpedFromBelowAndShutsAtTheNextRound) {
    AddFloor();
    auto& door = PutItem<CollapsingBlock>("CollapsingBlock", {0, 4.5f});
    StartRun();
    Character& c = AddPlayer({0, 2});
    Go();
    // Up into it from below.
    c.PositionCharacter({0, 3.9f - 1.4f + kRestHeight, 0}, false);
    // The jump starts with the feet at 2.5, under the door at 4.5, so the runner bumps its
    // underside.
    Press(c, InputKey::Jump);
    RunSteps(20);
    Release(c, InputKey::Jump);
    RunSteps(40);
    EXPECT_FALSE(door.Collided());

    c.PositionCharacter({0, 5 + kRestHeight, 0}, false);
    RunSteps(3);
    ASSERT_TRUE(door.Collided());
    // Being stepped on only starts the delay; the door must still carry the runner until that has
    // run out.
    EXPECT_TRUE(HasSolid(door));
    RunSteps(static_cast<int>(door.delay / Time::kStep));
    EXPECT_FALSE(HasSolid(door));
    RunSteps(30);
    EXPECT_LT(FeetOf(c).y, 3.5f) << "through it";

    ToPlacing();
    EXPECT_FALSE(door.Collided());
    Run();
    RunSteps(2);
    EXPECT_TRUE(HasSolid(door));
}

TEST_F(GivingWay, ATrapDoorOpensUnderARunnerWhoAlreadyStoodOnItWhenItWasSetGoing) {
    AddFloor();
    auto& door = PutItem<CollapsingBlock>("CollapsingBlock", {0, 4.5f});
    StartRun();
    AddPlayer({0, 5});
    RunSteps(10);
    // The runner already stands on the door before the run is let go, which must not trigger it.
    // No new landing follows, so the door has to notice a contact that began earlier.
    EXPECT_FALSE(door.Collided());
    Go();
    RunSteps(2);
    EXPECT_TRUE(door.Collided());
}

TEST_F(GivingWay, TheBooksButtonsOfferTheSlabCrackedAndShowItSo) {
    auto& picture = *Instantiate(Templates::Get("CrumblingBlock Pickable")).GetComponent<PickableBlock>();
    auto& setter = picture.artSprites.front()->SceneObject().AddComponent<CrumbleBlockDamageLevelSetter>();
    setter.pickableBlock = picture;
    setter.spriteRenderer = picture.artSprites.front();
    auto& buttons = GameObject::Create("Damage Buttons").AddComponent<InventoryDamageButtons>();
    buttons.damageLevelSetters = {setter};
    const auto& art = ItemNamed("CrumblingBlock").GetComponent<CrumblingBlock>()->artReference;
    // The order goes down as well as up, so a picture that could only gain cracks would fail at 0.
    for (int damage : {2, 0, 1}) {
        buttons.OnSetDamageLevel(damage);
        RunFrames(1, 0.02);
        EXPECT_EQ(picture.damageLevel, damage);
        EXPECT_EQ(setter.spriteRenderer->sprite, art.ForLevel(damage));
    }
}

}  // namespace
}  // namespace tarnwick
