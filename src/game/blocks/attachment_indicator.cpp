/*
 * Checks its parts every frame and swaps the starting sprite for an empty one while any of them
 * could be placed.
 */
#include "game/blocks/attachment_indicator.h"

#include "engine/render/sprite_renderer.h"
#include "game/blocks/multipiece_part.h"

namespace tarnwick {

void AttachmentIndicator::Start() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) initialSprite = spriteRenderer->sprite;
}

void AttachmentIndicator::Update() {
    if (!spriteRenderer) return;
    bool fits = false;
    for (const auto& part : attachmentParts) {
        // One placed part is enough to end the checks, as the component switches itself off.
        if (part && part->placed) return SetEnabled(false);
        fits |= part && part->CanPlace();
    }
    spriteRenderer->sprite = fits ? Sprite() : initialSprite;
}

}  // namespace tarnwick
