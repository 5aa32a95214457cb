/*
 * Hands the trap, the reset and the pause on to the animator, which does the moving; without one,
 * those steps are skipped.
 */
#include "game/blocks/boulder.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

namespace tarnwick {

void Boulder::Start() {
    ActiveBlock::Start();
    if (!animator) animator = GetComponent<tarnwick::Animator>();
}

void Boulder::TriggerTrap() {
    if (animator) animator->SetTrigger("Trap");
}

void Boulder::Reset() {
    ActiveBlock::Reset();
    if (animator) animator->SetTrigger("Reset");
    // Posted at every reset, whether or not the trap was sprung.
    Audio::PostEvent("SFX_Level_Jungle_RockWheel_Stop", SceneObject());
}

void Boulder::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void Boulder::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

}  // namespace tarnwick
