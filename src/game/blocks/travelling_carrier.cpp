/*
 * Carries riders on a body that an animation moves. Activate starts the clip, Act measures where
 * the body has got to, and Reset stops both the measurement and the clip. The animator is
 * optional: without one, the carrier's own position is measured.
 */
#include "game/blocks/travelling_carrier.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

namespace tarnwick {

void TravellingCarrier::Start() {
    ActiveBlock::Start();
    motion.Begin(SceneObject(), BodyPosition());
}

Vec2 TravellingCarrier::BodyPosition() const {
    const Ref<Animator> travel = Travel();
    return (travel ? travel->SceneObject() : SceneObject()).Position2D();
}

void TravellingCarrier::Act(float deltaTime) { motion.Measure(BodyPosition(), deltaTime); }

void TravellingCarrier::Activate() {
    ActiveBlock::Activate();
    // Renewed before the clip is told to move, so measuring begins at the place of departure.
    motion.Renew(BodyPosition());
    if (const Ref<Animator> travel = Travel()) travel->SetBool("Moving", true);
    travelling = true;
    if (!startSoundFxString.empty()) Audio::PostEvent(startSoundFxString, SceneObject());
}

void TravellingCarrier::Reset() {
    ActiveBlock::Reset();
    motion.Stop();
    if (const Ref<Animator> travel = Travel()) travel->SetBool("Moving", false);
    // Every phase change resets it; only a body that was under way comes to a stop that can be heard.
    if (std::exchange(travelling, false) && !stopSoundFxString.empty())
        Audio::PostEvent(stopSoundFxString, SceneObject());
}

void TravellingCarrier::Pause() {
    ActiveBlock::Pause();
    // Zero speed holds the clip where it is; the Moving flag stays set, so Unpause continues the
    // same journey.
    if (const Ref<Animator> travel = Travel()) travel->speed = 0;
}

void TravellingCarrier::Unpause() {
    ActiveBlock::Unpause();
    if (const Ref<Animator> travel = Travel()) travel->speed = 1;
}

}  // namespace tarnwick
