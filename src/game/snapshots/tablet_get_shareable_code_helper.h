#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Marks the tablet's screen from which a level's code is got; it does nothing of its own.
class TabletGetShareableCodeHelper : public Component {};

}  // namespace tarnwick
