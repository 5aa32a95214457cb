/*
 * Sets the projection scale to -1 on a flipped axis and 1 otherwise, afresh in each late update,
 * so the picture turns back when the modifier ends.
 */
#include "game/input/camera_flipper.h"

#include "engine/render/camera.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void CameraFlipper::LateUpdate() {
    const Modifiers& modifiers = Modifiers::Instance();
    flippedCamera->projectionScale = Vec2(modifiers.CameraFlippedOnX() ? -1 : 1, modifiers.CameraFlippedOnY() ? -1 : 1);
}

}  // namespace tarnwick
