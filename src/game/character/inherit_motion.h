#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/character/physics_modifier.h"

namespace tarnwick {

/// Carries the characters that touch an object which is moved by setting its position, as an animation does.
class InheritMotion : public Component {
public:
    /// The motion since this physics step began.
    std::vector<PhysicsModifier> GetPhysicsModifiers() const {
        return {PhysicsModifier::Carrying((SceneObject().Position2D() - lastPosition) / Time::kStep, SceneObject())};
    }

private:
    int ExecutionOrder() const override { return kEarly; }  // before whatever moves the object
    void Start() override { lastPosition = SceneObject().Position2D(); }
    void FixedUpdate() override { lastPosition = SceneObject().Position2D(); }

    Vec2 lastPosition;
};

/// Marks a level's own source of physics modifiers.
class LevelPhysicsModifier : public Component {};

}  // namespace tarnwick
