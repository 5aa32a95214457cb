/*
 * Fades a sprite in and out according to the state of the honey it belongs to. Each frame Update
 * asks ShouldShow and moves currentAlpha one step towards the sprite's own starting alpha or
 * towards zero, by way of SetAlpha.
 */
#include "game/blocks/can_attach_indicator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/attachment_group.h"
#include "game/blocks/honey_piece.h"

namespace tarnwick {

void CanAttachIndicator::Start() {
    if (!honeyPiece) {
        Log::Warning("CanAttachIndicator: honeyPiece was not set!");
        honeyPiece = GetComponentInParent<HoneyPiece>();
    }
    spriteRenderer = GetComponent<SpriteRenderer>();
    // Must be read before SetAlpha(0) overwrites the sprite's colour: its alpha is the level the
    // fade-in stops at.
    initialColor = spriteRenderer->color;
    SetAlpha(0);
}

bool CanAttachIndicator::ShouldShow() const {
    const HoneyPiece& honey = *honeyPiece;
    if (!honey.placed || !honey.Enabled() || honey.Active() || honey.HasReverseAttachment() || !honey.attachmentGroup)
        return false;
    const Ref<Placeable> top = honey.attachmentGroup->TopParent();
    return top && top->IsMobileBlock();
}

void CanAttachIndicator::Update() {
    if (!honeyPiece) return;
    if (ShouldShow()) {
        spriteRenderer->SetEnabled(true);
        SetAlpha(MoveTowards(currentAlpha, initialColor.a, changeSpeed * Time::Delta() * 0.25f));
    } else if (currentAlpha > 0) {
        // Fades out eight times as fast as it fades in (factor 2 against 0.25); once alpha is
        // below 0.01 the sprite is switched off.
        SetAlpha(MoveTowards(currentAlpha, 0, changeSpeed * Time::Delta() * 2));
        if (currentAlpha < 0.01f) spriteRenderer->SetEnabled(false);
    }
}

void CanAttachIndicator::SetAlpha(float alpha) {
    currentAlpha = alpha;
    spriteRenderer->color = initialColor.WithAlpha(alpha);
}

}  // namespace tarnwick
