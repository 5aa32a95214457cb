#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/level_name.h"

namespace tarnwick {

class CustomLevelPortal;

/// The level terminal, as the tree house that holds it sees it: it is handed the hub's custom doors once, opens on
/// the level codes, and shows on each door's slot what that door holds. The terminal answers it.
class HubTerminal {
public:
    virtual ~HubTerminal() = default;

    /// Once, after the hub's book is made.
    virtual void OpenWithDoors(std::vector<Ref<CustomLevelPortal>> portals) = 0;
    virtual void ShowLevelCodes() = 0;
    virtual void ShowDoorHolding(int door, const std::string& levelName, LevelName level) = 0;
};

}  // namespace tarnwick
