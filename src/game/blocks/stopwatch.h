#pragma once

#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// Slows the whole game down for a while when a character touches it; then it is used up, unless pickups always come
/// back. Every machine starts the slow-down for the touches it sees, and the surrogate's flag tells the others.
class Stopwatch : public ActiveBlock {
public:
    Template pickupEffect;
    Ref<tarnwick::Animator> animator;
    /// The game speed's share over the ramp.
    Curve timeSlowCurve = Curve::Eased({{0, 1}, {1, 0}});
    float slowRampTime = 0.4f;  // seconds
    float slowDuration = 4;     // seconds
    /// The time scale meanwhile, before the game speed's rule.
    float slowSpeed = 0.5f;
    bool triggered = false;

    static bool AlwaysRespawn();

    void TriggerSlowdown();
    void Touch(Collider& other);

    void Disable() override;
    using Placeable::Place;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowArt(bool shown);
    void UseUp();
};

}  // namespace tarnwick
