/*
 * Decides whether a piece may be put down where it is, and why not. Each placement collider is
 * judged by itself first; then the supports they found, the child pieces and the building area are
 * checked, and the first broken rule is the answer. CanPlace keeps the result until
 * canPlaceCheckThisFixedUpdate is cleared, so repeated questions, such as those from tinting each
 * sprite, cost one check. The last part finds the pieces that sit at this piece's attachment
 * probes.
 */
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
    // Parts of the piece itself and the objects it hangs under are not attachments of another
    // piece, so they are ruled out first.
    return touched && !touched->IsAtOrBelow(piece) && !piece.IsAtOrBelow(*touched) &&
           CheckColliding::IsAttachment(*touched);
}

PlacementRefusal Judge(const CheckColliding& check, const GameObject& piece) {
    if (check.collidingObject && !check.collidingObject->GetComponent<CollisionTag>()) {
        Log::Error("Error, this object does not have a collision tag:{}", check.collidingObject->Name());
    }
    // Touching nothing is a failure only for a probe that looks for support.
    if (!check.colliding) return check.IsSupportProbe() ? PlacementRefusal::NeedsSupport : PlacementRefusal::None;
    // Required and anti-required probes pass here whatever they touch; BrokenPlacementRule weighs
    // their objects once it has collected them all.
    const bool allowed = check.required || check.antiRequired || MayOverlap(piece, check.collidingObject);
    return allowed ? PlacementRefusal::None : PlacementRefusal::Overlaps;
}

}  // namespace

bool Placeable::CanPlace() {
    if (!canPlaceCheckThisFixedUpdate) canPlaceCache = CanPlaceCheck();
    canPlaceCheckThisFixedUpdate = true;
    return canPlaceCache;
}

bool Placeable::CanPlaceCheck() { return BrokenPlacementRule() == PlacementRefusal::None; }

PlacementRefusal Placeable::WhyRefused() {
    if (CanPlace()) return PlacementRefusal::None;
    const PlacementRefusal broken = BrokenPlacementRule();
    // CanPlace can say no although none of the shared rules is broken, and the player still needs
    // a reason.
    return broken != PlacementRefusal::None ? broken : PlacementRefusal::DoesNotFit;
}

PlacementRefusal Placeable::BrokenPlacementRule() {
    using enum PlacementRefusal;
    if (ignorePlacementRules) return None;

    std::vector<Ref<GameObject>> supports;
    std::vector<Ref<GameObject>> excluded;
    bool inBounds = ignoreBounds;
    bool anyEnabled = false;
    for (const auto& check : placementCollidersNew) {
        if (!check) {
            Log::Warning("Collider for piece is NULL. It might be placeable when it should not be!");
            return None;
        }
        if (const PlacementRefusal broken = Judge(*check, SceneObject()); broken != None) return broken;
        // One collider inside the area is enough: with three colliders of which one is inside, the
        // piece is in bounds.
        inBounds |= check->inBounds;
        anyEnabled |= check->enabled;
        if (check->collidingObject && (check->antiRequired || check->required)) {
            (check->antiRequired ? excluded : supports).push_back(check->collidingObject);
        }
    }

    for (const auto& support : supports) {
        const auto supportPiece = support->GetComponent<Placeable>();
        // An excluded object can't serve as support even if another probe requires it. A set piece
        // may rest on another set piece or on something that is no Placeable, but not on an
        // ordinary piece.
        if (Contains(excluded, support) || (isSetPiece && supportPiece && !supportPiece->isSetPiece))
            return WrongSupport;
    }
    for (const auto& child : childPieces) {
        // The child's own reason is passed up, so the player learns what is really in the way.
        if (child && !child->CanPlace()) return child->WhyRefused();
    }
    // Without an enabled collider there is nothing to measure against the area, so that rule is
    // dropped.
    return inBounds || !anyEnabled ? None : OutsideArea;
}

std::vector<Ref<Collider>> Placeable::OverlapsOfProbe(const CheckColliding& probe) {
    return Physics::OverlapCollider(*probe.GetComponent<Collider>(), {.layers = kAttachmentLayers});
}

std::vector<Ref<Placeable>> Placeable::GetPiecesAtAttachPoints() {
    std::vector<Ref<Placeable>> pieces;
    for (const auto& probe : reverseAttachments) {
        // A contact that the probe already holds is used as it stands; physics is queried only
        // without one.
        if (probe->collidingObject) {
            const auto piece = probe->collidingObject->GetComponent<Placeable>();
            if (piece && piece->placed) pieces.push_back(piece);
            continue;
        }
        for (const auto& hit : OverlapsOfProbe(*probe)) {
            const auto piece = hit->GetComponentInParent<Placeable>();
            // Both the collider hit and the piece that owns it must suit the probe. A piece can be
            // listed more than once, through several colliders or probes.
            if (piece && piece != this && probe->CheckCollidingObject(hit->SceneObject()) &&
                probe->CheckCollidingObject(piece->SceneObject())) {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

}  // namespace tarnwick
