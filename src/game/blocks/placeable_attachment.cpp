/*
 * Ties pieces together when they are placed and takes them apart when they are lifted or
 * destroyed. Two bonds run side by side: the carrier, kept in `parentPiece`, `childPieces` and the
 * scene parent, and the AttachmentGroup, whose links can outlast a change of carrier. Place
 * records the transform, links the piece to its supports and then places its children. Lifting and
 * destroying loosen these bonds, but treat children with `attachesToParent` as belonging to the
 * piece. Children are walked through a copy, since such steps change `childPieces`.
 */
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/attachment_group.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/sort_order.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"

namespace tarnwick {

void Placeable::Place(int playerNumber, bool sendEvent, bool) {
    placedByPlayerNumber = playerNumber;
    SetPickedUp(false);
    placed = true;

    // Snapping comes before the transform is recorded, or ResetTransform would bring back the
    // unsnapped angle.
    SnapRotation();
    originalPosition = SceneObject().Position2D();
    originalRotation = SceneObject().Rotation();
    originalScale = SceneObject().LocalScale();
    for (const auto& guide : placementGuides) guide->SetEnabled(false);
    Log::Info("Placing {}", UsefulName());

    RestOnSupports();
    SwitchColliderTo(ColliderModeEnum::PlacedPhase);
    if (sendEvent) GameEventManager::SendEvent(PiecePlacedEvent(playerNumber, this));
    if (!dontChangeArtLayers && !dontFollowParentLayer) {
        spriteSortOrder->SetSortOrder(GameState::Instance().CurrentSortOrderNumber());
    }
    PlaceChildren(playerNumber);
}

/// Links it to everything that its probes rest on. It rides on the first of those.
void Placeable::RestOnSupports() {
    bool riding = false;
    for (const auto& probe : placementCollidersNew) {
        if (!probe || !probe->IsSupportProbe()) continue;
        // A piece that has a carrier counts it as the support of each support probe, whatever the
        // probe touches. A held piece supports nothing, and a set piece rests only on other set
        // pieces.
        Ref<Placeable> support = parentPiece;
        if (!support && probe->collidingObject) support = probe->collidingObject->GetComponent<Placeable>();
        if (!support || support->pickedUp || (isSetPiece && !support->isSetPiece)) continue;

        LinkTo(*support);
        if (attachesToParent && attachmentGroup == support->attachmentGroup) AddUnique(support->attachedBy, this);
        if (!riding && SceneObject().Parent() != &support->SceneObject()) {
            support->AttachPiece(*this);
            riding = true;
        }
    }
}

// The support's group comes first, and this piece's own is merged into it. A support without a
// group joins this piece's, and two pieces without one start a new group.
void Placeable::LinkTo(Placeable& support) {
    if (support.attachmentGroup) {
        support.attachmentGroup->AddLink(support, *this, false);
        AttachmentGroup::MergeGroups(attachmentGroup, support.attachmentGroup);
    } else if (attachmentGroup) {
        attachmentGroup->AddLink(*this, support, false);
    } else {
        AttachmentGroup::Create(support, *this);
    }
}

void Placeable::PlaceChildren(int playerNumber) {
    const auto children = Placeable::GetChildrenAndParts();
    // Children are told to send no event, so that the assembly is announced once, by the piece
    // that carries them.
    for (const auto& child : children) child->Place(playerNumber, false, true);
    for (const auto& child : children) {
        // A child without a support probe is not linked by its own Place, so it is tied in here.
        // It is tested again in case placing removed it.
        if (!child || !child->attachesToParent) continue;
        if (!attachmentGroup) {
            AttachmentGroup::Create(*this, *child);
        } else if (child->attachmentGroup != attachmentGroup) {
            attachmentGroup->AddLink(*this, *child, false);
        }
    }
}

void Placeable::ResetTransform(int) {
    SceneObject().SetPosition(WithZ(originalPosition));
    SceneObject().SetRotation(originalRotation);
    SceneObject().SetLocalScale(originalScale);
}

void Placeable::AttachPiece(Placeable& child) {
    // Refuses when this piece lies at or below the child, since a loop of carriers would send
    // GetTopPiece and IgnoreCollisionsUpward round without end.
    if (SceneObject().IsAtOrBelow(child.SceneObject()) || CheckColliding::CheckIsParent(child, *this)) return;
    if (const Ref<Placeable> former = child.parentPiece; former && former != this) {
        // When both have the same group, the child only changes carriers. DetachPiece would take
        // it out of the group that it should stay in.
        if (former->attachmentGroup != child.attachmentGroup) former->DetachPiece(child, true);
        // A piece has one carrier, or it would be weighed, lifted and destroyed with both.
        Remove(former->childPieces, child);
    }
    AddUnique(childPieces, child);

    if (!child.dontChangeArtLayers) {
        child.spriteSortOrder->SetSortOrder(spriteSortOrder->currentBaseOrder);
        if (!dontChangeArtLayers) {
            for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>()) SpriteAssignmentRule(*sprite);
        }
    }

