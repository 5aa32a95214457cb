#include "game/blocks/flipping_block.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void FlippingBlock::Awake() {
    ActiveBlock::Awake();
    FlippingBlockAnimator->SetBool("Solid", true);
}

void FlippingBlock::BackToSolid() {
    FlippingBlockAnimator->SetBool("Solid", true);
    FlippingBlockAnimator->SetTrigger("Reset");
    solid = true;
    timer = 0;
}

void FlippingBlock::Disable() {
    ActiveBlock::Disable();
    BackToSolid();
}

void FlippingBlock::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    BottomCollider->SetEnabled(true);
    HazardCollider->SetEnabled(true);
}

void FlippingBlock::Act(float deltaTime) {
    timer += deltaTime;
    if (timer < Interval / Modifiers::Instance().PlatformMoveSpeed()) return;
    solid = !solid;
    FlippingBlockAnimator->SetBool("Solid", solid);
    timer = 0;
}

void FlippingBlock::Reset() {
    ActiveBlock::Reset();
    BackToSolid();
}

void FlippingBlock::Pause() {
    ActiveBlock::Pause();
    FlippingBlockAnimator->speed = 0;
}

void FlippingBlock::Unpause() {
    ActiveBlock::Unpause();
    FlippingBlockAnimator->speed = 1;
}

}  // namespace tarnwick
