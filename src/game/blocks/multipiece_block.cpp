/*
 * Lets several parts be placed, shown and destroyed as one item, while each part can still fail or
 * vanish alone. Awake links the parts to the item, and calls such as Enable or Tint then act on
 * the item and after it on its parts. Place settles which parts can stand and destroys the others.
 * A part that is destroyed reports back through RemovePart, and the item ends with its last part,
 * either there or in Update.
 */
#include "game/blocks/multipiece_block.h"

#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/check_colliding.h"

namespace tarnwick {

// The first support probe decides, even when it touches nothing; later probes are not asked.
Ref<GameObject> MultipiecePart::CollidingWith() const {
    for (const auto& check : placementCollidersNew) {
        if (check && check->IsSupportProbe()) return check->collidingObject;
    }
    return nullptr;
}

float MultipiecePart::GetTotalMass() { return mainBlock ? mainBlock->GetTotalMass() : ActiveBlock::GetTotalMass(); }

void MultipiecePart::OnDestroy() {
    ActiveBlock::OnDestroy();
    // A main block that goes at the same time, as with the whole level, has nothing to announce.
    if (mainBlock && mainBlock->IsActiveAndEnabled()) mainBlock->RemovePart(*this);
}

void MultipieceBlock::Awake() {
    ActiveBlock::Awake();
    for (const auto& part : PresentParts()) {
        part->mainBlock = this;
        part->relativeAttachPosition = part->SceneObject().LocalPosition();
    }
}

void MultipieceBlock::Update() {
    const auto stands = [](const Ref<MultipiecePart>& part) { return part && !part->markedForDestruction; };
    // An empty list, or one with only null entries, also counts as having no part left. The mark
    // on the item keeps it from being destroyed again on later frames.
    if (!markedForDestruction && std::none_of(pieceParts.begin(), pieceParts.end(), stands))
        DestroySelf(false, true, true);
}

std::vector<Ref<MultipiecePart>> MultipieceBlock::PresentParts() const {
    // Being a copy, it lets callers loop on while RemovePart takes entries out of pieceParts.
    std::vector<Ref<MultipiecePart>> parts = pieceParts;
    RemoveAbsent(parts);
    return parts;
}

bool MultipieceBlock::CanPlace() {
    // A null part counts as not fitting here, but as no obstacle in CanPlaceWithParts. With no
    // parts at all this check fails and that one passes.
    const auto fits = [](const Ref<MultipiecePart>& part) { return part && part->CanPlace(); };
    return ActiveBlock::CanPlace() && std::any_of(pieceParts.begin(), pieceParts.end(), fits);
}

bool MultipieceBlock::CanPlaceWithParts() {
    const auto fits = [](const Ref<MultipiecePart>& part) { return !part || part->CanPlace(); };
    return ActiveBlock::CanPlace() && std::all_of(pieceParts.begin(), pieceParts.end(), fits);
}

PlacementRefusal MultipieceBlock::WhyRefused() {
    if (CanPlace()) return PlacementRefusal::None;
    if (const PlacementRefusal broken = BrokenPlacementRule(); broken != PlacementRefusal::None) return broken;
    for (const auto& part : pieceParts) {
        if (part && !part->CanPlace()) return part->WhyRefused();
    }
    // Reached when the item itself does not fit though it breaks no named rule, or when it has no
    // parts.
    return PlacementRefusal::DoesNotFit;
}

void MultipieceBlock::Place(int playerNumber, bool sendEvent, bool force) {
    // Settled for all parts before any is placed, so that placing one cannot change the answer for
    // the next. Entries match pieceParts by index.
    std::vector<bool> stands;
    for (const auto& part : pieceParts) stands.push_back(part && (force || part->CanPlace() || part->inDestructible));
    if (useSpriteParts) ChoosePartSprites(stands);
    // The parts that came along when it was lifted now rest on what is there, as fresh ones do.
    for (const auto& part : PresentParts()) {
        if (part->parentPiece == this && part->attachesToParent && pickedUp) {
            Remove(childPieces, part);
            part->parentPiece = nullptr;
        }
    }

    ActiveBlock::Place(playerNumber, sendEvent, force);
    // The copy keeps the indices in line with stands, even if a part leaves pieceParts during the
    // loop.
    const auto parts = pieceParts;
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
    // Needs a partSprite on each part that stands. Four parts on supports A, A, B, B become left,
    // right, left, right; three on A, A, B become left, right, single.
    Ref<GameObject> support;
    int runLength = 0;
    for (std::size_t i = 0; i < pieceParts.size(); ++i) {
        if (!stands[i]) continue;
        const Ref<GameObject> touched = pieceParts[i]->CollidingWith();
        const bool last = i + 1 == pieceParts.size();
        Sprite& sprite = pieceParts[i]->partSprite->sprite;
        if (support && support != touched) {
            // The previous part was drawn before its run was known to end, so it is corrected now:
            // a run of one turns from left to single, a longer one gets its right end.
            if (pieceParts[i - 1]) pieceParts[i - 1]->partSprite->sprite = runLength == 1 ? single : right;
            sprite = last ? single : left;
            runLength = 0;
        } else {
            sprite = runLength == 0 ? left : last ? right : center;
        }
        support = touched;
        ++runLength;
    }
}

void MultipieceBlock::RemovePart(MultipiecePart& part) {
    // The last entry stays in the list and takes the whole item with it. Null entries count too;
    // if only those remain after a removal, Update ends the item.
    if (pieceParts.size() == 1) return DestroySelf(false, false, true);
    Remove(pieceParts, part);
    part.mainBlock = nullptr;
}

float MultipieceBlock::GetTotalMass() {
    // The parts' own masses are not added, only what rests on them. A mass of 2 with children
    // totalling 1 and 3 gives 6.
    float total = mass;
    for (const auto& part : pieceParts) {
        if (!part) continue;
        for (const auto& child : part->childPieces) {
            // One of its own parts would answer with this very sum.
            if (child && !Contains(pieceParts, child)) total += child->GetTotalMass();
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
            // A part that is still held is left as it is.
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

void MultipieceBlock::SetPickedUp(bool value) {
    pickedUp = value;
    for (const auto& part : PresentParts()) part->SetPickedUp(value);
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
        // Sharing the item's cursors tints all parts alike when any cursor is on the item;
        // separable parts keep their own.
        if (!separable) part->hoveredCursors = hoveredCursors;
        part->Tint();
    }
}

}  // namespace tarnwick