    child.parentPiece = this;
    child.SceneObject().SetParent(SceneObject());
    IgnoreCollisionsUpward(child, true);
    // Read after SetParent, since the offset must be relative to the new carrier.
    // HoldAttachPosition would otherwise pull the child to the wrong place.
    child.relativeAttachPosition = child.SceneObject().LocalPosition();
    child.originalPosition = child.SceneObject().Position2D();
}

void Placeable::DetachPiece(Placeable& child, bool removeFromGroup) {
    if (removeFromGroup) child.LeaveGroup();
    Remove(childPieces, child);
    // A child that already rides on another piece keeps that carrier and its scene parent.
    if (child.parentPiece == this) {
        child.parentPiece = nullptr;
        child.SceneObject().SetParent(nullptr);
        child.relativeAttachPosition = {};
    }
    IgnoreCollisionsUpward(child, false);
    if (attachmentGroup && attachmentGroup->Links().empty()) attachmentGroup = nullptr;
}

void Placeable::LeaveGroup() {
    if (const auto group = attachmentGroup) group->RemovePlaceable(*this);
    attachmentGroup = nullptr;
}

void Placeable::DetachAllChildren(bool keepAttachments) {
    for (const auto& child : Placeable::GetChildrenAndParts()) {
        if (!keepAttachments || !child->attachesToParent) DetachPiece(*child, true);
    }
}

// Pairs the child's own run-phase colliders with those of this piece and of each carrier above it.
// Two colliders against three make six pairs at that level.
void Placeable::IgnoreCollisionsUpward(Placeable& child, bool ignore) {
    for (const auto& own : activeCollidersNew) {
        for (const auto& theirs : child.activeCollidersNew) {
            if (own && theirs) own->SetIgnoreCollision(*theirs, ignore);
        }
    }
    if (parentPiece) parentPiece->IgnoreCollisionsUpward(child, ignore);
}

Placeable& Placeable::GetTopPiece() { return parentPiece ? parentPiece->GetTopPiece() : *this; }

std::vector<Ref<Placeable>> Placeable::GetChildrenAndParts() const {
    std::vector<Ref<Placeable>> children = childPieces;
    RemoveAbsent(children);
    return children;
}

void Placeable::PickUp() {
    if (!pickedUp) SetPickedUp(true);
    SwitchColliderTo(ColliderModeEnum::PlacementPhase);
    for (const auto& check : placementCollidersNew) {
        // The carrier of a riding piece is held along with it, so the required probes of a rider
        // must not ignore held pieces.
        if (check && check->required) check->ignorePickedUp = !parentPiece;
    }
    for (const auto& child : Placeable::GetChildrenAndParts()) child->PickUp();
}

