#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletControllerDiagram;
class TabletSubdialogController;

/// Shows the controls. The rotate keys page through them, and never leave the screen.
class TabletHelpScreen : public TabletScreen {
public:
    Ref<TabletSubdialogController> subdialogController;
    Ref<TabletControllerDiagram> helpDiagramController;

    bool OnPressBack(Ref<PickCursor> cursor) override;
    bool OnRotateLeft(Ref<PickCursor> cursor) override;
    bool OnRotateRight(Ref<PickCursor> cursor) override;
};

}  // namespace tarnwick
