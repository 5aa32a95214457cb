#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button of the online pages and of the terminal.
// TODO(browser): its jobs.
class PickableNetworkButton : public PickableButton {
public:
    /// The one that leads back from the raised screen.
    static inline Ref<PickableNetworkButton> backButton;
};

}  // namespace tarnwick
