/*
 * Shows one splash by turning its sprite on and triggering its animation, and hides it when
 * DoneSplashing is called. `splashing` tells a pool whether the splash is busy.
 */
#include "game/blocks/water_splash.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void WaterSplash::Start() {
    if (!animator) animator = GetComponentInChildren<tarnwick::Animator>();
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    // A splash already under way keeps its sprite.
    if (!splashing) DoneSplashing();
}

void WaterSplash::Splash() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (animator) animator->SetTrigger("Splash");
    splashing = true;
    Audio::PostEvent("SFX_Level_Iceberg_Water_Splash", SceneObject());
}

void WaterSplash::DoneSplashing() {
    splashing = false;
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

}  // namespace tarnwick
