/*
 * Tests the culling mask's bit for the object's layer; no camera means no.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace tarnwick {

bool Renderer::IsShownBy(const Camera* camera) const {
    return camera && (camera->cullingMask >> SceneObject().Layer() & 1) != 0;
}

}  // namespace tarnwick
