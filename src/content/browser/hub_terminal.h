#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class GameObject;

/// The desk in the tree house's cellar where the terminal stands. Using it says that it is not switched on yet.
void AddTerminalDesk(GameObject& parent, Vec2 position);

/// The level terminal on the second screen of the hub's rule book.
void RegisterHubTerminal();

}  // namespace tarnwick
