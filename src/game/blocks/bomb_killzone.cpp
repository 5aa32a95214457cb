/*
 * Two lists work together: inside holds the colliders touching the area, inBlastZone the pieces
 * they stand for. An entering collider is tried at once and again after each step, because a piece
 * may become acceptable without any new touch. Knows finds the piece, Counts judges the collider,
 * and List judges the piece's own state. Each change of inBlastZone raises listVersion, which
 * makes every remembered listedIn stale.
 */
#include "game/blocks/bomb_killzone.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/placeable.h"
#include "game/character/collision_tag.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

void BombKillzone::Awake() {
    WatchObject();
    killzoneCollider = GetComponent<BoxCollider>();
    if (!useCustomTint) tintColor = GameTuning::Instance().negativeColor;
}

void BombKillzone::OnObjectChanged(ObjectChange change) {
    if (change != ObjectChange::Parent) return;
    ownPieceKnown = false;
    for (Covered& seen : inside) seen.Forget();
}

Ref<Placeable> BombKillzone::OwnPiece() const {
    // hadOwnPiece tells an area that never had a piece, where the empty answer is kept, from one
    // whose piece has gone, where the search is repeated.
    if (!ownPieceKnown || (hadOwnPiece && !ownPiece)) {
        ownPiece = GetComponentInParent<Placeable>();
        ownPieceKnown = true;
        hadOwnPiece = static_cast<bool>(ownPiece);
    }
    return ownPiece;
}

std::vector<BombKillzone::Covered>::iterator BombKillzone::Find(Collider& collider) {
    return std::ranges::find(inside, Ref<Collider>(collider), &Covered::collider);
}

bool BombKillzone::Knows(Covered& seen) {
    if (seen.nearest && seen.collider->SceneObject().IsAtOrBelow(seen.nearest->SceneObject())) return true;
    // What belongs to no piece is asked again, in case it comes to ride on one.
    seen.Forget();
    seen.nearest = seen.collider->GetComponentInParent<Placeable>();
    if (!seen.nearest) return false;
    seen.isArea = static_cast<bool>(seen.collider->GetComponent<BombKillzone>());
    return true;
}

bool BombKillzone::Counts(Covered& seen) {
    // The cheap refusals first: most of what the area covers is its own piece, or another bomb's area, which is no
    // part of its bomb.
    if (seen.nearest == OwnPiece() || seen.isArea) return false;
    if (detectAttachments) return true;
    if (!seen.tag) seen.tag = seen.collider->GetComponent<CollisionTag>();
    // A collider without tags counts.
    return !seen.tag || !HasAny(seen.tag->bitMask, Tag::Attachment | Tag::StartProtection);
}

Ref<Placeable> BombKillzone::PieceOf(Covered& seen) { return Knows(seen) && Counts(seen) ? seen.nearest : nullptr; }

void BombKillzone::OnTriggerEnter(Collider& other) {
    auto known = Find(other);
    // One collider can touch more than once. It keeps a single entry, which goes when as many
    // exits as entries have come.
    if (known == inside.end()) known = inside.insert(inside.end(), Covered{other});
    ++known->touches;
    // The routine ends once inside is empty, so the next entry has to start it again.
    if (!lookingAgain.IsRunning()) lookingAgain = StartRoutine(LookAgainAfterEachStep());
    Add(*known);
}

Routine BombKillzone::LookAgainAfterEachStep() {
    while (!inside.empty()) {
        co_await NextStep();
        for (Covered& seen : inside) {
            if (seen.collider) Add(seen);
        }
    }
}

void BombKillzone::Add(Covered& seen) {
    // A piece found on the list stays there, whatever else becomes of it, until the list changes.
    if (!Knows(seen) || seen.listedIn == listVersion || !Counts(seen)) return;
    if (List(*seen.nearest)) seen.listedIn = listVersion;
}

void BombKillzone::OnTriggerExit(Collider& other) {
    const auto known = Find(other);
    if (known == inside.end()) {
        Covered passing{other};
        if (const auto piece = PieceOf(passing)) RemoveBlock(*piece);
        return;
    }
    // The piece comes off as soon as one of its colliders leaves. If others are still inside, the
    // raised version makes the next look try them again, and List puts the piece back if it still
    // accepts it.
    if (const auto piece = PieceOf(*known)) RemoveBlock(*piece);
    if (--known->touches == 0) {
        inside.erase(known);
    } else {
        known->Forget();
    }
}

void BombKillzone::AddBlock(Placeable& piece) { List(piece); }

bool BombKillzone::List(Placeable& piece) {
    // These tests only bar the way in: a piece already on the list stays there when one of them
    // begins to fail.
    if (piece.pickedUp || (piece.inDestructible && !paints) || piece.isProtected || !piece.InteractableInCurrentMode())
        return false;
    const Ref<GameObject> object = piece.SceneObject();
    if (std::ranges::find(inBlastZone, object) != inBlastZone.end()) return true;
    inBlastZone.push_back(object);
    ++listVersion;
    // With a custom tint, a piece that cannot take custom colours is listed without it.
    if (!useCustomTint || piece.canSetCustomColor) piece.AddBombTint(tintColor);
    piece.Tint();
    return true;
}

void BombKillzone::RemoveBlock(Placeable& piece) {
    const auto listed = std::ranges::find(inBlastZone, Ref<GameObject>(piece.SceneObject()));
    if (listed == inBlastZone.end()) return;
    inBlastZone.erase(listed);
    ++listVersion;
    piece.RemoveBombTint();
    piece.Tint();
}

void BombKillzone::Reset() {
    // The entries themselves stay, so a collider still in the area can bring its piece back at the
    // next look.
    for (Covered& seen : inside) seen.Forget();
    ++listVersion;
    // The list is emptied before any piece is touched, so the loop does not depend on it.
    for (const auto& object : std::exchange(inBlastZone, {})) {
        if (!object) continue;
        if (const auto piece = object->GetComponent<Placeable>()) {
            piece->RemoveBombTint();
            piece->Tint();
        }
    }
}

void BombKillzone::RecalculateBlocks() {
    Reset();
    const Vec2 middle = SceneObject().Position2D() + killzoneCollider->Offset();
    // Asks physics directly instead of relying on reported touches. A collider not yet in inside
    // is judged through a temporary entry.
    for (const auto& hit : Physics::OverlapBox({middle, killzoneCollider->Size()}, {.triggers = true})) {
        const auto known = Find(*hit);
        Covered passing{hit};
        if (const auto piece = PieceOf(known != inside.end() ? *known : passing)) AddBlock(*piece);
    }
}

}  // namespace tarnwick