void Placeable::DetachChildrenForPickup(bool detachFromParent) {
    std::vector<Ref<Placeable>> attachments;
    for (const auto& child : GetChildrenAndParts()) {
        if (child->attachesToParent) {
            const Vec3 position = child->relativeAttachPosition;
            if (child->attachmentGroup == attachmentGroup) child->LeaveGroup();
            child->attachmentGroup = nullptr;
            child->relativeAttachPosition = position;
            attachments.push_back(child);
        }
        const auto part = child.As<MultipiecePart>();
        // Attachments lost their group above, so only parts without `attachesToParent` can pass
        // this test. They let go of what rests on them, but this call does not take them off their
        // carrier.
        if (part && part->mainBlock == this && part->attachmentGroup) part->DetachChildrenForPickup(false);
    }

    SetPickedUp(true);
    LeaveGroup();
    if (detachFromParent && parentPiece) parentPiece->DetachPiece(*this, true);

    for (const auto& attachment : attachments) {
        if (!attachment->childPieces.empty()) attachment->DetachAllChildren(false);
        // A part that stood on another piece comes back to its main block.
        if (attachment->parentPiece) Remove(attachment->parentPiece->childPieces, attachment);
        AddUnique(childPieces, attachment);
        // Set directly instead of through AttachPiece, which would also overwrite
        // `originalPosition` and the sort order.
        attachment->parentPiece = this;
        attachment->SceneObject().SetParent(SceneObject());
        attachment->relativeAttachPosition = attachment->SceneObject().LocalPosition();
    }
}

void Placeable::DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) {
    // What merely rests on the piece is set free, while its attachments go with it. They are
    // marked without a DestroySelf of their own, so they play no destruction sound and send no
    // message.
    if (!destroyChildren) {
        DetachAllChildren(true);
        for (const auto& child : Placeable::GetChildrenAndParts()) {
            if (!child->attachesToParent) continue;
            child->CreateSmokePoof();
            child->Disable();
            child->markedForDestruction = true;
        }
    }
    if (parentPiece) parentPiece->DetachPiece(*this, true);
    // The mark ends a repeated call here, before a second sound or message. Leaving the carrier
    // happens before this test, so it is done either way.
    if (markedForDestruction || IsDestroyed()) return;

    if (useSmoke) CreateSmokePoof();
    if (placed) {
        Disable();
    } else {
        Destroy(SceneObject());
    }
    markedForDestruction = true;
    if (!sfxDestruction.empty()) Audio::PostEvent(sfxDestruction, SceneObject());
    if (sendNetworkSignal) SendDestroyedMessage();
}

void Placeable::DestroySelfIn(bool destroyChildren, bool useSmoke, float seconds) {
    RunAfter(seconds, [=, this] { DestroySelf(destroyChildren, useSmoke, true); });
}

void Placeable::SendDestroyedMessage() const {
    if (!LobbyManager::Instance()) return;
    SendToHost(MsgPieceDestroyed{.blockId = id,
                                 .sceneLoadNumber = SessionSupervisor::Instance().sceneLoadCounter,
                                 .machineNetworkNumber = LobbyManager::Instance()->ALocalNetworkNumber()});
}

void Placeable::CreateSmokePoof() {
    // The one chance is used up even when there is no template or the extent proves too small.
    if (std::exchange(smokePoofused, true) || !explosionSmokeDebris) return;
    const GameObject& object = SceneObject();

    float size = 1;
    if (scaleSmokeDebris) {
        // Starts as a point at the piece's position and grows over its colliders. Extents of (3,
        // 4) give a size of 5, while a piece without colliders gets 0 and makes no smoke.
        Rect extent{object.Position2D(), object.Position2D()};
        for (const auto& control : allColliderControls) {
            if (const auto collider = control->GetComponent<Collider>()) extent.Encapsulate(collider->Bounds());
        }
        size = Length(extent.Extents());
        if (size <= 0.1f) return;
    }
    Instantiate(explosionSmokeDebris, object.Position(), object.Rotation()).SetLocalScale(object.LocalScale() * size);
}

}  // namespace tarnwick
