#pragma once

#include "game/cursors/pick_cursor.h"

namespace tarnwick {

/// The cursor of the hub's rule book and of the main menu's book. Pressing an item switches it on or off in the rules.
class RulePickCursor : public PickCursor {
public:
    void OnBack() override;
    void OnInventory() override;

private:
    void DealWithPickable() override;
    /// Whether the raised screen had a use for Back.
    bool BackOutOfScreen();
};

}  // namespace tarnwick
