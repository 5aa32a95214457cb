#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// Ends a challenge and takes everybody back to the hub.
// TODO(hub): all of it.
class TreehouseButton : public PickableButton {
public:
    bool returningToLobby = false;

    void returnToLobby() {}
};

}  // namespace tarnwick
