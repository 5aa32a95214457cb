/*
 * Gives the physics tests short ways to build a scene. Solids and triggers are made without a
 * body; giving them one is a separate call, so a test chooses which of them can move. The returned
 * references are to components, through which the object is reached.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace tarnwick {

class PhysicsTest : public EngineTest {
public:
    static GameObject& ObjectAt(std::string name, Vec2 position) {
        GameObject& object = GameObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }
    static BoxCollider& Solid(std::string name, Vec2 position, Vec2 size = {1, 1}) {
        return ObjectAt(std::move(name), position).AddComponent<BoxCollider>(size);
    }
    static BoxCollider& Trigger(std::string name, Vec2 position, Vec2 size = {1, 1}) {
        return AddBoxTrigger(ObjectAt(std::move(name), position), size);
    }
    static Rigidbody& GiveBody(Collider& collider, BodyType type = BodyType::Dynamic) {
        return collider.SceneObject().AddComponent<Rigidbody>(type);
    }
};

// Strict, and measured as a distance: (0, 1.02) matches (0, 1), (0, 1.04) does not.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 0.03f; }

}  // namespace tarnwick
