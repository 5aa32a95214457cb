#pragma once

#include "game/frame/component_base.h"

namespace tarnwick {

// TODO(startup): what this component does.
class CloudServerComponent : public ComponentBase {};

}  // namespace tarnwick
