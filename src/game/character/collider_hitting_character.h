#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Knocks away a character that its moving collider runs into.
class ColliderHittingCharacter : public Component {
public:
    /// Its movement gives the direction of the blow.
    Ref<GameObject> centerOfMass;
    /// Strikes in full wherever the character is, instead of by how squarely it lies ahead.
    bool ignoreCom = false;
    float strength = 0;
    float extraUp = 0;

private:
    void Start() override { previousCenterOfMass = centerOfMass->Position2D(); }
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Vec2 previousCenterOfMass;
    Vec2 velocity;
};

}  // namespace tarnwick
