#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class ZoomCamera;

/// Adds the main camera of a level or of the hub, with its shake and flip, to the scene that is being built. It starts
/// on the whole of `bounds`, and draws every layer but the interface's.
ZoomCamera& AddGameCamera(const Rect& bounds);

}  // namespace tarnwick
