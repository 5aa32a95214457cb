/*
 * Moves the board along its own right-hand axis once StartMoving has set the flag, and measures
 * the animated body's movement in Act for the carrying modifiers. AttachToWave only starts the
 * clip; the flag comes later, from the clip itself.
 */
#include "game/blocks/surfboard.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"

namespace tarnwick {

void Surfboard::Start() {
    ActiveBlock::Start();
    initialPosition = SceneObject().Position();
    motion.Begin(SceneObject(), BoardPosition());
}

Vec2 Surfboard::BoardPosition() const {
    return (surfboardAnimator ? surfboardAnimator->SceneObject() : SceneObject()).Position2D();
}

void Surfboard::Act(float deltaTime) {
    // At the default speed of 10, a step of 0.02 seconds moves the board 0.2 units.
    if (moving) SceneObject().Translate(SceneObject().Right() * moveSpeed * deltaTime);
    motion.Measure(BoardPosition(), deltaTime);
}

void Surfboard::AttachToWave(WaveMove&) {
    if (surfboardAnimator) surfboardAnimator->SetBool("Surfing", true);
    Log::Info("Surfing");
}

void Surfboard::StartMoving() {
    Log::Info("Starting to move");
    moving = true;
}

void Surfboard::Activate() {
    ActiveBlock::Activate();
    motion.Renew(BoardPosition());
}

void Surfboard::Reset() {
    ActiveBlock::Reset();
    Log::Info("Resetting surfboard");
    SceneObject().SetPosition(initialPosition);
    if (surfboardAnimator) surfboardAnimator->SetBool("Surfing", false);
    moving = false;
    // Comes after the move home, so the measurement starts again from there.
    motion.Renew(BoardPosition());
}

void Surfboard::SpriteAssignmentRule(SpriteRenderer& sprite) { sprite.sortingLayer = sorting::kForegroundBackground; }

}  // namespace tarnwick
