#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A button in the hub's floor that switches the game mode.
// TODO(hub): all of it.
class ButtonSlide : public Component {};

}  // namespace tarnwick
