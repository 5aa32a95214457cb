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
    if (startTimer < StartTime) return;
    motion.Measure(SceneObject().Position2D(), deltaTime);
    SceneObject().Translate(SceneObject().Right() * MoveSpeed * deltaTime);
    if (SceneObject().Position().x > EndXPos) {
        SceneObject().SetPosition(initialPosition);
        // Back at the start by a jump, which is no speed to hand a rider.
        motion.Renew(SceneObject().Position2D());
    }
    PickUpBoard();
}

void WaveMove::PickUpBoard() {
    if (!Surfboard || boardAttached) return;
    const Ref<Collider> board = Surfboard->SceneObject().GetComponentInChildren<Collider>();
    const Ref<Collider> crest = Crest ? Crest : SceneObject().GetComponentInChildren<Collider>();
    if (board && crest && crest->Bounds().Overlaps(board->Bounds())) AttachSurfboard();
}

void WaveMove::AttachSurfboard() {
    boardAttached = true;
    if (Surfboard) Surfboard->AttachToWave(*this);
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
