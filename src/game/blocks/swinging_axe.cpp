/*
 * Drives the swing through the animator's On flag and its speed. Act writes both whenever it runs,
 * so a changed platform speed takes effect during play, while a pause only sets the speed to zero.
 */
#include "game/blocks/swinging_axe.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void SwingingAxe::Awake() {
    ActiveBlock::Awake();
    anim = GetComponentInChildren<Animator>();
    anim->SetBool("On", true);
}

void SwingingAxe::LateUpdate() {
    if (rotateLocked) rotateLocked->SetRotation(0);
}

float SwingingAxe::SwingSpeed() const { return Modifiers::Instance().PlatformMoveSpeed() * sawMoveSpeed; }

void SwingingAxe::ActivateSound() { Audio::PostEvent(linearSawSoundEvent, SceneObject()); }

void SwingingAxe::Disable() {
    ActiveBlock::Disable();
    anim->SetBool("On", false);
}

void SwingingAxe::EnablePlacement(bool showGuides) {
    ActiveBlock::EnablePlacement(showGuides);
    anim->SetBool("On", false);
}

void SwingingAxe::Act(float) {
    anim->SetBool("On", true);
    anim->speed = SwingSpeed();
}

void SwingingAxe::Activate() {
    ActiveBlock::Activate();
    anim->SetBool("On", true);
}

void SwingingAxe::Reset() {
    ActiveBlock::Reset();
    anim->SetBool("On", false);
}

void SwingingAxe::Pause() {
    ActiveBlock::Pause();
    anim->speed = 0;
}

void SwingingAxe::Unpause() {
    ActiveBlock::Unpause();
    // Computed afresh instead of restored, so a modifier that changed during the pause counts at
    // once.
    anim->speed = SwingSpeed();
}

}  // namespace tarnwick
