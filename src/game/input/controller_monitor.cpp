/*
 * Hands out one persistent monitor, creating it on first use; a duplicate destroys its own object
 * and leaves the first in place.
 */
#include "game/input/controller_monitor.h"

#include "game/core/events/player_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

ControllerMonitor& ControllerMonitor::Instance() {
    return instance ? *instance : GameObject::Create("ControllerMonitor").AddComponent<ControllerMonitor>();
}

void ControllerMonitor::Awake() {
    if (instance) {
        Destroy(SceneObject());
        return;
    }
    instance = this;
    SceneObject().MakePersistent();
}

void ControllerMonitor::ClearAllJoinedControllers() {
    // With nothing set, no event goes out, so listeners hear of each clearing once.
    if (!mainController) return;
    mainController.reset();
    GameEventManager::SendEvent(MainControllerClearedEvent{});
}

}  // namespace tarnwick
