#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Camera;

/// Mirrors a camera's picture as the camera-flip modifier says.
class CameraFlipper : public Component {
public:
    Ref<Camera> flippedCamera;

private:
    void LateUpdate() override;
};

}  // namespace tarnwick
