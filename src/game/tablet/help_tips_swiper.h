#pragma once

#include "game/input/swipe_meter.h"
#include "game/tablet/tablet_controller_diagram.h"

namespace tarnwick {

/// Pages through the help screen with a swipe.
class HelpTipsSwiper : public Component {
public:
    Ref<TabletControllerDiagram> tabletControllerDiagram;

private:
    void Update() override {
        const int pages = swipe.PagesTurned();
        if (pages > 0) tabletControllerDiagram->OnClickNext();
        if (pages < 0) tabletControllerDiagram->OnClickPrev();
    }

    SwipeMeter swipe;
};

}  // namespace tarnwick
