#include "game/blocks/multipiece_block.h"

#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/check_colliding.h"

namespace tarnwick {

Ref<GameObject> MultipiecePart::CollidingWith() const {
    for (const auto& check : PlacementCollidersNew) {
        if (check && check->IsSupportProbe()) return check->CollidingObject;
    }
    return nullptr;
}

float MultipiecePart::GetTotalMass() { return MainBlock ? MainBlock->GetTotalMass() : ActiveBlock::GetTotalMass(); }

void MultipiecePart::OnDestroy() {
    ActiveBlock::OnDestroy();
    // A main block that goes at the same time, as with the whole level, has nothing to announce.
    if (MainBlock && MainBlock->IsActiveAndEnabled()) MainBlock->RemovePart(*this);
}

void MultipieceBlock::Awake() {
    ActiveBlock::Awake();
    for (const auto& part : PresentParts()) {
        part->MainBlock = this;
        part->relativeAttachPosition = part->SceneObject().LocalPosition();
    }
}

void MultipieceBlock::Update() {
    const auto stands = [](const Ref<MultipiecePart>& part) { return part && !part->markedForDestruction; };
    if (!markedForDestruction && std::none_of(Parts.begin(), Parts.end(), stands)) DestroySelf(false, true, true);
}

std::vector<Ref<MultipiecePart>> MultipieceBlock::PresentParts() const {
    std::vector<Ref<MultipiecePart>> parts = Parts;
    RemoveAbsent(parts);
    return parts;
}

bool MultipieceBlock::CanPlace() {
    const auto fits = [](const Ref<MultipiecePart>& part) { return part && part->CanPlace(); };
    return ActiveBlock::CanPlace() && std::any_of(Parts.begin(), Parts.end(), fits);
}

bool MultipieceBlock::CanPlaceWithParts() {
    const auto fits = [](const Ref<MultipiecePart>& part) { return !part || part->CanPlace(); };
    return ActiveBlock::CanPlace() && std::all_of(Parts.begin(), Parts.end(), fits);
}

PlacementRefusal MultipieceBlock::WhyRefused() {
    if (CanPlace()) return PlacementRefusal::None;
    if (const PlacementRefusal broken = BrokenPlacementRule(); broken != PlacementRefusal::None) return broken;
    for (const auto& part : Parts) {
        if (part && !part->CanPlace()) return part->WhyRefused();
    }
    return PlacementRefusal::DoesNotFit;
}

void MultipieceBlock::Place(int playerNumber, bool sendEvent, bool force) {
    std::vector<bool> stands;
    for (const auto& part : Parts) stands.push_back(part && (force || part->CanPlace() || part->inDestructible));
    if (UseSpriteParts) ChoosePartSprites(stands);
    // The parts that came along when it was lifted now rest on what is there, as fresh ones do.
    for (const auto& part : PresentParts()) {
        if (part->ParentPiece == this && part->AttachesToParent && pickedUp) {
            Remove(ChildPieces, part);
            part->ParentPiece = nullptr;
        }
    }

    ActiveBlock::Place(playerNumber, sendEvent, force);
    const auto parts = Parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) {
            Log::Warning("Multipiece part is null: {}", SceneObject().Name());
        } else if (stands.at(i)) {
            parts[i]->Place(playerNumber, false, force);
        } else {
            parts[i]->DestroySelfIn(true, true, 0);
            Log::Info("Part {} can't be placed", parts[i]->SceneObject().Name());
        }
    }
}

/// A part that cannot stand does not end a run.
void MultipieceBlock::ChoosePartSprites(const std::vector<bool>& stands) {
    Ref<GameObject> support;
    int runLength = 0;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        if (!stands[i]) continue;
        const Ref<GameObject> touched = Parts[i]->CollidingWith();
        const bool last = i + 1 == Parts.size();
        Sprite& sprite = Parts[i]->PartSprite->sprite;
        if (support && support != touched) {
            if (Parts[i - 1]) Parts[i - 1]->PartSprite->sprite = runLength == 1 ? Single : Right;
            sprite = last ? Single : Left;
            runLength = 0;
        } else {
            sprite = runLength == 0 ? Left : last ? Right : Center;
        }
        support = touched;
        ++runLength;
    }
}

void MultipieceBlock::RemovePart(MultipiecePart& part) {
    if (Parts.size() == 1) return DestroySelf(false, false, true);
    Remove(Parts, part);
    part.MainBlock = nullptr;
}

float MultipieceBlock::GetTotalMass() {
    float total = Mass;
    for (const auto& part : PresentParts()) {
        for (const auto& child : part->ChildPieces) {
            // One of its own parts would answer with this very sum.
            if (child && !Contains(Parts, child)) total += child->GetTotalMass();
        }
    }
    return total;
}

std::vector<Ref<Placeable>> MultipieceBlock::GetChildrenAndParts() const {
    std::vector<Ref<Placeable>> all = ActiveBlock::GetChildrenAndParts();
    for (const auto& part : PresentParts()) all.push_back(part);
    return all;
}

void MultipieceBlock::Enable() {
    ActiveBlock::Enable();
    for (const auto& part : PresentParts()) {
        if (part->markedForDestruction) {
            part->Disable();
        } else if (!part->pickedUp) {
            part->Enable();
        }
    }
}

void MultipieceBlock::Disable() {
    ActiveBlock::Disable();
    for (const auto& part : PresentParts()) part->Disable();
}

void MultipieceBlock::EnablePlacement(bool showGuides) {
    ActiveBlock::EnablePlacement(showGuides);
    for (const auto& part : PresentParts()) {
        part->markedForDestruction ? part->Disable() : part->EnablePlacement(showGuides);
    }
}

void MultipieceBlock::EnablePlaced() {
    ActiveBlock::EnablePlaced();
    for (const auto& part : PresentParts()) {
        if (!part->IsDestroyedInPlace()) part->EnablePlaced();
    }
}

void MultipieceBlock::PickUp() {
    ActiveBlock::PickUp();
    for (const auto& part : PresentParts()) {
        if (!part->IsDestroyedInPlace()) part->PickUp();
    }
}

void MultipieceBlock::setPickedUp(bool value) {
    pickedUp = value;
    for (const auto& part : PresentParts()) part->setPickedUp(value);
}

void MultipieceBlock::DetachAllChildren(bool keepAttachments) {
    ActiveBlock::DetachAllChildren(keepAttachments);
    for (const auto& part : PresentParts()) part->DetachAllChildren(keepAttachments);
}

void MultipieceBlock::DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) {
    for (const auto& part : PresentParts()) part->DestroySelf(destroyChildren, useSmoke, sendNetworkSignal);
    ActiveBlock::DestroySelf(destroyChildren, useSmoke, sendNetworkSignal);
}

void MultipieceBlock::SetColor(Color color) {
    ActiveBlock::SetColor(color);
    for (const auto& part : PresentParts()) part->SetColor(color);
}

void MultipieceBlock::Tint() {
    ActiveBlock::Tint();
    for (const auto& part : PresentParts()) {
        if (!Separable) part->HoveredCursors = HoveredCursors;
        part->Tint();
    }
}

}  // namespace tarnwick
