/*
 * Plays one puff: Poof switches renderer and animator on, DonePoofing switches both off, so an
 * idle effect isn't drawn.
 */
#include "game/character/smoke_effect.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void SmokeEffect::Awake() {
    animator = GetComponent<Animator>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    SetPlaying(false);
}

void SmokeEffect::Poof() {
    // The pool has just moved the object from its last spot, which must not show as a glide.
    SceneObject().SkipInterpolation();
    SetPlaying(true);
    animator->SetTrigger("Poof");
}

void SmokeEffect::DonePoofing() {
    SetPlaying(false);
    SceneObject().SetLocalPosition(Vec3());
}

void SmokeEffect::SetPlaying(bool playing) {
    spriteRenderer->SetEnabled(playing);
    animator->SetEnabled(playing);
}

}  // namespace tarnwick
