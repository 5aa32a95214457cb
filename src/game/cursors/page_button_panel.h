#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class PickableInventoryButton;

/// A book's tabs, one for each item page.
class PageButtonPanel : public Component {
public:
    std::vector<Ref<PickableInventoryButton>> pageButtons;

    /// The tabs count as lying on whichever page is open.
    void RefreshPageNumber(int page, int totalpage);
};

}  // namespace tarnwick
