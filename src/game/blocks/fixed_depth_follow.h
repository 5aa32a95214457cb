#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Stays over its parent, at a depth of its own.
class FixedDepthFollow : public Component {
public:
    float Depth = 0;

private:
    void Update() override {
        const Ref<GameObject> parent = SceneObject().Parent();
        SceneObject().SetPosition(WithZ((parent ? *parent : SceneObject()).Position2D(), Depth));
    }
};

}  // namespace tarnwick
