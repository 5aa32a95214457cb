#pragma once

namespace tarnwick {

/// Gives the session what it asks of the folders above it: the loading screen, the hub's and the match's way back to
/// the main menu, the start-up's procedure that follows it there, what the room's commands do in a level, the
/// level's pieces listed and placed, the hub's custom doors, and its
/// picking of animals.
void InstallSessionHooks();

}  // namespace tarnwick
