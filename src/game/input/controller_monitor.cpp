#include "game/input/controller_monitor.h"
#include "game/save/stat_tracker.h"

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
    if (!mainController) return;
    mainController.reset();
    StatTracker::Instance().OnMainControllerRemoved();
}

}  // namespace tarnwick
