#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class CircleCollider;
class Projectile;

/// Pulls shots towards its middle inside a circle, or pushes them away, and turns their noses to the middle; a shot
/// that reaches its core ends there. Its trigger lies among the air fields, where paper planes crash at once. Every
/// machine bends its own copies of the shots.
class AttractorRepulsor : public Component, public IGameEventListener {
public:
    float radius = 10;
    float innerRadius = 1;
    /// Units a second squared at full strength; below 0 it pulls.
    float pushAccel = -10;
    /// The share of the strength, from 0 on the rim to 1 in the middle.
    Curve distanceFactor{{0, 0}, {1, 1}};
    float centerRotateDelay = 0.2f;  // seconds
    std::vector<Ref<Projectile>> affectedProjectiles;
    bool pauseAttraction = false;

    void HandleEvent(GameEvent& e) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnTriggerEnter(Collider& other) override { Collect(other); }
    void OnTriggerStay(Collider& other) override { Collect(other); }
    void OnTriggerExit(Collider& other) override;
    void Collect(Collider& other);
    void FitCircle();

    std::vector<Ref<Projectile>> destroyedProjectiles;
};

}  // namespace tarnwick
