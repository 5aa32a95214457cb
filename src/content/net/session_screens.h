#pragma once

namespace tarnwick {

/// Gives the session what it asks of the folders above it: the loading screen, the hub's and the match's way back to
/// the main menu, and the start-up's procedure that follows it there.
void InstallSessionScreens();

}  // namespace tarnwick
