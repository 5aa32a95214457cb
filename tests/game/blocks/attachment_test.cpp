/*
 * Tests how placed pieces join into groups, and how those groups ride, split, merge and are
 * weighed. The templates made here are a mover three cells wide and a one-cell box; the tests
 * stack them at chosen positions with Hold and Put, then lift, move or destroy some and look at
 * the links that remain. The last test builds at random and checks after each turn that parents
 * and children agree.
 */
#include "content/items/piece_builder.h"
#include "engine/core/collections.h"
#include "engine/core/random.h"
#include "game/blocks/attachment_group.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/multipiece_block.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Reports a carrying motion of (2, 0) with itself as the source, so a test can tell whether a
// piece further up gets its motion from here.
struct Mover : Placeable {
    ModifierList GetPhysicsModifier() override { return {PhysicsModifier::Carrying({2, 0}, SceneObject())}; }
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
};

const Template kMover("Mover", [](GameObject& root) {
    AddSolidPiece<Mover>(root, "Mover", Cells(3, 1), "items/platforms#Crate");
});

/// Rests on what is below it, without belonging to that.
const Template kBox("Box", [](GameObject& root) {
    // The probe sits half a unit below the box's origin, so it looks for support underneath and
    // not at the sides.
    AddSupportProbe(AddSolidPiece(root, "Box", Cells(1, 1), "items/platforms#Crate"), {0, -0.5f});
});

using AttachmentTest = PieceTest;

TEST_F(AttachmentTest, AStackRidesOnItsMoverAndIsWeighedOnce) {
    Placeable& mover = Put(Hold(kMover, {5, 5}));
    Placeable& lower = Put(Hold(kBox, {5, 6}));
    Placeable& upper = Put(Hold(kBox, {5, 7}));
    EXPECT_EQ(upper.attachmentGroup->TopParent(), &mover);
    EXPECT_EQ(upper.attachmentGroup->pieceCount, 3);
    EXPECT_EQ(upper.parentPiece, &lower);
    EXPECT_EQ(mover.GetTotalMass(), 5);
    // The upper box hangs on the lower one, not on the mover, yet it reports the mover's motion.
    EXPECT_EQ(upper.GetPhysicsModifiers().at(0).Motion(), Vec2(2, 0));

    StartPhase(GamePhase::PLAY);
    EXPECT_EQ(upper.artSprites[0]->sortingLayer.Name(), "MovingBlocks");
    // This nudge must not last: the box began at (5, 7) and the mover goes 3 to the right, so it
    // has to end at (8, 7) and not at (8.1, 7).
    upper.SceneObject().Translate({0.1f, 0});
    mover.SceneObject().Translate({3, 0});
    RunSteps();
    EXPECT_EQ(upper.SceneObject().Position2D(), Vec2(8, 7));
}

TEST_F(AttachmentTest, WhatIsCutOffFormsAGroupOfItsOwn) {
    Placeable& mover = Put(Hold(kMover, {5, 5}));
    Placeable& beside = Put(Hold(kBox, {6, 6}));
    // A tower on the mover's left cell, while `beside` stands on its right one. Taking out the
    // lowest box cuts off the two above it.
    Placeable &a = Put(Hold(kBox, {4, 6})), &b = Put(Hold(kBox, {4, 7})), &c = Put(Hold(kBox, {4, 8}));

    a.DestroySelf(false, false, false);
    EXPECT_THAT(mover.attachmentGroup->AllPieces(), ElementsAre(&mover, &beside));
    EXPECT_THAT(mover.childPieces, ElementsAre(&beside));
    EXPECT_FALSE(b.parentPiece || b.SceneObject().Parent());

    // Holding the group keeps it readable after its pieces let go of it. Lifting the last box
    // leaves the mover alone; a lone piece has no group, and the old one shows the id -1.
    const auto group = mover.attachmentGroup;
    Lift(beside);
    EXPECT_EQ(group->id, -1);
    EXPECT_FALSE(mover.attachmentGroup || beside.attachmentGroup || beside.parentPiece);
    EXPECT_EQ(c.SceneObject().Position2D(), Vec2(4, 8));
}

TEST_F(AttachmentTest, LiftingTakesAttachmentsAlongAndLeavesWhatOnlyRests) {
    Placeable& plank = Put("LongPlank", {4.5f, 5});
    Placeable& box = Put(Hold(kBox, {6, 6}));
    const Ref<Placeable> wire = static_cast<MultipieceBlock&>(Put("BarbedWire", {4, 6})).pieceParts[1];
    EXPECT_TRUE(Contains(plank.attachedBy, wire));

    Lift(plank);
    MoveTo(plank, {4.5f, 10});
    Put(plank, 2);
    // The plank rose from y 5 to 10, so the wire rises from (4, 6) to (4, 11) and takes over the
    // plank's group and player number. The box only rested there, so it stays without a parent.
    EXPECT_EQ(wire->SceneObject().Position2D(), Vec2(4, 11));
    EXPECT_EQ(wire->attachmentGroup, plank.attachmentGroup);
    EXPECT_EQ(wire->placedByPlayerNumber, 2);
    EXPECT_EQ(box.SceneObject().Position2D(), Vec2(6, 6));
    EXPECT_FALSE(box.parentPiece || box.attachmentGroup || box.pickedUp);

    plank.DestroySelf(false, true, false);
    EXPECT_TRUE(wire->IsDestroyedInPlace());
}

