/*
 * Replaces the bomb's blast with a repaint: OnExplode gives customColor to each piece in the
 * killzone that accepts one. The same colour tints the killzone while the bomb is being placed,
 * and SetColor passes its colour to the guides too.
 */
#include "game/blocks/spraypaint.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/bomb_killzone.h"

namespace tarnwick {

void Spraypaint::EnablePlacement(bool showGuides) {
    Bomb::EnablePlacement(showGuides);
    // The preview shows the new colour.
    killzone->tintColor = customColor;
}

void Spraypaint::Place(int playerNumber) {
    placedByPlayerNumber = playerNumber;
    placed = false;
    SetPickedUp(false);
    // An unarmed bomb stops here, with no fuse animation or sound.
    if (!bombArmed) return;
    bombAnimator->SetBool("Placed", true);
    Audio::PostEvent(fuseSoundString, SceneObject());
}

void Spraypaint::SetColor(Color color) {
    for (const auto& guide : placementGuides) {
        if (guide) guide->color = color;
    }
    Bomb::SetColor(color);
}

void Spraypaint::OnExplode() {
    bombExploded = true;
    // Walks a copy, so the loop holds even if repainting a piece changes the zone's own list.
    for (const auto& object : std::vector(killzone->inBlastZone)) {
        if (!object) continue;
        const auto piece = object->GetComponent<Placeable>();
        if (!piece || !piece->canSetCustomColor) continue;
        piece->SetColor(customColor);
        piece->RemoveBombTint();
        piece->isProtected = false;
        piece->Tint();
    }
}

}  // namespace tarnwick
