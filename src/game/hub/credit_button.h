#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A button in the hub's floor that starts the credits.
// TODO(hub): all of it.
class CreditButton : public Component {};

}  // namespace tarnwick
