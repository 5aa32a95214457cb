#pragma once

#include "game/blocks/projectile.h"
#include "game/core/layers.h"

namespace tarnwick {

/// The body of a paper plane, behind its nose: a shot of another launcher that flies into it, or the mark that a puck
/// leaves there, brings the plane down. Only what flies counts, so a rider's feet and probes on the back never do.
class AirplaneProjectileTrigger : public Component {
public:
    Ref<Projectile> airplane;

private:
    void OnTriggerEnter(Collider& other) override {
        if (airplane && other.SceneObject().Layer() == layers::kProjectile) airplane->ProjectileTrigger(other);
    }
};

}  // namespace tarnwick
