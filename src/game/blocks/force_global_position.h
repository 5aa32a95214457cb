#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Pins the chosen axes of its object's world position.
class ForceGlobalPosition : public Component {
public:
    bool X = false;
    bool Y = false;
    bool z = false;
    Vec3 position;

private:
    void Update() override {
        const Vec3 now = SceneObject().Position();
        SceneObject().SetPosition(Vec3(X ? position.x : now.x, Y ? position.y : now.y, z ? position.z : now.z));
    }
};

}  // namespace tarnwick
