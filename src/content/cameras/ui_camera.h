#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class Camera;
class GameObject;

/// Adds the camera that draws the interface layer above the world: books, the party box and their cursors. It is
/// orthographic and 15 units high, so a unit is 48 pixels at 1280 x 720.
Camera& AddUiCamera(Ref<GameObject> parent = nullptr);

}  // namespace tarnwick
