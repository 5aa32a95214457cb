#pragma once

namespace tarnwick {

/// The third level: a manor split open at dusk, with a dumb waiter in its stairwell and a study behind bars.
void RegisterOldHouse();

}  // namespace tarnwick
