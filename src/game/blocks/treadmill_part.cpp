/*
 * Samples its own position and angle each physics step and, when asked for a modifier, turns the
 * difference of the last two samples into a speed.
 */
#include "game/blocks/treadmill_part.h"

namespace tarnwick {

void TreadmillPart::Awake() {
    MultipiecePart::Awake();
    pms = {{PhysicsModifier::ModType::Treadmill, 0, SceneObject()}};
}

void TreadmillPart::Start() {
    MultipiecePart::Start();
    // Equal samples make the first measurement zero rather than a jump from the origin.
    lastPosition = lastPosition2 = SceneObject().Position2D();
    lastAngle = lastAngle2 = SceneObject().LocalRotation();
}

void TreadmillPart::FixedUpdate() {
    MultipiecePart::FixedUpdate();
    lastPosition2 = std::exchange(lastPosition, SceneObject().Position2D());
    lastAngle2 = std::exchange(lastAngle, SceneObject().LocalRotation());
}

void TreadmillPart::MeasureMotion() {
    velocity = (lastPosition - lastPosition2) / Time::kStep;
    angularVel = DeltaAngle(lastAngle2, lastAngle) / Time::kStep;
    const Ref<GameObject> parent = SceneObject().Parent();
    if (parent && parent->LocalScale().x < 0) angularVel = -angularVel;
}

Placeable::ModifierList TreadmillPart::GetPhysicsModifier() {
    MeasureMotion();
    PhysicsModifier& belt = pms.front();
    if (std::abs(angularVel) > 0.001f) {
        // In mode 1 direction carries the tread's position, the centre of the turn, not a heading.
        belt.direction = SceneObject().Position2D();
        belt.magnitude = angularVel;
        // True only for the call that changes the mode; a second call in the same step finds it
        // false.
        belt.modeSwitched = belt.mode == 0;
        belt.mode = 1;
    } else {
        belt.direction = Normalized(velocity);
        belt.magnitude = Length(velocity);
        belt.modeSwitched = belt.mode == 1;
        belt.mode = 0;
    }
    return pms;
}

}  // namespace tarnwick
