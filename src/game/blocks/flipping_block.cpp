/*
 * Counts play time in `Act` and hands the face that is due to the animator as a bool. `Reset` and
 * `Disable` both go through `BackToSolid`, which brings bool, flag and timer into line together. A
 * pause freezes a turn midway through the animator's speed.
 */
#include "game/blocks/flipping_block.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void FlippingBlock::Awake() {
    ActiveBlock::Awake();
    flippingBlockAnimator->SetBool("Solid", true);
}

void FlippingBlock::BackToSolid() {
    flippingBlockAnimator->SetBool("Solid", true);
    flippingBlockAnimator->SetTrigger("Reset");
    solid = true;
    // A full interval on the solid face follows.
    timer = 0;
}

void FlippingBlock::Disable() {
    ActiveBlock::Disable();
    BackToSolid();
}

void FlippingBlock::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    bottomCollider->SetEnabled(true);
    hazardCollider->SetEnabled(true);
}

void FlippingBlock::Act(float deltaTime) {
    timer += deltaTime;
    // An interval of 2 at a speed of 2 flips after 1 second.
    if (timer < interval / Modifiers::Instance().PlatformMoveSpeed()) return;
    solid = !solid;
    flippingBlockAnimator->SetBool("Solid", solid);
    timer = 0;
}

void FlippingBlock::Reset() {
    ActiveBlock::Reset();
    BackToSolid();
}

void FlippingBlock::Pause() {
    ActiveBlock::Pause();
    flippingBlockAnimator->speed = 0;
}

void FlippingBlock::Unpause() {
    ActiveBlock::Unpause();
    flippingBlockAnimator->speed = 1;
}

}  // namespace tarnwick
