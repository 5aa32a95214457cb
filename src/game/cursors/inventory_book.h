#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class InventoryPage;

/// The book menu.
// TODO(cursors): its pages and cursors.
class InventoryBook : public Component {
public:
    bool ScreenMode = false;
    Ref<InventoryPage> TabletPage;
    Ref<InventoryPage> CurrentScreenpage;
    bool Visible = false;
    /// This machine may change the rules in it.
    bool ShowingOnHost = false;
};

}  // namespace tarnwick
