/*
 * Takes a piece from pick to placement by messages through the host, with each cursor acting only
 * on those that carry its own networkNumber. A request to place or lift raises
 * waitingForPlaceMessageResponse, and the answering message lowers it. An answered placement
 * becomes a PendingPlacement, whose routine takes placementPhysicsLock, sets the sent pose, lets
 * contacts settle and then sets the piece down. Putting a piece back waits on the same lock, so
 * one cursor never runs both checks at once. A lift can finish a pending placement early, and the
 * done flag then keeps the routine from placing it again.
 */
#include "engine/core/collections.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/core/match_in_play.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/input/touch_controller.h"
#include "game/net/messages.h"

namespace tarnwick {

/// A piece between the host's echo and its Place.
struct PiecePlacementCursor::PendingPlacement {
    MsgPiecePlaced message;
    Ref<Placeable> piece;
    // Whether the piece already counted as placed when the message came. FinishPlacement then
    // offers no further copy, since the player only moved it.
    bool pieceWasPickedUp = false;
    bool done = false;

    // Asked again after each wait, because the piece may have been destroyed, or placed by
    // FinishPlacementsOf, while the routine slept.
    bool IsDue() const { return !done && piece && !piece->markedForDestruction; }
};

namespace {

constexpr float kSecondsToShowRefusal = 0.5f;

/// Long enough for a piece's checks to record the contacts of a new pose.
Routine LetContactsSettle() {
    for (int step = 0; step < 3; ++step) co_await NextStep();
}

// An unpainted item and a damage of 0 leave the piece as its prototype made it.
void Dress(Placeable& piece, bool colored, Color color, int damage) {
    // Clear is the colour of an item that nobody has painted: taken as paint, it would make the piece invisible.
    if (colored && color.a > 0) piece.SetColor(color);
    if (damage > 0) piece.SetInitialDamageLevel(damage, true);
}

MsgBookPiecePicked DescribePick(const Placeable& piece, int playerNumber, Ref<Placeable> model) {
    // The piece travels as its index in the metadata list, which OnBookPiecePicked turns back into
    // a prototype, so the list must have the same order on every machine.
    MsgBookPiecePicked message{.pieceNumber = PlaceableMetadataList::Instance()->GetIndexForPlaceable(piece.name),
                               .networkPlayerNumber = playerNumber,
                               .pieceId = piece.id,
                               .canSetCustomColor = piece.canSetCustomColor,
                               .customColor = piece.customColor,
                               .damageLevel = piece.damageLevel};
    // Without a model setTransform is not raised here and the pose fields keep their defaults. The
    // scale sent is the world scale, whereas a placement message carries the local one.
    if (model) {
        message.setTransform = true;
        message.piecePosition = model->SceneObject().Position();
        message.pieceScale = model->SceneObject().WorldScale();
        message.pieceRotation = Quat::FromAngle(model->SceneObject().Rotation());
        message.pieceRotationDirection = model->RotationDirection();
    }
    return message;
}

// Must run before LetContactsSettle, since the contacts have to belong to the sent pose and not to
// the one in which the piece was held.
void TakeSentPose(Placeable& piece, const MsgPiecePlaced& message) {
    Log::Info("Waiting to place {}", piece.UsefulName());
    if (piece.id != message.pieceId) {
        Log::Warning("Warning: piece.ID = {} but placeMsg.PieceID = {}", piece.id, message.pieceId);
    }
    GameState::Instance().IncrementPieceCount(piece.name);
    piece.SceneObject().SetPosition(message.piecePosition);
    piece.SceneObject().SetLocalScale(message.pieceScale);
    piece.SceneObject().SetRotation(message.pieceRotation.Angle());
    // A piece that was moved or put back keeps its ID. Only a first placement takes the ID from
    // the message and passes it on to the children.
    if (message.pieceWasMoved) return;
    piece.id = message.pieceId;
    piece.UpdateChildIDs();
}

// Expects the piece to stand at its final pose with its contacts recorded. A piece without a
// Rigidbody is placed all the same.
void SetDown(Placeable& piece, int playerNumber, bool force) {
    piece.Place(playerNumber, true, force);
    if (const auto body = piece.GetComponent<Rigidbody>()) body->type = BodyType::Kinematic;
    piece.SceneObject().SetLayer(layers::kPlaced);
    piece.Tint();
}

// Takes the piece and the message by value, because the coroutine outlives the call and the
// cursor's list entry. It runs on the piece and does not touch the cursor's lock.
Routine SetDownWithoutCursor(Ref<Placeable> piece, MsgPiecePlaced message) {
    TakeSentPose(*piece, message);
    co_await LetContactsSettle();
    SetDown(*piece, message.playerNumber, true);
}

}  // namespace

// The four kinds of message name the player in differently named fields, but the test is the same:
// a cursor with networkNumber 2 ignores what concerns player 3.
void PiecePlacementCursor::HandleMessages(const GameEvent& e) {
    if (const auto* picked = MessageOf<MsgBookPiecePicked>(e)) {
        if (picked->networkPlayerNumber == networkNumber) OnBookPiecePicked(*picked);
    } else if (const auto* numbered = MessageOf<MsgSetPartyPieceID>(e)) {
        if (numbered->networkPlayerNumber == networkNumber) OnPartyPieceID(*numbered);
    } else if (const auto* placed = MessageOf<MsgPiecePlaced>(e)) {
        if (placed->playerNumber == networkNumber) OnPiecePlaced(*placed);
    } else if (const auto* lifted = MessageOf<MsgPiecePickedUp>(e)) {
        if (lifted->playerNumber == networkNumber) OnPiecePickedUp(*lifted);
    }
}

// Picking. A party pick is raised on every machine, a pick from the book only on the owner's.

void PiecePlacementCursor::OnPick(const PickBlockEvent& pick) {
    const bool party = ModeIs(GameMode::PARTY);
    if (const Ref<PickableBlock> item = pick.pickablePiece) {
        Placeable& piece = item->placeablePrefab->InstantiateFromPrototype();
        // In a party every machine makes its own piece and ID here. The owner's ID is the one that
        // counts, and the others take it over in OnPartyPieceID.
        piece.GenerateIDOnPick(piece.id, networkNumber);
        const Ref<Placeable> model = pick.reuseTransformPlaceable;
        // A piece given as model passes on its own colour and damage in place of the item's, so a
        // repeated copy looks like the one just placed.
        if (model) {
            Dress(piece, model->canSetCustomColor, model->customColor, model->damageLevel);
        } else {
            Dress(piece, item->canHaveCustomColorSet, item->customColor, item->damageLevel);
        }

        if (!party) {
            const MsgBookPiecePicked message = DescribePick(piece, networkNumber, model);
            // The owner applies the very message that it sends, so its piece starts from the same
            // transform as the copies on the other machines.
            piece.ApplyTransformFromMessage(message);
            SendToHost(message);
        } else if (IsOwner()) {
            SendToHost(MsgSetPartyPieceID{.networkPlayerNumber = networkNumber, .pieceId = piece.id});
        }
        SetPiece(piece, true, true);
    }

    if (party) {
        Disable(true, false);
        Freeze();
    } else {
        Enable();
    }
}

void PiecePlacementCursor::OnBookPiecePicked(const MsgBookPiecePicked& message) {
    // The owner has held the piece since it picked it, and may have done much since.
    if (IsOwner()) return;
    const Ref<Placeable> item = PlaceableMetadataList::Instance()->GetPlaceableByIndex(message.pieceNumber);
    if (!item) {
        Log::Error("MsgBookPiecePicked: No piece has the number {}", message.pieceNumber);
        return;
    }
    Placeable& piece = item->InstantiateFromPrototype();
    // The ID must be set before UpdateChildIDs, and both before any placement message, which finds
    // the piece by its ID.
    piece.id = message.pieceId;
    piece.UpdateChildIDs();
    piece.ApplyTransformFromMessage(message);
    Dress(piece, message.canSetCustomColor, message.customColor, message.damageLevel);
    SetPiece(piece, true, true);
    if (!waitingForInventory) Enable();
}

void PiecePlacementCursor::OnPartyPieceID(const MsgSetPartyPieceID& message) {
    if (IsOwner()) return;
    // The party pick has to be handled first, as it creates the held piece that is renumbered
    // here.
    if (!heldPiece) {
        Log::Error(
            "ERROR while handling MsgSetPartyPieceID in PiecePlacementCursor: Piece is null (Piece ID: {} "
            "PlayerNumber: {})",
            message.pieceId, message.networkPlayerNumber);
        return;
    }
    heldPiece->id = message.pieceId;
    heldPiece->UpdateChildIDs();
}

// Placing

void PiecePlacementCursor::RequestPlacement(bool putBack) {
    // The caller must hold a piece. A new piece is sent with pieceWasMoved and resetPosition both
    // false, a placed one that was moved with true and false, and one put back with true and true.
    const GameObject& object = heldPiece->SceneObject();
    // Raised before the send, so that an answer handled within the send would still have the last
    // word.
    waitingForPlaceMessageResponse = true;
    SendToHost(MsgPiecePlaced{.playerNumber = networkNumber,
                              .piecePosition = object.Position(),
                              .pieceScale = object.LocalScale(),
                              .pieceRotation = Quat::FromAngle(object.Rotation()),
                              .pieceId = heldPiece->id,
                              .pieceWasMoved = putBack || heldPiece->placed,
                              .resetPosition = putBack});
}

// An ID of 0 looks nothing up and reports the placement as skipped. A positive ID that is not
// found is logged and places nothing.
void PiecePlacementCursor::OnPiecePlaced(const MsgPiecePlaced& message) {
    waitingForPlaceMessageResponse = false;
    const Ref<Placeable> piece = message.pieceId != 0 ? Placeable::FindByID(message.pieceId) : nullptr;
    if (!piece && message.pieceId != 0) Log::Error("MsgPiecePlaced: Failed to find piece with ID {}", message.pieceId);
    if (message.pieceId < 1) {
        GameEventManager::SendEvent(PlacementSkippedEvent(networkNumber));
    } else if (piece) {
        // The hand is emptied now, not when the piece is set down, so FinishPlacement can tell
        // whether the player has taken another piece meanwhile.
        if (heldPiece == piece) SetPiece(nullptr);
        // The placed flag is read here, before SetDown can change it.
        PlacePieceDeferred(message, piece, piece->placed);
    }
}

// The list and the routine share the entry: the list lets a lift or a handover find it, and the
// routine's share keeps it alive while it waits.
void PiecePlacementCursor::PlacePieceDeferred(const MsgPiecePlaced& placeMsg, Ref<Placeable> piece,
                                              bool pieceWasPickedUp) {
    pendingPlacements.push_back(
        std::make_shared<PendingPlacement>(PendingPlacement{placeMsg, piece, pieceWasPickedUp}));
    StartRoutine(WaitForPlacement(pendingPlacements.back()));
}

// The flag is tested again each frame, since of two waiting routines the first to resume takes the
// lock and the second must go on waiting. The caller has to clear it.
Routine PiecePlacementCursor::TakePhysicsLock(const char* operation) {
    if (placementPhysicsLock)
        Log::Info("PiecePlacementCursor.{}: Waiting for previous operation to complete", operation);
    while (placementPhysicsLock) co_await NextFrame();
    placementPhysicsLock = true;
}

Routine PiecePlacementCursor::WaitForPlacement(std::shared_ptr<PendingPlacement> placement) {
    co_await TakePhysicsLock("WaitForPlacement");
    const char* doing = "initializing";
    try {
        // A piece that is no longer due gets no pose, but the routine still runs to its end to
        // remove the entry and free the lock.
        if (placement->IsDue()) TakeSentPose(*placement->piece, placement->message);
        doing = "waiting for";
        co_await LetContactsSettle();
        FinishPlacement(*placement);
    } catch (const std::exception& error) {
        Log::Error("Exception while {} piece placement operation\n{}", doing, error.what());
    }
    Remove(pendingPlacements, placement);
    // Reached after a caught exception too. If the lock stayed taken, each later placement and
    // reset of this cursor would wait for ever.
    placementPhysicsLock = false;
}

void PiecePlacementCursor::FinishPlacement(PendingPlacement& placement) {
    if (!placement.IsDue()) return;
    // Marked before any work, so that a second call, from the routine or from a lift, returns at
    // once.
    placement.done = true;
    Placeable& piece = *placement.piece;
    SetDown(piece, networkNumber, !IsOwner());
    if (!piece.sfxEventName.empty()) PlaySound("UI_Inventory_Drop_" + piece.sfxEventName);
    // The rest is for one machine only, or every machine would ask for a surrogate and a further
    // copy of the same piece.
    if (!IsOwner()) return;

    if (piece.isNetworked && !piece.netSurrogate) cmdSpawnNetSurrogate(piece.id);
    // Picks the next copy with the placed piece as its model, unless the player only moved a
    // piece, already holds another or has a disabled cursor.
    if (keepPiece && !placement.pieceWasPickedUp && !heldPiece && !disabled) {
        GameEventManager::SendEvent(PickBlockEvent(networkNumber, piece.pickableBlock, piece));
    }
}

/// What the host has relayed is placed on every machine, also when its player leaves meanwhile.
void PiecePlacementCursor::HandOverPendingPlacements() {
    for (const auto& placement : pendingPlacements) {
        if (!placement->IsDue() || !placement->piece->IsActiveAndEnabled()) continue;
        // Started on the piece and not on this cursor, so that the placement does not depend on
        // the cursor's own routines.
        placement->piece->StartRoutine(SetDownWithoutCursor(placement->piece, placement->message));
    }
}

void PiecePlacementCursor::SpawnNetSurrogate(int spawnForBlockID) {
    if (const Ref<MatchInPlay> match = MatchInPlay::Current()) {
        match->SpawnNetSurrogate(spawnForBlockID);
    } else {
        Log::Error("Could not spawn net surrogate - no game controller");
    }
}

// Lifting and putting back

void PiecePlacementCursor::LiftOnLongPress() {
    const Ref<TouchController> touch = GameState::Instance().touchController;
    if (!touch || !touch->isTouch) return;
    // The touch is ended even when nothing can be lifted, whereas isTouch is cleared only once a
    // lift is really requested.
    touch->isTouchEnd = true;
    if (!CanAct() || waitingForPlaceMessageResponse || heldPiece) return;
    if (!hoveredPiece || hoveredPiece->placementLock || !hoveredPiece->InteractableInCurrentMode()) return;
    // A finger that rests on a button is not on the piece under the touch point.
    if (TouchController::IsOverTouchControl(Input::MousePosition())) return;

    touch->isTouch = false;
    // The piece and the grip offset are kept now, because the answer comes later, when the cursor
    // may hover over something else.
    acceptDownHoveredPiece = hoveredPiece;
    acceptDownPositionOffset = OffsetOf(*hoveredPiece);
    waitingForPlaceMessageResponse = true;
    SendToHost(MsgPiecePickedUp{.playerNumber = networkNumber, .pieceId = hoveredPiece->id});
}

void PiecePlacementCursor::OnPiecePickedUp(const MsgPiecePickedUp& message) {
    // Cleared before the early returns, so an answer with ID 0 or an unknown piece still lets the
    // player act again.
    waitingForPlaceMessageResponse = false;
    if (message.pieceId == 0) return;
    const Ref<Placeable> piece = Placeable::FindByID(message.pieceId);
    if (!piece) {
        Log::Error("MsgPiecePickedUp: Failed to find piece with ID {}", message.pieceId);
        return;
    }
    // Must come before the lift, or the waiting routine would later set down a piece that is
    // already in a player's hand.
    FinishPlacementsOf(*piece);
    // Of two players who reach for one piece, the one whom the host heard first has it.
    if (!piece->pickedUp && !piece->markedForDestruction) PickupPiece(*piece);
}

/// A machine that has fallen behind hears of a lift while the piece still waits to be placed.
void PiecePlacementCursor::FinishPlacementsOf(const Placeable& piece) {
    // Goes through all cursors, because another player may have placed the piece. Lifting a child
    // also finishes the pending placement of the parent above it.
    for (const auto& cursor : GameObject::FindAllOfType<PiecePlacementCursor>()) {
        for (const auto& placement : cursor->pendingPlacements) {
            if (!placement->IsDue() || !piece.SceneObject().IsAtOrBelow(placement->piece->SceneObject())) continue;
            // The entry stays in the list, which keeps this loop's iterators valid. Its own
            // routine removes it later.
            cursor->FinishPlacement(*placement);
        }
    }
}

void PiecePlacementCursor::PickupPiece(Placeable& piece) {
    Log::Info("Picking up piece {}", piece.UsefulName());
    // The long press counts as an Accept too, which would put the piece straight back.
    DropWaitingAccept();
    piece.DetachChildrenForPickup(true);
    SetPiece(piece, false, false);
    piece.EnablePlacement(true);
    piece.PickUp();
    PlaySound("UI_Inventory_Select_" + piece.sfxEventName);
    // Runs after the piece has left its place, so the match judges the remaining pieces without
    // it.
    if (const Ref<MatchInPlay> match = MatchInPlay::Current()) {
        match->CheckAttachmentRequiredColliders();
        match->DestroyMarkedPiecesNow();
    }
}

Routine PiecePlacementCursor::WaitForPieceReset() {
    tryingToCancel = true;
    co_await TakePhysicsLock("waitForPieceReset");
    co_await LetContactsSettle();
    // Freed before the request goes out, since the placement that answers it needs the same lock.
    placementPhysicsLock = false;
    try {
        // Tested only after the waits, because the held piece may have gone meanwhile and CanPlace
        // depends on the settled contacts.
        if (heldPiece && (heldPiece->CanPlace() || heldPiece->ignoreBounds)) {
            RequestPlacement(true);
        } else {
            RefuseDrop();
            co_await Seconds(kSecondsToShowRefusal);
        }
    } catch (const std::exception& error) {
        Log::Error("Exception while waiting for piece reset\n{}", error.what());
    }
    // On a refusal this comes half a second later, so the cancel counts as running while the
    // refusal shows.
    tryingToCancel = false;
}

}  // namespace tarnwick
