#include "game/blocks/spraypaint.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/bomb_killzone.h"

namespace tarnwick {

void Spraypaint::EnablePlacement(bool showGuides) {
    Bomb::EnablePlacement(showGuides);
    // The preview shows the new colour.
    Killzone->TintColor = CustomColor;
}

void Spraypaint::Place(int playerNumber) {
    placedByPlayerNumber = playerNumber;
    placed = false;
    setPickedUp(false);
    if (!bombArmed) return;
    BombAnimator->SetBool("Placed", true);
    Audio::PostEvent(FuseSoundString, SceneObject());
}

void Spraypaint::SetColor(Color color) {
    for (const auto& guide : PlacementGuides) {
        if (guide) guide->color = color;
    }
    Bomb::SetColor(color);
}

void Spraypaint::onExplode() {
    bombExploded = true;
    for (const auto& object : std::vector(Killzone->InBlastZone)) {
        if (!object) continue;
        const auto piece = object->GetComponent<Placeable>();
        if (!piece || !piece->canSetCustomColor) continue;
        piece->SetColor(CustomColor);
        piece->RemoveBombTint();
        piece->Protected = false;
        piece->Tint();
    }
}

}  // namespace tarnwick
