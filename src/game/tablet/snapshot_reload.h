#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/played_snapshot_info.h"

namespace tarnwick {

/// Plays the running level again, in the game mode just chosen, from the given snapshot text: the host tells every
/// machine what comes, covers the change with the loading screen and reloads the scene once that shows. The book's
/// buttons stay masked meanwhile. Host only; start it on the screen that asked.
Routine ReloadSnapshotInNewMode(std::string xml, PlayedSnapshotInfo played);

}  // namespace tarnwick
