/*
 * Measures how far the animated load moved since the last step and hands that speed to riders as a
 * base motion. Act measures, and GetPhysicsModifier writes the latest velocity into the one entry
 * that Start made.
 */
#include "game/blocks/crane_move.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

namespace tarnwick {

void CraneMove::Start() {
    ActiveBlock::Start();
    pms = {{PhysicsModifier::ModType::BaseMotion, 0, {0, 0}, SceneObject()}};
    lastPosition = LoadPosition();
}

Vec2 CraneMove::LoadPosition() const {
    return (craneAnimator ? craneAnimator->SceneObject() : SceneObject()).Position2D();
}

void CraneMove::Act(float deltaTime) {
    // The first step after a pause sees no jump, because Pause also stops the animation and the
    // load stays at lastPosition.
    if (Paused()) return;
    const Vec2 position = LoadPosition();
    // A load that moved 0.1 units in a step of 0.02 seconds gets a speed of 5.
    velocity = (position - lastPosition) / deltaTime;
    lastPosition = position;
}

Placeable::ModifierList CraneMove::GetPhysicsModifier() {
    if (!pms.empty()) pms.front().Carry(velocity);
    return pms;
}

void CraneMove::Activate() {
    ActiveBlock::Activate();
    // Where the load went back to while it rested is no speed to hand a rider.
    lastPosition = LoadPosition();
    velocity = {0, 0};
    if (craneAnimator) craneAnimator->SetBool("Moving", true);
    if (!startSoundFxString.empty()) Audio::PostEvent(startSoundFxString, SceneObject());
}

void CraneMove::Reset() {
    ActiveBlock::Reset();
    velocity = {0, 0};
    if (craneAnimator) craneAnimator->SetBool("Moving", false);
    if (!stopSoundFxString.empty()) Audio::PostEvent(stopSoundFxString, SceneObject());
    lastPosition = LoadPosition();
}

void CraneMove::Pause() {
    ActiveBlock::Pause();
    if (craneAnimator) craneAnimator->speed = 0;
}

void CraneMove::Unpause() {
    ActiveBlock::Unpause();
    if (craneAnimator) craneAnimator->speed = 1;
}

}  // namespace tarnwick
