/*
 * Takes pieces into the hands, moves them on the grid, turns them and lets them go. Changes of
 * heldPiece go through SetPiece, which prepares the piece and fixes its offset from the cursor;
 * each physics step then snaps it from that offset. Turns are applied on the owner's machine first
 * and then repeated on the others, while throwing a piece away waits for the call that reaches
 * every machine. Most input is ignored while a request or a placing routine is under way.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/pickable_block.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/core/match_in_play.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/input/control_tip_data.h"
#include "game/input/input_event.h"

namespace tarnwick {
namespace {

// Mirrors by replacing the scale, with the unflipped axis set to 1. FLIPXANDY steps from (1, 1) to
// (-1, 1), (-1, -1), (1, -1) and back to (1, 1). Modes other than it and FLIPY, ROTATE included,
// mirror on x.
Vec3 MirroredScale(Vec3 scale, OrientMode mode) {
    if (mode == OrientMode::FLIPY) return {1, -scale.y, 1};
    if (mode != OrientMode::FLIPXANDY) return {-scale.x, 1, 1};
    // Goes round all four mirror images, one axis at a time.
    return {-Sign(scale.y), Sign(scale.x), 1};
}

bool IsPartyBoxOpen() {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    return match && match->PartyBoxStillActive();
}

}  // namespace

void PiecePlacementCursor::SetPiece(Ref<Placeable> piece, bool destroyPrevious, bool pickup) {
    ShowSpritesHiddenByPause();
    // Without destroyPrevious the old piece is just let go, and the caller must deal with it.
    if (heldPiece && destroyPrevious) heldPiece->DestroySelf(true, false, true);
    heldPiece = piece;
    selectionCollider->SetEnabled(!piece);
    if (!piece) return;

    TakeHold(*piece, pickup);
    if (IsOwner()) {
        // The offset recorded at the press is preferred, because the cursor may have moved before
        // the lift takes effect. A piece that is not yet placed sits right at the cursor, with no
        // offset.
        const Vec3 grip = piece == acceptDownHoveredPiece ? acceptDownPositionOffset : OffsetOf(*piece);
        SetHeldPositionOffset(piece->placed ? grip : Vec3());
    }
    // Must follow the offset, which SnappedPosition reads.
    piece->SceneObject().SetPosition(SnappedPosition());
    LeaveHoveredPiece();
}

void PiecePlacementCursor::TakeHold(Placeable& piece, bool pickup) {
    if (const auto body = piece.GetComponent<Rigidbody>()) body->type = BodyType::Dynamic;
    for (const auto& check : piece.GetComponentsInChildren<CheckColliding>()) check->checkBounds = boundingCollider;
    // Without pickup the piece keeps its ties to parent and children.
    if (pickup) {
        piece.SetPickedUp(true);
        piece.DetachAllChildren(true);
        for (const auto& child : piece.childPieces) {
            if (child) child->SetPickedUp(true);
        }
        if (piece.parentPiece) piece.parentPiece->DetachPiece(piece, false);
    }
    piece.SwitchColliderTo(ColliderModeEnum::PlacementPhase);
    for (const auto& sprite : piece.GetComponentsInChildren<SpriteRenderer>()) sprite->sortingLayer = sorting::kUI1;
    piece.SnapRotation();
}

// The inverse of SnappedPosition. With the cursor at x 4.3, the piece at 6.5 and a placement
// offset of 0.5 this gives 1.7; snapping then rounds 4.3 + 1.7 to 6 and adds 0.5, so a lifted
// piece does not jump.
Vec3 PiecePlacementCursor::OffsetOf(const Placeable& piece) const {
    return piece.SceneObject().Position() - SceneObject().Position() - piece.GetTransformedPlacementOffset();
}

void PiecePlacementCursor::SetHeldPositionOffset(Vec3 offset) {
    // Written here as well, so the next snap need not wait for the command.
    heldPositionOffset = offset;
    cmdSetHeldPositionOffset(offset);
}

// Needs a held piece, and also stores gridPosition. That keeps the unconstrained point, while the
// result holds a constrained axis at its original value; constrainX wins if both are set.
Vec3 PiecePlacementCursor::SnappedPosition() {
    const Vec3 point = SceneObject().Position() + heldPositionOffset.Get();
    gridPosition = WithZ(Vec2(Round(point.x), Round(point.y)) + XY(heldPiece->GetTransformedPlacementOffset()));
    if (heldPiece->constrainX) return {heldPiece->originalPosition.x, gridPosition.y, 0};
    if (heldPiece->constrainY) return {gridPosition.x, heldPiece->originalPosition.y, 0};
    return gridPosition;
}

void PiecePlacementCursor::DragPiece() {
    constexpr float kAudibleMove = 0.3f;
    const Vec3 target = SnappedPosition();
    // One grid step is 1 unit and sounds; a piece at rest stays silent.
    if (Distance(heldPiece->SceneObject().Position(), target) > kAudibleMove) PlaySound("UI_InGame_Move_Object");
    heldPiece->SceneObject().SetPosition(target);
}

// A piece in any of these states must stay where it is, so dragging, turning, accepting and Back
// all ask here first.
bool PiecePlacementCursor::IsPieceHeldStill() const {
    return tryingToCancel || placementPhysicsLock || waitingForPlaceMessageResponse;
}

void PiecePlacementCursor::ReceiveEvent(InputEvent& e) {
    Cursor::ReceiveEvent(e);
    if (e.key == InputKey::Back && e.valueb) backJustPressed = e.changed;
    if (e.key == InputKey::Sprint && e.changed && !paused && !disabled) e.valueb ? OnSprintDown() : OnSprintUp();
}

void PiecePlacementCursor::OnAccept() {
    if (IsPieceHeldStill() || !heldPiece || (ModeIs(GameMode::PARTY) && IsPartyBoxOpen())) return;
    if (heldPiece->CanPlace()) {
        RequestPlacement(false);
    } else {
        RefuseDrop();
    }
    // Once used, the recorded press is forgotten, so that a later SetPiece measures the offset
    // afresh.
    acceptDownHoveredPiece = nullptr;
}

void PiecePlacementCursor::OnBack() {
    if (IsPieceHeldStill() || !heldPiece || ModeIs(GameMode::PARTY)) return;
    // The press that let go of the piece switches to running only if it is held on.
    backJustPressed = false;
    // Makes TrackHoldToSwitch demand the full switchTime, not the short threshold of a fresh
    // press.
    backPutPieceAway = true;
    if (heldPiece->placed) {
        heldPiece->ResetTransform(networkNumber);
        StartRoutine(WaitForPieceReset());
    } else {
        ClearCurrentPiece();
    }
}

void PiecePlacementCursor::OnInventory() {
    if (ModeIs(GameMode::PARTY) || waitingForPlaceMessageResponse || tryingToCancel) return;
    // Both flags are read before the piece is cleared, since clearing can empty the hands.
    const bool lifted = heldPiece && heldPiece->placed;
    const bool stashed = heldPiece && !heldPiece->inDestructible;
    if (stashed) ClearCurrentPiece();
    if (lifted) {
        const bool goesOn = ModeIs(GameMode::FREEPLAY) || (ModeIs(GameMode::CREATIVE) && !InOnlineGame());
        // In a challenge, for example, a lifted piece is stashed and the cursor disabled, but the
        // book stays shut.
        if (!goesOn) return Disable(true, false);
        // Where building goes on, the key of the book opens the book: the lifted piece has gone back into it, as a
        // fresh one does. A piece that cannot go into the book stays in the hands.
        if (!stashed) return;
    }

    Freeze();
    SetWaitingForInventory(true);
    Disable(true, InOnlineGame());
    GameEventManager::SendEvent(PlayerInventoryEvent(true, networkNumber));
}

void PiecePlacementCursor::ClearCurrentPiece() {
    if (!IsOwner()) return;
    // The piece stays in the hands until ClearPiece runs through the host's call.
    cmdClearPiece();
    PlaySound("UI_Lobby_Cursor_Disappear_Poof");
}

void PiecePlacementCursor::ClearPiece() {
    const Ref<Placeable> piece = heldPiece;
    if (!piece) return;
    // The hands are emptied before the piece is destroyed, so heldPiece does not point at a dying
    // piece.
    SetPiece(nullptr);
    if (piece->placed) GameEventManager::SendEvent(DestroyPieceEvent(piece, networkNumber));
    piece->Disable();
    piece->DestroySelf(true, false, false);
}

void PiecePlacementCursor::OnRotateLeft() {
    if (!IsPieceHeldStill()) PerformLeftRotation(false);
}

void PiecePlacementCursor::OnRotateRight() {
    if (!IsPieceHeldStill()) PerformRightRotation(sprint);
}

void PiecePlacementCursor::PerformRightRotation(bool sprintPressed) {
    if (!heldPiece) return;
    // Sprint without an alternative falls back on the main orientation.
    const bool alternative = sprintPressed && heldPiece->orientationAlt != OrientMode::NONE;
    if (alternative || heldPiece->orientation != OrientMode::NONE) {
        heldPiece->SceneObject().Rotate(-90);
        NoteTurn();
    }
    heldPiece->Flip(sprintPressed);
    // The others arrive here through RepeatRotation, and the owner check keeps them from sending
    // the turn again.
    if (IsOwner()) cmdRotatePiece(true, sprintPressed);
}

void PiecePlacementCursor::PerformLeftRotation(bool) {
    if (!heldPiece) return;
    // The alternative mode comes first here, whether or not sprint is down.
    const OrientMode mode =
        heldPiece->orientationAlt != OrientMode::NONE ? heldPiece->orientationAlt : heldPiece->orientation;
    if (mode != OrientMode::NONE) {
        heldPiece->SceneObject().SetLocalScale(MirroredScale(heldPiece->SceneObject().LocalScale(), mode));
        NoteTurn();
    }
    heldPiece->Flip(true);
    if (IsOwner()) cmdRotatePiece(false, true);
}

void PiecePlacementCursor::NoteTurn() {
    PlaySound("UI_Inventory_Flip_Item");
    if (IsOwner())
        GameState::Instance().controlTips->ReceiveInput(networkNumber, ControlTipData::KnowledgeType::ROTATE);
}

void PiecePlacementCursor::RepeatRotation(bool clockwise, bool sprintPressed) {
    clockwise ? PerformRightRotation(sprintPressed) : PerformLeftRotation(false);
}

bool PiecePlacementCursor::CanCopyHoveredPiece() const {
    return !ModeIs(GameMode::PARTY) && !heldPiece && hoveredPiece && hoveredPiece->duplicable &&
           hoveredPiece->InteractableInCurrentMode();
}

void PiecePlacementCursor::OnSprintDown() {
    if (!waitingForPlaceMessageResponse) sprintDownHoveredPiece = CanCopyHoveredPiece() ? hoveredPiece : nullptr;
}

void PiecePlacementCursor::OnSprintUp() {
    if (waitingForPlaceMessageResponse) return;
    const Ref<Placeable> original = std::exchange(sprintDownHoveredPiece, nullptr);
    // Pressing sprint over one piece and releasing it over another copies nothing. The first test
    // also ensures that original is not null below.
    if (!CanCopyHoveredPiece() || hoveredPiece != original) return;

    if (original->pickableBlock) {
        const Vec3 grip = OffsetOf(*original);
        GameEventManager::SendEvent(PickBlockEvent(networkNumber, original->pickableBlock, original));
        // Sends the original's offset from the cursor, where SetPiece would give an unplaced piece
        // none.
        SetHeldPositionOffset(grip);
    } else if (const auto part = original.As<MultipiecePart>(); part && part->mainBlock) {
        GameEventManager::SendEvent(PickBlockEvent(networkNumber, part->mainBlock->pickableBlock, original));
    }
}

}  // namespace tarnwick
