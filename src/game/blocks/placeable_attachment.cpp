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
    setPickedUp(false);
    placed = true;

    SnapRotation();
    OriginalPosition = SceneObject().Position2D();
    OriginalRotation = SceneObject().Rotation();
    originalScale = SceneObject().LocalScale();
    for (const auto& guide : PlacementGuides) guide->SetEnabled(false);
    Log::Info("Placing {}", UsefulName());

    RestOnSupports();
    SwitchColliderTo(ColliderModeEnum::PlacedPhase);
    if (sendEvent) GameEventManager::SendEvent(PiecePlacedEvent(playerNumber, this));
    if (!dontChangeArtLayers && !dontFollowParentLayer) {
        spriteSortOrder->setSortOrder(GameState::Instance().CurrentSortOrderNumber());
    }
    PlaceChildren(playerNumber);
}

/// Links it to everything that its probes rest on. It rides on the first of those.
void Placeable::RestOnSupports() {
    bool riding = false;
    for (const auto& probe : PlacementCollidersNew) {
        if (!probe || !probe->IsSupportProbe()) continue;
        Ref<Placeable> support = ParentPiece;
        if (!support && probe->CollidingObject) support = probe->CollidingObject->GetComponent<Placeable>();
        if (!support || support->pickedUp || (isSetPiece && !support->isSetPiece)) continue;

        LinkTo(*support);
        if (AttachesToParent && Group == support->Group) AddUnique(support->AttachedBy, this);
        if (!riding && SceneObject().Parent() != &support->SceneObject()) {
            support->AttachPiece(*this);
            riding = true;
        }
    }
}

void Placeable::LinkTo(Placeable& support) {
    if (support.Group) {
        support.Group->AddLink(support, *this, false);
        AttachmentGroup::MergeGroups(Group, support.Group);
    } else if (Group) {
        Group->AddLink(*this, support, false);
    } else {
        AttachmentGroup::Create(support, *this);
    }
}

void Placeable::PlaceChildren(int playerNumber) {
    const auto children = Placeable::GetChildrenAndParts();
    for (const auto& child : children) child->Place(playerNumber, false, true);
    for (const auto& child : children) {
        if (!child || !child->AttachesToParent) continue;
        if (!Group) {
            AttachmentGroup::Create(*this, *child);
        } else if (child->Group != Group) {
            Group->AddLink(*this, *child, false);
        }
    }
}

void Placeable::ResetTransform(int) {
    SceneObject().SetPosition(WithZ(OriginalPosition));
    SceneObject().SetRotation(OriginalRotation);
    SceneObject().SetLocalScale(originalScale);
}

void Placeable::AttachPiece(Placeable& child) {
    if (SceneObject().IsAtOrBelow(child.SceneObject()) || CheckColliding::checkIsParent(child, *this)) return;
    if (const Ref<Placeable> former = child.ParentPiece; former && former != this) {
        if (former->Group != child.Group) former->DetachPiece(child, true);
        // A piece has one carrier, or it would be weighed, lifted and destroyed with both.
        Remove(former->ChildPieces, child);
    }
    AddUnique(ChildPieces, child);

    if (!child.dontChangeArtLayers) {
        child.spriteSortOrder->setSortOrder(spriteSortOrder->currentBaseOrder);
        if (!dontChangeArtLayers) {
            for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>()) SpriteAssignmentRule(*sprite);
        }
    }

    child.ParentPiece = this;
    child.SceneObject().SetParent(SceneObject());
    IgnoreCollisionsUpward(child, true);
    child.relativeAttachPosition = child.SceneObject().LocalPosition();
    child.OriginalPosition = child.SceneObject().Position2D();
}

void Placeable::DetachPiece(Placeable& child, bool removeFromGroup) {
    if (removeFromGroup) child.LeaveGroup();
    Remove(ChildPieces, child);
    if (child.ParentPiece == this) {
        child.ParentPiece = nullptr;
        child.SceneObject().SetParent(nullptr);
        child.relativeAttachPosition = {};
    }
    IgnoreCollisionsUpward(child, false);
    if (Group && Group->Links().empty()) Group = nullptr;
}

void Placeable::LeaveGroup() {
    if (const auto group = Group) group->RemovePlaceable(*this);
    Group = nullptr;
}

void Placeable::DetachAllChildren(bool keepAttachments) {
    for (const auto& child : Placeable::GetChildrenAndParts()) {
        if (!keepAttachments || !child->AttachesToParent) DetachPiece(*child, true);
    }
}

