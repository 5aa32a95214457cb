#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Pins the chosen axes of its object's world position.
class ForceGlobalPosition : public Component {
public:
    bool X = false;
    bool Y = false;
    bool Z = false;
    Vec3 Position;

private:
    void Update() override {
        const Vec3 now = SceneObject().Position();
        SceneObject().SetPosition(Vec3(X ? Position.x : now.x, Y ? Position.y : now.y, Z ? Position.z : now.z));
    }
};

}  // namespace tarnwick
