#pragma once

#include "game/frame/component_base.h"

namespace tarnwick {

// TODO(startup): what this component does.
class ManagerCenterComponent : public ComponentBase {};

}  // namespace tarnwick