TEST_F(AttachmentTest, GroupsMergeUnlessBothMove) {
    // Each box goes one unit above its mover. With centres at x 3 and 9, the two stacks are too
    // far apart to touch.
    Placeable& left = Put(Hold(kBox, {Put(Hold(kMover, {3, 5})).originalPosition + Vec2(0, 1)}));
    Placeable& right = Put(Hold(kBox, {Put(Hold(kMover, {9, 5})).originalPosition + Vec2(0, 1)}));
    Placeable& still = Put("Crate", {6, 9});
    Placeable& onStill = Put(Hold(kBox, {6, 10}));

    EXPECT_FALSE(AttachmentGroup::MergeGroups(left.attachmentGroup, right.attachmentGroup));
    EXPECT_FALSE(left.attachmentGroup->AddLink(left, *left.parentPiece, false));
    // The still group joins the moving one, whichever is passed first, and its pieces then answer
    // with the mover as their top.
    EXPECT_EQ(AttachmentGroup::MergeGroups(still.attachmentGroup, left.attachmentGroup), left.attachmentGroup);
    EXPECT_EQ(onStill.attachmentGroup, left.attachmentGroup);
    EXPECT_EQ(&onStill.GetTopPiece(), left.attachmentGroup->TopParent());
    EXPECT_EQ(&still.GetTopPiece(), left.attachmentGroup->TopParent());
}

TEST_F(AttachmentTest, OnlySetPiecesConnectASetPieceToItsMovingTop) {
    std::vector<Ref<Placeable>> chain{Put(Hold(kMover, {5, 5}))};
    for (const float y : {6.0f, 7.0f, 8.0f, 9.0f}) chain.emplace_back(Put(Hold(kBox, {5, y})));
    // From the bottom up, pieces 0, 1 and 4 are set pieces, and 2 and 3 are not.
    for (const int index : {0, 1, 4}) chain[index]->isSetPiece = true;

    const AttachmentGroup& group = *chain[0]->attachmentGroup;
    EXPECT_TRUE(group.ContainsMixedPieces());
    EXPECT_TRUE(group.SetPieceConnected(*chain[1]));
    // Piece 4 is a set piece itself, but 2 and 3 lie between it and the mover. Searching from 3
    // passes over 2 and finds 1.
    EXPECT_FALSE(group.SetPieceConnected(*chain[4]));
    EXPECT_EQ(group.FindFirstConnectedSetPiece(*chain[3]), chain[1]);
}

TEST_F(AttachmentTest, ALoadSlowsItsMoverUpToALimit) {
    Placeable& mover = Put(Hold(kMover, {5, 5}));
    Placeable& load = Put(Hold(kBox, {5, 6}));
    mover.mass = 2;
    mover.massInfluenceRatio = 0.5f;
    load.mass = 6;
    // The result fits 1 + 0.5 * 6 / 2 = 2.5. A load of 60 would give 16 by the same sum, and the
    // expected value stops at 10.
    EXPECT_EQ(mover.CalculateMassRatio(), 2.5f);
    load.mass = 60;
    EXPECT_EQ(mover.CalculateMassRatio(), 10);
}

TEST_F(AttachmentTest, ParentsAndChildrenAgreeThroughRandomBuilding) {
    const Template kinds[] = {kMover, kBox, kBox, kBox, Templates::Get("Crate"), Templates::Get("BarbedWire")};
    const auto anywhere = [] { return Vec2(Random::Range(3, 9), Random::Range(2, 7)); };
    for (int turn = 0; turn < 400; ++turn) {
        std::vector<Ref<Placeable>> standing = Placeable::allPlaceables;
        std::erase_if(standing, [](const auto& piece) { return !piece->placed || piece->artSprites.empty(); });
        // 0 to 5 holds a new piece of that kind, 9 destroys a standing one, and other draws move a
        // standing one. With nothing standing it must be 0, as there is nothing to pick from.
        const int choice = standing.empty() ? 0 : Random::Range(0, 10);
        if (choice == 9) {
            Random::Pick(standing)->DestroySelf(false, false, false);
        } else {
            Placeable& held = choice < 6 ? Hold(kinds[choice], anywhere()) : *Random::Pick(standing);
            if (held.placed) Lift(held);
            // The first move is made in any case, the others only while the piece does not fit.
            for (int tries = 0; tries < 8 && (tries == 0 || !held.CanPlace()); ++tries) MoveTo(held, anywhere());
            if (held.CanPlace()) {
                Put(held);
            } else {
                held.Disable();
                held.DestroySelf(true, false, false);
            }
        }
        RunSteps(2);

        for (const auto& piece : Placeable::allPlaceables) {
            // A piece marked for destruction can still be in the list, and its links no longer
            // have to agree.
            if (piece->markedForDestruction) continue;
            ASSERT_FALSE(piece->pickedUp) << piece->name << " in turn " << turn;
            // Naming Placeable calls the base version even where a piece's own type overrides it.
            for (const auto& child : piece->Placeable::GetChildrenAndParts()) ASSERT_EQ(child->parentPiece, piece);
            if (const auto parent = piece->parentPiece) {
                ASSERT_FALSE(parent->markedForDestruction) << turn;
                ASSERT_TRUE(Contains(parent->childPieces, piece)) << turn;
                ASSERT_EQ(piece->SceneObject().Parent(), &parent->SceneObject()) << turn;
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