void Placeable::IgnoreCollisionsUpward(Placeable& child, bool ignore) {
    for (const auto& own : ActiveCollidersNew) {
        for (const auto& theirs : child.ActiveCollidersNew) {
            if (own && theirs) own->SetIgnoreCollision(*theirs, ignore);
        }
    }
    if (ParentPiece) ParentPiece->IgnoreCollisionsUpward(child, ignore);
}

Placeable& Placeable::GetTopPiece() { return ParentPiece ? ParentPiece->GetTopPiece() : *this; }

std::vector<Ref<Placeable>> Placeable::GetChildrenAndParts() const {
    std::vector<Ref<Placeable>> children = ChildPieces;
    RemoveAbsent(children);
    return children;
}

std::vector<Ref<Placeable>> Placeable::GetLinkedSetPieces() {
    if (isSetPiece && Group) return {this};
    return {};
}

void Placeable::PickUp() {
    if (!pickedUp) setPickedUp(true);
    SwitchColliderTo(ColliderModeEnum::PlacementPhase);
    for (const auto& check : PlacementCollidersNew) {
        if (check && check->Required) check->ignorePickedUp = !ParentPiece;
    }
    for (const auto& child : Placeable::GetChildrenAndParts()) child->PickUp();
}

void Placeable::DetachChildrenForPickup(bool detachFromParent) {
    std::vector<Ref<Placeable>> attachments;
    for (const auto& child : GetChildrenAndParts()) {
        if (child->AttachesToParent) {
            const Vec3 position = child->relativeAttachPosition;
            if (child->Group == Group) child->LeaveGroup();
            child->Group = nullptr;
            child->relativeAttachPosition = position;
            attachments.push_back(child);
        }
        const auto part = child.As<MultipiecePart>();
        if (part && part->MainBlock == this && part->Group) part->DetachChildrenForPickup(false);
    }

    setPickedUp(true);
    LeaveGroup();
    if (detachFromParent && ParentPiece) ParentPiece->DetachPiece(*this, true);

    for (const auto& attachment : attachments) {
        if (!attachment->ChildPieces.empty()) attachment->DetachAllChildren(false);
        // A part that stood on another piece comes back to its main block.
        if (attachment->ParentPiece) Remove(attachment->ParentPiece->ChildPieces, attachment);
        AddUnique(ChildPieces, attachment);
        attachment->ParentPiece = this;
        attachment->SceneObject().SetParent(SceneObject());
        attachment->relativeAttachPosition = attachment->SceneObject().LocalPosition();
    }
}

void Placeable::DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) {
    if (!destroyChildren) {
        DetachAllChildren(true);
        for (const auto& child : Placeable::GetChildrenAndParts()) {
            if (!child->AttachesToParent) continue;
            child->CreateSmokePoof();
            child->Disable();
            child->markedForDestruction = true;
        }
    }
    if (ParentPiece) ParentPiece->DetachPiece(*this, true);
    if (markedForDestruction || IsDestroyed()) return;

    if (useSmoke) CreateSmokePoof();
    if (placed) {
        Disable();
    } else {
        Destroy(SceneObject());
    }
    markedForDestruction = true;
    if (!SFXDestruction.empty()) Audio::PostEvent(SFXDestruction, SceneObject());
    if (sendNetworkSignal) SendDestroyedMessage();
}

void Placeable::DestroySelfIn(bool destroyChildren, bool useSmoke, float seconds) {
    RunAfter(seconds, [=, this] { DestroySelf(destroyChildren, useSmoke, true); });
}

void Placeable::SendDestroyedMessage() const {
    if (!LobbyManager::Instance()) return;
    SendToHost(MsgPieceDestroyed{.BlockID = ID,
                                 .SceneLoadNumber = SessionSupervisor::Instance().SceneLoadCounter,
                                 .MachineNetworkNumber = LobbyManager::Instance()->ALocalNetworkNumber()});
}

void Placeable::CreateSmokePoof() {
    if (std::exchange(smokePoofused, true) || !explosionSmokeDebris) return;
    const GameObject& object = SceneObject();

    float size = 1;
    if (scaleSmokeDebris) {
        Rect extent{object.Position2D(), object.Position2D()};
        for (const auto& control : AllColliderControls) {
            if (const auto collider = control->GetComponent<Collider>()) extent.Encapsulate(collider->Bounds());
        }
        size = Length(extent.Extents());
        if (size <= 0.1f) return;
    }
    Instantiate(explosionSmokeDebris, object.Position(), object.Rotation()).SetLocalScale(object.LocalScale() * size);
}

}  // namespace tarnwick
