#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class GameObject;

/// For developers: the network terminal with its menu and its byte counters. A development build stands it in the
/// tree house's cellar.
void AddNetworkTerminal(GameObject& parent, Vec2 position);

}  // namespace tarnwick
