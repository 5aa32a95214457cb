/*
 * Drives bombs through holding, placing and going off, and looks at the list of pieces their
 * BombKillzone keeps along the way. A held bomb already lists and tints what it covers; placing it
 * protects those pieces, and the blast then takes them from the centre outward. The later tests
 * watch how that list follows physics steps when pieces change parent, lose protection or leave
 * the area. PlacementCounter records the placed and destroyed events, which shows when a bomb
 * counts as placed and what it really destroyed.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/bomb.h"
#include "game/blocks/bomb_killzone.h"
#include "game/character/collision_tag.h"
#include "game/core/events/piece_events.h"
#include "game/frame/game_tuning.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

/// Counts the placements reported, as the match does.
struct PlacementCounter : Component, IGameEventListener {
    std::vector<std::string> placed;
    std::vector<std::string> destroyed;

    void Awake() override { GameEventManager::ChangeListener<PiecePlacedEvent, DestroyPieceEvent>(*this, true); }
    // The listener is registered for two event types, so each cast is tested before use. Names are
    // copied into the lists, which keeps them readable after the piece itself is gone.
    void HandleEvent(GameEvent& e) override {
        if (const auto* event = e.As<PiecePlacedEvent>()) placed.push_back(event->placedBlock->name);
        if (const auto* event = e.As<DestroyPieceEvent>()) destroyed.push_back(event->piece->name);
    }
};

class Bombs : public PieceTest {
public:
    PlacementCounter& counter = GameObject::Create("Counter").AddComponent<PlacementCounter>();

    // A piece can be marked for destruction before it is really destroyed, so either state counts.
    // IsDestroyed is asked first, and the mark is read only if it says no.
    static bool Gone(const Placeable& piece) { return piece.IsDestroyed() || piece.markedForDestruction; }
};

TEST_F(Bombs, EveryBombGoesOffFinishesAndCountsOnlyThen) {
    for (const char* name : {"SmallBomb", "Bomb", "BigBomb", "Spraypaint"}) {
        counter.placed.clear();
        Placeable& bomb = Put(name, {5, 5});
        // Put has placed the bomb, yet neither the event nor the placed flag may show until it has
        // gone off; the counter is cleared on each pass so that the final comparison sees this
        // bomb alone.
        EXPECT_TRUE(counter.placed.empty()) << name;
        EXPECT_FALSE(bomb.placed) << name;
        ASSERT_TRUE(RunUntil([&] { return Gone(bomb); }, 4)) << name;
        EXPECT_EQ(counter.placed, std::vector<std::string>{name});
    }
}

TEST_F(Bombs, ABombTakesWhatItCoversNearestFirstAndSparesTheRest) {
    Placeable& near = Put("Crate", {5, 5});
    Placeable& edge = Put("Crate", {7, 7});
    Placeable& outside = Put("Crate", {9, 5});
    Placeable& sturdy = Put("Crate", {5, 6});
    sturdy.inDestructible = true;

    Placeable& bomb = Hold("Bomb", {5, 5});
    const GameTuning& tuning = GameTuning::Instance();
    EXPECT_EQ(near.artSprites[0]->color, tuning.negativeColor);  // the held bomb shows what will go
    EXPECT_EQ(outside.artSprites[0]->color, tuning.neutralColor);
    Put(bomb, 2);
    // Protection comes with placing the bomb, before the blast, and reaches the crate at (7, 7) as
    // well as the one in the centre.
    EXPECT_TRUE(near.isProtected && edge.isProtected);

    ASSERT_TRUE(RunUntil([&] { return Gone(near); }, 4));
    // This has to be checked as soon as the centre crate goes. The edge crate is about 2.8 cells
    // from the centre and goes later, within the second that follows.
    EXPECT_FALSE(Gone(edge));  // the blast runs outward
    RunSeconds(1);
    EXPECT_TRUE(Gone(edge));
    EXPECT_FALSE(Gone(outside));
    EXPECT_FALSE(Gone(sturdy));
    EXPECT_EQ(counter.destroyed, (std::vector<std::string>{"Crate", "Crate"}));
}

TEST_F(Bombs, APieceThatOneBombHoldsIsNoneOfAnothers) {
    Placeable& crate = Put("Crate", {5, 5});
    Placeable& first = Put("SmallBomb", {5, 5});
    Placeable& second = Hold("SmallBomb", {4, 5});
    EXPECT_TRUE(crate.isProtected);
    const auto& listed = second.GetComponentInChildren<BombKillzone>()->inBlastZone;
    // The first bomb protected the crate when it was placed, and a protected piece stays off
    // another bomb's list even though the second bomb, one cell away, is held beside it.
    EXPECT_EQ(std::ranges::count(listed, Ref<GameObject>(crate.SceneObject())), 0);
    ASSERT_TRUE(RunUntil([&] { return Gone(first) && Gone(crate); }, 4));
}

TEST_F(Bombs, AnAttachmentAloneCountsOnlyWhereTheAreaAsksForIt) {
    Placeable& crate = Put("Crate", {12, 5});
    for (const auto& collider : crate.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        SetCollisionTag(collider->SceneObject(), Tag::Attachment);
    }
    Placeable& bomb = Hold("SmallBomb", {12, 5});
    BombKillzone& area = *bomb.GetComponentInChildren<BombKillzone>();
    EXPECT_TRUE(area.inBlastZone.empty());
    area.detectAttachments = true;
    // The list was built before the flag changed, so it is rebuilt here at once instead of after a
    // physics step.
    area.RecalculateBlocks();
    EXPECT_EQ(area.inBlastZone.size(), 1u);
}

TEST_F(Bombs, APartThatChangesPieceInTheAreaBringsItsNewPiece) {
    // The area knows each collider's piece from the step it came in; an arrow that sticks in a crate, or a coin that
    // a piece carries, moves to another piece while it stays.
    Placeable& inside = Put("Crate", {12, 5});
    Placeable& outside = Put("Crate", {20, 5});
    Placeable& bomb = Hold("SmallBomb", {12, 5});
    const auto& listed = bomb.GetComponentInChildren<BombKillzone>()->inBlastZone;
    RunSteps(2);
    ASSERT_EQ(listed, std::vector{Ref<GameObject>(inside.SceneObject())});
    for (const auto& collider : inside.GetComponentsInChildren<Collider>()) {
        collider->SceneObject().SetParent(outside.SceneObject());
    }
    RunSteps(2);
    // The outside crate stands eight cells from the bomb, so it can get on the list only through
    // the colliders it has just been given. The count of 1 also shows that several colliders of
    // one piece do not list it twice.
    EXPECT_EQ(std::ranges::count(listed, Ref<GameObject>(outside.SceneObject())), 1);
}

TEST_F(Bombs, APieceTakenOffTheListWhileItStaysInTheAreaIsListedAgainAtItsNextStep) {
    // One part of a piece that leaves the area takes the piece off the list, though its other parts stay.
    Placeable& crate = Put("Crate", {12, 5});
    Placeable& bomb = Hold("SmallBomb", {12, 5});
    BombKillzone& area = *bomb.GetComponentInChildren<BombKillzone>();
    const std::vector listed{Ref<GameObject>(crate.SceneObject())};
    RunSteps(2);
    ASSERT_EQ(area.inBlastZone, listed);
    area.RemoveBlock(crate);
    // Taking a piece off the list takes the warning colour off too; the next step has to restore
    // both together.
    EXPECT_NE(crate.artSprites[0]->color, GameTuning::Instance().negativeColor);
    RunSteps(1);
    EXPECT_EQ(area.inBlastZone, listed);
    EXPECT_EQ(crate.artSprites[0]->color, GameTuning::Instance().negativeColor);
}

TEST_F(Bombs, WhatStaysInTheAreaIsLookedAtAgainAfterEveryStepAndWhatLeftItIsNot) {
    Placeable& crate = Put("Crate", {12, 5});
    // Protected before the bomb is held, so the crate is passed over when it comes into the area.
    // Lifting the protection later moves nothing, which means that the listing must come from the
    // area looking again at what is already inside.
    crate.isProtected = true;
    Placeable& bomb = Hold("SmallBomb", {12, 5});
    BombKillzone& area = *bomb.GetComponentInChildren<BombKillzone>();
    const std::vector listed{Ref<GameObject>(crate.SceneObject())};
    RunSteps(2);
    EXPECT_TRUE(area.inBlastZone.empty());
    crate.isProtected = false;
    RunSteps(1);
    EXPECT_EQ(area.inBlastZone, listed) << "no longer protected";
    area.Reset();
    RunSteps(1);
    EXPECT_EQ(area.inBlastZone, listed) << "listed anew";

    MoveTo(bomb, {20, 5});
    EXPECT_TRUE(area.inBlastZone.empty());
    area.Reset();
    RunSteps(2);
    // After a reset the area may list again what is still inside it, but it must not bring back a
    // crate that it has left behind.
    EXPECT_TRUE(area.inBlastZone.empty()) << "it left";
    MoveTo(bomb, {12, 5});
    EXPECT_EQ(area.inBlastZone, listed);
}

TEST_F(Bombs, SprayPaintColoursWhatTakesColourEvenTheSturdyAndDestroysNothing) {
    Placeable& crate = Put("Crate", {5, 5});
    Placeable& sturdy = Put("ShortPlank", {5.5f, 6});
    sturdy.inDestructible = true;
    Placeable& saw = Put("SpinningSaw", {3.5f, 6.5f});
    Placeable& can = Put("Spraypaint", {5, 5});
    // Taken by value now, because the can is gone by the time the colours are compared.
    const Color paint = can.customColor;
    ASSERT_TRUE(RunUntil([&] { return Gone(can); }, 4));
    RunSeconds(1);
    EXPECT_EQ(crate.artSprites[0]->color, paint);
    EXPECT_EQ(sturdy.artSprites[0]->color, paint);
    EXPECT_EQ(saw.artSprites[0]->color, GameTuning::Instance().neutralColor);
    EXPECT_FALSE(Gone(crate) || Gone(sturdy) || Gone(saw));
    // A protected piece stays off a bomb's list. Since paint leaves the crate standing, protection
    // that outlived the can would keep later bombs from taking it.
    EXPECT_FALSE(crate.isProtected);
    EXPECT_TRUE(counter.destroyed.empty());
}

}  // namespace
}  // namespace tarnwick
