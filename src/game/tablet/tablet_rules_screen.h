#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

// TODO(tablet): the screen, and these bodies.
class TabletRulesScreen : public TabletScreen {
public:
    void Initialize() {}
    void DisableUIforClient() {}
    void EnterModifierSettings() {}
};

}  // namespace tarnwick
