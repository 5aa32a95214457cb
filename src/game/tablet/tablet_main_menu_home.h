#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// TODO(tablet): the main menu's home page.
class TabletMainMenuHome : public Component {
public:
    static inline bool isJumpToLobbyScene = false;
    bool startGameClicked = false;

    void OnClickPlayOnline() {}
    void GoToLobbyScene() {}
};

}  // namespace tarnwick
