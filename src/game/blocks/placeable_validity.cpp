#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/placeable.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

constexpr LayerMask kAttachmentLayers = MaskOf(layers::kPlaced, layers::kFixed);

/// Only the attachments of other pieces may be overlapped.
bool MayOverlap(const GameObject& piece, Ref<GameObject> touched) {
    return touched && !touched->IsAtOrBelow(piece) && !piece.IsAtOrBelow(*touched) &&
           CheckColliding::IsAttachment(*touched);
}

PlacementRefusal Judge(const CheckColliding& check, const GameObject& piece) {
    if (check.CollidingObject && !check.CollidingObject->GetComponent<CollisionTag>()) {
        Log::Error("Error, this object does not have a collision tag:{}", check.CollidingObject->Name());
    }
    if (!check.Colliding) return check.IsSupportProbe() ? PlacementRefusal::NeedsSupport : PlacementRefusal::None;
    const bool allowed = check.Required || check.AntiRequired || MayOverlap(piece, check.CollidingObject);
    return allowed ? PlacementRefusal::None : PlacementRefusal::Overlaps;
}

}  // namespace

bool Placeable::CanPlace() {
    if (!CanPlaceCheckThisFixedUpdate) CanPlaceCache = CanPlaceCheck();
    CanPlaceCheckThisFixedUpdate = true;
    return CanPlaceCache;
}

bool Placeable::CanPlaceCheck() { return BrokenPlacementRule() == PlacementRefusal::None; }

PlacementRefusal Placeable::WhyRefused() {
    if (CanPlace()) return PlacementRefusal::None;
    const PlacementRefusal broken = BrokenPlacementRule();
    return broken != PlacementRefusal::None ? broken : PlacementRefusal::DoesNotFit;
}

PlacementRefusal Placeable::BrokenPlacementRule() {
    using enum PlacementRefusal;
    if (IgnorePlacementRules) return None;

    std::vector<Ref<GameObject>> supports;
    std::vector<Ref<GameObject>> excluded;
    bool inBounds = IgnoreBounds;
    bool anyEnabled = false;
    for (const auto& check : PlacementCollidersNew) {
        if (!check) {
            Log::Warning("Collider for piece is NULL. It might be placeable when it should not be!");
            return None;
        }
        if (const PlacementRefusal broken = Judge(*check, SceneObject()); broken != None) return broken;
        inBounds |= check->InBounds;
        anyEnabled |= check->Enabled;
        if (check->CollidingObject && (check->AntiRequired || check->Required)) {
            (check->AntiRequired ? excluded : supports).push_back(check->CollidingObject);
        }
    }

    for (const auto& support : supports) {
        const auto supportPiece = support->GetComponent<Placeable>();
        if (Contains(excluded, support) || (isSetPiece && supportPiece && !supportPiece->isSetPiece))
            return WrongSupport;
    }
    for (const auto& child : ChildPieces) {
        if (child && !child->CanPlace()) return child->WhyRefused();
    }
    return inBounds || !anyEnabled ? None : OutsideArea;
}

std::vector<Ref<Collider>> Placeable::OverlapsOfProbe(const CheckColliding& probe) {
    return Physics::OverlapCollider(*probe.GetComponent<Collider>(), {.layers = kAttachmentLayers});
}

std::vector<Ref<Placeable>> Placeable::GetPiecesAtAttachPoints() {
    std::vector<Ref<Placeable>> pieces;
    for (const auto& probe : ReverseAttachments) {
        if (probe->CollidingObject) {
            const auto piece = probe->CollidingObject->GetComponent<Placeable>();
            if (piece && piece->placed) pieces.push_back(piece);
            continue;
        }
        for (const auto& hit : OverlapsOfProbe(*probe)) {
            const auto piece = hit->GetComponentInParent<Placeable>();
            if (piece && piece != this && probe->CheckCollidingObject(hit->SceneObject()) &&
                probe->CheckCollidingObject(piece->SceneObject())) {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

}  // namespace tarnwick
