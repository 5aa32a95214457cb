#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// TODO(tablet): the main menu's home page.
class TabletMainMenuHome : public Component {
public:
    void GoToLobbyScene() {}
};

}  // namespace tarnwick
