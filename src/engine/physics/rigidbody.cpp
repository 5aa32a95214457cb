/*
 * Takes the motion that game code asks of a body and refuses what is not finite, while
 * PhysicsWorld, which the body joins when enabled and leaves when disabled, carries it out.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace tarnwick {

bool Rigidbody::Accepts(Vec2 value) const {
    if (IsFinite(value)) return true;
    Log::Error("The body of {} refused a value that is not finite", SceneObject().Path());
    return false;
}

void Rigidbody::SetVelocity(Vec2 value) {
    if (Accepts(value)) velocity = value;
}

void Rigidbody::SetAngularVelocity(float value) {
    if (Accepts(Vec2(value))) angularVelocity = value;
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // On a mass of 3, an impulse of (6, 0) adds (2, 0). The sum passes through SetVelocity, so an
    // overflow leaves the old velocity.
    if (type == BodyType::Dynamic) SetVelocity(velocity + impulse / mass);
}

void Rigidbody::MovePosition(Vec2 target) {
    if (Accepts(target)) targetPosition = target;
}

void Rigidbody::MoveRotation(float degrees) {
    if (Accepts(Vec2(degrees))) targetRotation = degrees;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Rigidbody::OnObjectChanged(ObjectChange) {
    if (simulated) PhysicsWorld::Get().Invalidate(*this);
}

}  // namespace tarnwick
