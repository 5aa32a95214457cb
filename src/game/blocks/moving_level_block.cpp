/*
 * Measures how far an animated object moves between steps and hands that speed to what rides on
 * the block. Act turns the change in position into a velocity, which GetPhysicsModifier puts into
 * the block's modifier when asked. Activate and Reset start the measurement afresh, so a jump back
 * to the start is not read as motion.
 */
#include "game/blocks/moving_level_block.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void MovingLevelBlock::Awake() {
    MultipiecePart::Awake();
    pms = {{PhysicsModifier::ModType::BaseMotion, 0, {0, 0}, SceneObject()}};
    lastPosition = MoverPosition();
}

Vec2 MovingLevelBlock::MoverPosition() const { return (mover ? *mover : SceneObject()).Position2D(); }

void MovingLevelBlock::Act(float deltaTime) {
    const Vec2 position = MoverPosition();
    // Needs a deltaTime above zero. Going from x = 2 to x = 2.1 in 0.02 s gives 5 units a second.
    velocity = (position - lastPosition) / deltaTime;
    lastPosition = position;
}

Placeable::ModifierList MovingLevelBlock::GetPhysicsModifier() {
    if (!pms.empty()) pms.front().Carry(velocity);
    return pms;
}

void MovingLevelBlock::SpriteAssignmentRule(SpriteRenderer& sprite) {
    if (customAttachedSpriteLayer.empty()) return MultipiecePart::SpriteAssignmentRule(sprite);
    sprite.sortingLayer = customAttachedSpriteLayer;
}

void MovingLevelBlock::Activate() {
    MultipiecePart::Activate();
    // Where it went back to while it slept is no speed to hand a rider.
    lastPosition = MoverPosition();
    velocity = {0, 0};
    if (moverAnimator) moverAnimator->SetBool("Moving", true);
}

void MovingLevelBlock::Reset() {
    MultipiecePart::Reset();
    if (moverAnimator) moverAnimator->SetBool("Moving", false);
    velocity = {0, 0};
    lastPosition = MoverPosition();
}

void MovingLevelBlock::Pause() {
    MultipiecePart::Pause();
    if (moverAnimator) moverAnimator->speed = 0;
}

void MovingLevelBlock::Unpause() {
    MultipiecePart::Unpause();
    if (moverAnimator) moverAnimator->speed = 1;
}

}  // namespace tarnwick
