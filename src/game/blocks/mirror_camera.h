/*
 * Copies another camera's placement and lens settings to the camera on its own object every
 * update, and leaves it as it is while none is set.
 */
#pragma once

#include "engine/render/camera.h"

namespace tarnwick {

/// Makes the camera of its object look wherever another one does.
class MirrorCamera : public Component {
public:
    Ref<Camera> CameraToMirror;

private:
    void Update() override {
        if (!CameraToMirror) return;
        const GameObject& original = CameraToMirror->SceneObject();
        SceneObject().SetPosition(original.Position());
        SceneObject().SetRotation(original.Rotation());
        // This is the local scale, so differently scaled parents still give different results.
        SceneObject().SetLocalScale(original.LocalScale());

        Camera& cam = *GetComponent<Camera>();
        cam.fieldOfView = CameraToMirror->fieldOfView;
        cam.orthographic = CameraToMirror->orthographic;
        cam.orthographicSize = CameraToMirror->orthographicSize;
    }
};

}  // namespace tarnwick
