#pragma once

#include <set>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Character;
class Projectile;

/// Air that moves through the region of its trigger: it blows characters and projectiles one way or, as a black hole,
/// pulls them towards a centre. It acts in every phase, and stops only while the game is paused.
class WindArea : public Component, public IGameEventListener {
public:
    enum class OperationMode { Wind, Blackhole };

    OperationMode operationMode = OperationMode::Wind;
    bool pauseWind = false;
    /// Direction and strength together: it is not normalised.
    Vec2 blowDirection{1, 0};
    float projectileBlowPower = 1;
    float projectileBlowPowerAgainstGravity = 1;
    float characterBlowPower = 1;
    /// A factor of the pull by the distance from the centre.
    Curve blackHoleDistanceAttenuation{{0, 1}, {1, 1}};
    Ref<GameObject> blackholeCenter;

    std::set<Ref<Character>> affectedCharacters;
    std::set<Ref<Projectile>> affectedProjectiles;

    void HandleEvent(GameEvent& e) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override { Collect(other); }
    void OnTriggerStay(Collider& other) override { Collect(other); }
    void OnTriggerExit(Collider& other) override;

private:
    void Collect(const Collider& other);
    /// The way and strength with which it acts at `position`.
    std::pair<Vec2, float> Pull(Vec2 position, float power) const;
};

}  // namespace tarnwick
