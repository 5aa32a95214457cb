#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// TODO(hub): the main menu's controller.
class MainMenuControl : public Component {
public:
    void JoinControllerToMainMenu(Ref<class Controller> /*controller*/, bool /*popupMainMenuBook*/) {}
    void OnTabletButtonClick(bool /*isShow*/) {}
};

}  // namespace tarnwick
