#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace tarnwick {

enum class BodyType {
    /// Falls, and is stopped by solid colliders. It never sleeps.
    Dynamic,
    /// Moves only as told, and pushes dynamic bodies out of its way.
    Kinematic,
};

/// Moves its object in the physics step, and makes the colliders at and below it one body, whose contacts are also
/// reported to this object. Writing the object's pose, or a parent's, puts the body there at once.
class Rigidbody : public Component {
public:
    BodyType type;
    /// The same at every size.
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool lockRotation = false;
    /// Each step then clears the velocity, and the body acts as a kinematic one.
    bool lockPosition = false;
    /// No dynamic body skips through scenery or kinematic bodies; with this it skips through no dynamic one either.
    bool continuous = false;

    explicit Rigidbody(BodyType type = BodyType::Dynamic) : type(type) {}

    // A value that is not finite is refused with an error line.

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float value);
    /// Changes the velocity of a dynamic body at once.
    void AddImpulse(Vec2 impulse);

    /// Travels there during the next step, pushing what is in the way. The motion of a parent in that step adds to it.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

private:
    friend class PhysicsWorld;

    int ExecutionOrder() const final { return kEngineOrder; }
    void Awake() final { WatchObject(); }
    void OnEnable() final;
    void OnDisable() final;
    void OnObjectChanged(ObjectChange change) final;
    bool Accepts(Vec2 value) const;

    Vec2 velocity{0, 0};
    float angularVelocity = 0;
    std::optional<Vec2> targetPosition;
    std::optional<float> targetRotation;

    b2Body* simulated = nullptr;  // the world's, while enabled
    bool poseStale = false;
    /// Box2D holds it as a kinematic body at rest, so a step that leaves it at rest has nothing to tell it.
    bool settled = false;
};

}  // namespace tarnwick
