#pragma once

namespace tarnwick {

/// Gives the game state what it takes from the game's folders: the services on its object (clock, debug aids, relay,
/// pads and the touch controller, chat), the work of its frame, the pieces, and the report that the game quits.
void InstallGameStateServices();

}  // namespace tarnwick
