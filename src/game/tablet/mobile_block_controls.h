#pragma once

#include "engine/scene/component.h"
#include "game/input/swipe_meter.h"

namespace tarnwick {

class TabletBlockList;

/// Pages the item frequencies with a quick swipe of a finger that went down on them.
class MobileBlockControls : public Component {
public:
    /// Pixels in one frame that make a swipe rather than a slow drag.
    static constexpr float kSwipePixelsPerFrame = 20;

    Ref<TabletBlockList> tabletBlockList;

private:
    void Update() override;

    SwipeMeter swipe;
    /// A lone finger went down on the list, and is still down.
    bool isDrag = false;
    /// The list turns at once, so one press turns one page however long the swipe.
    bool turned = false;
};

}  // namespace tarnwick
