/*
 * Drives the saw through its animator: "SawOn" says whether it runs, and the animator's speed says
 * how fast.
 */
#include "game/blocks/linear_saw.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void LinearSaw::Awake() {
    ActiveBlock::Awake();
    anim = GetComponent<Animator>();
    anim->SetBool("SawOn", true);
}

float LinearSaw::RunSpeed() const { return Modifiers::Instance().PlatformMoveSpeed() * sawMoveSpeed; }

void LinearSaw::ShowBlade(bool shown) {
    if (!spinner) return;
    for (const auto& sprite : spinner->GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(shown);
}

void LinearSaw::ActivateSound() { Audio::PostEvent(linearSawSoundEvent, SceneObject()); }

void LinearSaw::Disable() {
    ActiveBlock::Disable();
    anim->SetBool("SawOn", false);
    ShowBlade(false);
}

// Shows the blade but leaves "SawOn" alone; Act or Activate sets it again.
void LinearSaw::Enable() {
    ActiveBlock::Enable();
    ShowBlade(true);
}

void LinearSaw::EnablePlacement(bool showGuides) {
    ActiveBlock::EnablePlacement(showGuides);
    anim->SetBool("SawOn", false);
}

void LinearSaw::Act(float) {
    anim->SetBool("SawOn", true);
    // Set on every call, so a change of the platform speed modifier takes hold during a run.
    anim->speed = RunSpeed();
}

void LinearSaw::Activate() {
    ActiveBlock::Activate();
    anim->SetBool("SawOn", true);
}

void LinearSaw::Reset() {
    ActiveBlock::Reset();
    anim->SetTrigger("Reset");
    anim->SetBool("SawOn", false);
}

void LinearSaw::Pause() {
    ActiveBlock::Pause();
    anim->speed = 0;
}

void LinearSaw::Unpause() {
    ActiveBlock::Unpause();
    // Worked out afresh instead of restored from before the pause, so a modifier changed meanwhile
    // counts.
    anim->speed = RunSpeed();
}

}  // namespace tarnwick
