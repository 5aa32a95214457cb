/*
 * Stores an object's pose relative to its parent and derives the world pose from it on demand. The
 * setters reject values that are not finite, write the local fields and mark the whole subtree
 * stale; WorkOutPose later rebuilds the world values from the parent's. Moves and turns made
 * inside a physics step also keep the value from before it, and DrawnMatrix blends from there.
 */
#include "engine/scene/component.h"

namespace tarnwick {
namespace {

// Nothing travels this far in one physics step; it was put there.
constexpr float kJumpDistance = 3;
constexpr float kJumpAngle = 60;

// In float, a tiny negative angle such as -1e-9 can wrap to 360 itself. Folding that to 0 keeps
// one value per direction, which the equality test in SetLocalRotation needs.
float NormalizedAngle(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    return wrapped == 360 ? 0 : wrapped;
}

/// Below a mirrored parent, turns go the other way.
float Handedness(Vec3 scale) { return Sign(scale.x) * Sign(scale.y); }

}  // namespace

bool GameObject::AcceptsPose(bool finite) const {
    if (!finite) Log::Error("The pose given to {} is not finite", name);
    return finite;
}

void GameObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition || !AcceptsPose(IsFinite(position))) return;
    if (!Time::InStep() || dormant) {
        movedInStep = kNever;
    } else if (std::exchange(movedInStep, Time::StepCount()) != Time::StepCount()) {
        // Reached only by the first move of a step: going from 0 to 1 to 2 within it keeps 0 as
        // the start of the blend.
        positionBeforeStep = localPosition;
    }
    localPosition = position;
    InvalidatePose();
}

void GameObject::SetLocalRotation(float degrees) {
    if (!AcceptsPose(std::isfinite(degrees))) return;
    degrees = NormalizedAngle(degrees);
    if (degrees == localRotation) return;
    if (!Time::InStep() || dormant) {
        turnedInStep = kNever;
    } else if (std::exchange(turnedInStep, Time::StepCount()) != Time::StepCount()) {
        rotationBeforeStep = localRotation;
    }
    localRotation = degrees;
    InvalidatePose();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale || !AcceptsPose(IsFinite(scale))) return;
    localScale = scale;
    InvalidatePose();
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(float degrees) {
    // Inverts the sum in WorkOutPose. Below a mirrored parent at 30, a wanted 50 gives (50 - 30) *
    // -1 = -20, stored as 340, and 30 - 340 wraps back to 50.
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * Handedness(parent->WorldScale()) : degrees);
}

void GameObject::SetWorldPose(Vec3 position, float degrees, Vec3 scale) {
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that the parent flattens to 0 cannot be divided out, so it keeps the given
        // scale.
        if (outer[axis] != 0) scale[axis] /= outer[axis];
    }
    SetPosition(position);
    SetRotation(degrees);
    SetLocalScale(scale);
}

void GameObject::InvalidatePose() {
    // Stopping here relies on everything below a stale object being stale already. It also means
    // that watchers hear of one change, not of each, until the pose is worked out again.
    if (poseStale) return;
    poseStale = true;
    for (const auto& child : children) child->InvalidatePose();
    TellWatchers(ObjectChange::Pose);
}

void GameObject::WorkOutPose() const {
    worldMatrix = Affine::FromPose(localPosition, localRotation, XY(localScale));
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // Asked for before the parent's worldRotation and worldScale are read as plain fields,
        // which are current only once its pose has been worked out.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = NormalizedAngle(parent->worldRotation + localRotation * Handedness(parent->worldScale));
        worldScale *= parent->worldScale;
    }
    poseStale = false;
}

bool GameObject::IsInterpolating() const {
    const std::int64_t step = Time::StepCount();
    for (const GameObject* object = this; object; object = object->parent) {
        if (object->movedInStep == step || object->turnedInStep == step) return true;
    }
    return false;
}

Affine GameObject::DrawnMatrix() const {
    if (!IsInterpolating()) return WorldMatrix();

    Vec3 position = localPosition;
    // A move of 2 is drawn 0.5 along at a step fraction of 0.25; one of 3 or more shows at its end
    // at once.
    if (movedInStep == Time::StepCount() && Distance(positionBeforeStep, position) < kJumpDistance) {
        position = Lerp(positionBeforeStep, position, Time::StepFraction());
    }
    float rotation = localRotation;
    if (turnedInStep == Time::StepCount() && std::abs(DeltaAngle(rotationBeforeStep, rotation)) < kJumpAngle) {
        rotation = LerpAngle(rotationBeforeStep, rotation, Time::StepFraction());
    }
    const Affine local = Affine::FromPose(position, rotation, XY(localScale));
    return parent ? parent->DrawnMatrix() * local : local;
}

}  // namespace tarnwick
