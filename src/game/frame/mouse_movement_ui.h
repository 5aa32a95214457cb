#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Marks an object; it has no behaviour.
class MouseMovementUI : public Component {};

}  // namespace tarnwick
