#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// TODO(character): the debug keys that set the time scale.
class TimeController : public Component {};

}  // namespace tarnwick
