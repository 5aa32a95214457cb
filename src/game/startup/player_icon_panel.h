#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class MainMenuControl;

/// The signed-in player's name and id on the main menu.
// TODO(startup): become the instance, and show the name and id.
class PlayerIconPanel : public Component {
public:
    static inline Ref<PlayerIconPanel> Instance;

    Ref<MainMenuControl> mainMenuControl;
};

}  // namespace tarnwick
