/*
 * Sets up the interface's own camera, which leaves the picture already drawn in place and draws
 * its layer over it.
 */
#include "content/cameras/ui_camera.h"

#include "engine/render/camera.h"
#include "game/core/layers.h"

namespace tarnwick {

Camera& AddUiCamera(Ref<GameObject> parent) {
    // Without a parent, the camera becomes an object of its own.
    GameObject& eye = parent ? parent->AddChild("UiCamera") : GameObject::Create("UiCamera");
    eye.SetLayer(layers::kUI);
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 7.5f;
    // What hangs below it lies in its own plane.
    camera.nearClipPlane = -100;
    camera.depth = 10;
    camera.clearsBackground = false;
    camera.cullingMask = MaskOf(layers::kUI);
    return camera;
}

}  // namespace tarnwick
