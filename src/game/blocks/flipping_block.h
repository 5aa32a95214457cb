#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class BoxCollider;

/// A block that turns over every interval, from its solid face to its spiked one and back. The animation turns it, and
/// so decides which collider faces up.
class FlippingBlock : public ActiveBlock {
public:
    Ref<BoxCollider> bottomCollider;
    Ref<BoxCollider> hazardCollider;
    float interval = 2;  // seconds between flips at the normal speed
    Ref<Animator> flippingBlockAnimator;
    float timer = 0;
    bool solid = true;

    void Disable() override;
    using Placeable::Place;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Awake() override;

private:
    void BackToSolid();
};

}  // namespace tarnwick
