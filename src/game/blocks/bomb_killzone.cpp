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
    if (change == ObjectChange::Parent) ownPieceKnown = false;
}

Ref<Placeable> BombKillzone::OwnPiece() const {
    if (!ownPieceKnown || (hadOwnPiece && !ownPiece)) {
        ownPiece = GetComponentInParent<Placeable>();
        ownPieceKnown = true;
        hadOwnPiece = static_cast<bool>(ownPiece);
    }
    return ownPiece;
}

Ref<Placeable> BombKillzone::PieceOf(Collider& other) const {
    // The cheap refusals first: most of what the area covers is no piece, or its own.
    const Ref<Placeable> piece = other.GetComponentInParent<Placeable>();
    if (!piece || piece == OwnPiece()) return nullptr;
    if (other.GetComponent<BombKillzone>()) return nullptr;  // another bomb's area is no part of its bomb
    if (!DetectAttachments && HasAny(CollisionTag::Of(other.SceneObject()), Tag::Attachment | Tag::StartProtection)) {
        return nullptr;
    }
    return piece;
}

void BombKillzone::Add(Collider& other) {
    if (const auto piece = PieceOf(other)) addBlock(*piece);
}

void BombKillzone::OnTriggerExit(Collider& other) {
    if (const auto piece = PieceOf(other)) removeBlock(*piece);
}

void BombKillzone::addBlock(Placeable& piece) {
    if (piece.pickedUp || (piece.inDestructible && !Paints) || piece.Protected || !piece.InteractableInCurrentMode())
        return;
    const Ref<GameObject> object = piece.SceneObject();
    if (std::ranges::find(InBlastZone, object) != InBlastZone.end()) return;
    InBlastZone.push_back(object);
    if (!UseCustomTint || piece.canSetCustomColor) piece.AddBombTint(TintColor);
    piece.Tint();
}

void BombKillzone::removeBlock(Placeable& piece) {
    const auto listed = std::ranges::find(InBlastZone, Ref<GameObject>(piece.SceneObject()));
    if (listed == InBlastZone.end()) return;
    InBlastZone.erase(listed);
    piece.RemoveBombTint();
    piece.Tint();
}

void BombKillzone::Reset() {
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
