/*
 * Saves the game for all users when the component is disabled, provided a main controller is set.
 */
#include "game/save/save_game_on_disable.h"

#include "game/input/controller_monitor.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

void SaveGameOnDisable::OnDisable() {
    if (!ControllerMonitor::Instance().IsMainControllerSet()) return;
    StatTracker::Instance().SaveGameForAllUsers();
    Log::Info("Saving on disable");
}

}  // namespace tarnwick
