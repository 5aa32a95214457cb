#pragma once

#include "engine/scene/component.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

/// Keeps writing in the level readable under a mirrored camera.
class TextFlipper : public Component {
public:
    void ToggleScale() {
        flippedScale = !flippedScale;
        SceneObject().SetLocalScale(SceneObject().LocalScale() * Vec3(-1, 1, 1));
    }

private:
    void LateUpdate() override {
        if (Modifiers::Instance().CameraFlippedOnSingleAxis() != flippedScale) ToggleScale();
    }

    bool flippedScale = false;
};

}  // namespace tarnwick
