#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class CheckColliding;

/// A plate that raises spikes when a character steps on it. The machine on which somebody steps on it shares the
/// firing through the piece's surrogate, so that the others raise the same spikes a step later.
class PressureTriggerSpikes : public ActiveBlock {
public:
    Ref<tarnwick::Animator> animator;
    /// The plate.
    Ref<CheckColliding> trigger;
    /// The spikes' hazard colliders, which the animation raises.
    Ref<GameObject> spikes;
    bool triggered = false;
    float lockOutTimer = 0;
    float lockOutTime = 1;
    /// Somebody who was already dead has fired it once; the dead fire it no more until the next reset.
    bool deathTriggerOnce = false;

    /// For the animation, once the spikes are back down.
    void SpikesOver();
    /// For the animation: the spikes cut while they stand.
    void SetSpikesDeadly(bool deadly);

    void Enable() override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void FixedUpdate() override;

private:
    void Fire();
};

}  // namespace tarnwick
