#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// One tread of a treadmill's belt. It measures how it moved and hands that to what touches it: along a straight side
/// a push, round an end a turn about itself.
class TreadmillPart : public MultipiecePart {
public:
    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void MeasureMotion();

    Vec2 lastPosition, lastPosition2;
    Vec2 velocity;
    float angularVel = 0;  // degrees a second
    float lastAngle = 0, lastAngle2 = 0;
    ModifierList pms;
};

}  // namespace tarnwick
