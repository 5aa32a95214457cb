#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// These only mark the role of their object in a menu.

class UIBackground : public Component {};
class UITransition : public Component {};

}  // namespace tarnwick
