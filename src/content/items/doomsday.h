#pragma once

namespace tarnwick {

/// The meteors and the lava of a doomsday.
void RegisterDoomsday();
/// The controller that every level has.
void AddDoomsday();

}  // namespace tarnwick
