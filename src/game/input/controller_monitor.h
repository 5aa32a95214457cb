#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tarnwick {

class Controller;

/// Knows the main controller: the one that joined the main menu, whose user owns the main save.
class ControllerMonitor : public Component {
public:
    struct JoinedControllerEntry {
        int consolePadSlot = 0;
        Ref<Controller> controller;
    };

    std::optional<JoinedControllerEntry> mainController;

    /// Created on first use, and kept for the run.
    static ControllerMonitor& Instance();

    void SetMainMenuController(Ref<Controller> controller) { mainController = {.controller = controller}; }
    void ClearAllJoinedControllers();
    bool IsMainControllerSet() const { return mainController.has_value(); }
    bool IsMainController(Ref<Controller> controller) const {
        return mainController && mainController->controller == controller;
    }

private:
    void Awake() override;

    static inline Ref<ControllerMonitor> instance;
};

}  // namespace tarnwick
