/*
 * Moves a car to a given point and keeps its riders' modifier in step with that motion. `pms`
 * holds exactly one entry from `Awake` on, which `front()` relies on.
 */
#include "game/blocks/ferris_wheel_car.h"

#include "engine/physics/rigidbody.h"

namespace tarnwick {

void FerrisWheelCar::Awake() {
    MultipiecePart::Awake();
    pms = {PhysicsModifier::Carrying({0, 0}, SceneObject())};
}

void FerrisWheelCar::MoveTo(Vec2 target, float deltaTime) {
    const Vec2 from = SceneObject().Position2D();
    if (const auto body = GetComponent<Rigidbody>()) {
        body->MovePosition(target);
    } else {
        SceneObject().SetPosition(target);
    }
    // A move of 0.1 units in 0.02 seconds carries riders at 5 units a second; deltaTime must not
    // be 0.
    pms.front() = PhysicsModifier::Carrying((target - from) / deltaTime, SceneObject());
}

void FerrisWheelCar::PutAt(Vec2 target) {
    SceneObject().SetPosition(WithZ(target, SceneObject().Position().z));
    if (const auto body = GetComponent<Rigidbody>()) body->MovePosition(target);
    pms.front() = PhysicsModifier::Carrying({0, 0}, SceneObject());
}

}  // namespace tarnwick
