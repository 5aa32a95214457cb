/*
 * Keeps one audio listener alive across scenes and moves it each frame to the current zoom camera,
 * or to the main camera when there is none.
 */
#include "game/blocks/register_listeners.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {

void RegisterListeners::Awake() {
    SceneObject().MakePersistent();
    Audio::SetListener(SceneObject());
}

void RegisterListeners::Update() {
    Ref<Component> camera = ZoomCamera::currentZoomCamera;
    if (!camera) camera = Camera::Main();
    if (camera) SceneObject().SetPosition(WithZ(camera->SceneObject().Position2D()));
}

}  // namespace tarnwick
