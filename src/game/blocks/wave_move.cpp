/*
 * Moves the wave to its right in each Act once `startTimer` has reached `startTime`, and jumps
 * back to the position kept by Start once x is beyond `endXPos`. `motion` is told of the position
 * before each move and renewed after each jump. In the same step the crest's bounds are compared
 * with the board's, until an overlap attaches it.
 */
#include "game/blocks/wave_move.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/blocks/surfboard.h"

namespace tarnwick {

void WaveMove::Start() {
    ActiveBlock::Start();
    initialPosition = SceneObject().Position();
    motion.Begin(SceneObject(), SceneObject().Position2D());
}

void WaveMove::Act(float deltaTime) {
    startTimer += deltaTime;
    if (startTimer < startTime) return;
    motion.Measure(SceneObject().Position2D(), deltaTime);
    SceneObject().Translate(SceneObject().Right() * moveSpeed * deltaTime);
    if (SceneObject().Position().x > endXPos) {
        SceneObject().SetPosition(initialPosition);
        // Back at the start by a jump, which is no speed to hand a rider.
        motion.Renew(SceneObject().Position2D());
    }
    PickUpBoard();
}

void WaveMove::PickUpBoard() {
    // `boardAttached` stays set through the wave's later rounds, so the board is picked up once
    // until Reset clears it.
    if (!surfboard || boardAttached) return;
    const Ref<Collider> board = surfboard->SceneObject().GetComponentInChildren<Collider>();
    const Ref<Collider> crest = waveCrest ? waveCrest : SceneObject().GetComponentInChildren<Collider>();
    if (board && crest && crest->Bounds().Overlaps(board->Bounds())) AttachSurfboard();
}

void WaveMove::AttachSurfboard() {
    boardAttached = true;
    if (surfboard) surfboard->AttachToWave(*this);
}

void WaveMove::Activate() {
    ActiveBlock::Activate();
    motion.Renew(SceneObject().Position2D());
}

void WaveMove::Reset() {
    ActiveBlock::Reset();
    Log::Info("Resetting wave");
    SceneObject().SetPosition(initialPosition);
    motion.Renew(SceneObject().Position2D());
    boardAttached = false;
}

}  // namespace tarnwick
