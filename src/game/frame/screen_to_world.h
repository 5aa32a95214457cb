#pragma once

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace tarnwick {

/// Keeps its object on the plane z = 0, under one point of the screen.
class ScreenToWorld : public Component {
public:
    Vec2 ScreenLocation;  // from (0, 0) at the bottom left to (1, 1)
    Ref<Camera> mainCamera;

private:
    void Update() override {
        if (mainCamera) SceneObject().SetPosition(mainCamera->ScreenToPlanePoint(ScreenLocation * Screen::Size()));
    }
};

}  // namespace tarnwick
