#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The book menu.
// TODO(cursors): its pages and cursors.
class InventoryBook : public Component {
public:
    bool Visible = false;
    /// This machine may change the rules in it.
    bool ShowingOnHost = false;
};

}  // namespace tarnwick
