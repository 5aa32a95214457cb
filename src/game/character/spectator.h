#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Stands in for a character whose player only watches.
// TODO(character): all of it.
class Spectator : public Component {};

}  // namespace tarnwick
