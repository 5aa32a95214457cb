#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Pins the chosen axes of its object's world position.
class ForceGlobalPosition : public Component {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    Vec3 position;

private:
    void Update() override {
        const Vec3 now = SceneObject().Position();
        SceneObject().SetPosition(Vec3(x ? position.x : now.x, y ? position.y : now.y, z ? position.z : now.z));
    }
};

}  // namespace tarnwick
