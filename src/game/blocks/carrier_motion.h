#pragma once

#include "game/blocks/placeable.h"

namespace tarnwick {

/// The speed of a set piece's moving part, measured from where it stood at the last physics step, and the one
/// modifier through which riders take it on.
class CarrierMotion {
public:
    /// Before the first measure. `source` is the piece that riders touch.
    void Begin(Ref<GameObject> source, Vec2 at) {
        pms = {{PhysicsModifier::ModType::BaseMotion, 0, {0, 0}, source}};
        Renew(at);
    }
    void Measure(Vec2 at, float deltaTime) {
        velocity = (at - lastPosition) / deltaTime;
        lastPosition = at;
    }
    /// For a part that went somewhere by a jump (a reset, a return to its start): that is no speed to hand a rider.
    void Renew(Vec2 at) {
        lastPosition = at;
        velocity = {0, 0};
    }
    void Stop() { velocity = {0, 0}; }

    /// The same list every time, brought up to date.
    const Placeable::ModifierList& Modifiers() {
        if (!pms.empty()) pms.front().Carry(velocity);
        return pms;
    }
    Vec2 Velocity() const { return velocity; }

private:
    Vec2 lastPosition;
    Vec2 velocity;
    Placeable::ModifierList pms;
};

}  // namespace tarnwick
