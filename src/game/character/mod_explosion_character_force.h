#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;

/// The blast of an exploding projectile: pushes away the characters that enter its trigger.
class ModExplosionCharacterForce : public Component, public IGameEventListener {
public:
    Ref<GameObject> centerOfMass;
    float strength = 0;
    float extraUp = 0;
    float centerStrengthMultiplier = 1;
    float edgeStrengthModifier = 1;

    /// The impulse for a character at that world position.
    Vec2 ForceAt(Vec2 position) const;

    void Pause();
    void Unpause();
    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Animator> animator;
};

}  // namespace tarnwick
