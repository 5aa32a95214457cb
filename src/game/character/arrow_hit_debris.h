#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// What is left of an arrow in the character that it killed.
class ArrowHitDebris : public Component {
public:
    Curve easeSettle{{0, 0}, {1, 1}};
    float destroyAfterSeconds = 10;

    /// Sinks in from a local pose by a shift and a turn, and is destroyed later.
    void StartSettleHitDebris(Vec3 startLocal, Vec3 endLocalDiff, float startRotation, float endRotationDiff,
                              float timeOfSettle);

private:
    Routine Settle(Vec3 start, Vec3 shift, float startRotation, float turn, float seconds);
};

}  // namespace tarnwick
