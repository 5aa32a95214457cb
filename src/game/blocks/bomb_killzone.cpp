#include "game/blocks/bomb_killzone.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/placeable.h"
#include "game/character/collision_tag.h"
#include "game/frame/game_settings.h"

namespace tarnwick {

void BombKillzone::Awake() {
    WatchObject();
    killzoneCollider = GetComponent<BoxCollider>();
    if (!UseCustomTint) TintColor = GameSettings::GetInstance().negativeColor;
}

void BombKillzone::OnObjectChanged(ObjectChange change) {
    if (change != ObjectChange::Parent) return;
    ownPieceKnown = false;
    covered.clear();
}

Ref<Placeable> BombKillzone::OwnPiece() const {
    if (!ownPieceKnown || (hadOwnPiece && !ownPiece)) {
        ownPiece = GetComponentInParent<Placeable>();
        ownPieceKnown = true;
        hadOwnPiece = static_cast<bool>(ownPiece);
    }
    return ownPiece;
}

Ref<Placeable> BombKillzone::PieceOf(Collider& other, Covered** seen) {
    auto known = covered.find(Ref<Collider>(other));
    if (known == covered.end() || !known->second.nearest ||
        !other.SceneObject().IsAtOrBelow(known->second.nearest->SceneObject())) {
        const Ref<Placeable> nearest = other.GetComponentInParent<Placeable>();
        // What belongs to no piece is asked again, in case it comes to ride on one.
        if (!nearest) return nullptr;
        known = covered.insert_or_assign(other, Covered{nearest, static_cast<bool>(other.GetComponent<BombKillzone>())})
                    .first;
    }
    Covered& kept = known->second;
    // The cheap refusals first: most of what the area covers is its own piece, or another bomb's area, which is no
    // part of its bomb.
    if (kept.nearest == OwnPiece() || kept.isArea) return nullptr;
    if (!DetectAttachments) {
        if (!kept.tag) kept.tag = other.GetComponent<CollisionTag>();
        if (kept.tag && HasAny(kept.tag->bitMask, Tag::Attachment | Tag::StartProtection)) return nullptr;
    }
    if (seen) *seen = &kept;
    return kept.nearest;
}

void BombKillzone::Add(Collider& other) {
    Covered* seen = nullptr;
    const auto piece = PieceOf(other, &seen);
    if (!piece || seen->listedIn == listVersion) return;
    if (List(*piece)) seen->listedIn = listVersion;
}

void BombKillzone::OnTriggerExit(Collider& other) {
    if (const auto piece = PieceOf(other)) removeBlock(*piece);
    covered.erase(Ref<Collider>(other));
}

void BombKillzone::addBlock(Placeable& piece) { List(piece); }

bool BombKillzone::List(Placeable& piece) {
    if (piece.pickedUp || (piece.inDestructible && !Paints) || piece.Protected || !piece.InteractableInCurrentMode())
        return false;
    const Ref<GameObject> object = piece.SceneObject();
    if (std::ranges::find(InBlastZone, object) != InBlastZone.end()) return true;
    InBlastZone.push_back(object);
    ++listVersion;
    if (!UseCustomTint || piece.canSetCustomColor) piece.AddBombTint(TintColor);
    piece.Tint();
    return true;
}

void BombKillzone::removeBlock(Placeable& piece) {
    const auto listed = std::ranges::find(InBlastZone, Ref<GameObject>(piece.SceneObject()));
    if (listed == InBlastZone.end()) return;
    InBlastZone.erase(listed);
    ++listVersion;
    piece.RemoveBombTint();
    piece.Tint();
}

void BombKillzone::Reset() {
    covered.clear();
    ++listVersion;
    for (const auto& object : std::exchange(InBlastZone, {})) {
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
    for (const auto& hit : Physics::OverlapBox({middle, killzoneCollider->Size()}, {.triggers = true})) {
        if (const auto piece = PieceOf(*hit)) addBlock(*piece);
    }
}

}  // namespace tarnwick
