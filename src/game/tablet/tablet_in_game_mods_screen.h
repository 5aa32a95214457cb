#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletSimpleScroll;

/// The modifiers in force, as a level's tablet shows them: one list, which the wheel and the stick scroll.
class TabletInGameModsScreen : public TabletScreen {
public:
    Ref<TabletSimpleScroll> settingsScroller;

    /// Only the wheel scrolls; the rotate keys are left to the tablet.
    bool OnRotateLeft(Ref<PickCursor> cursor) override;
    bool OnRotateRight(Ref<PickCursor> cursor) override;
    void OnCursorScroll(Vec2 amount) override;

private:
    bool Scroll(Ref<PickCursor> cursor, bool towardsTop);
};

}  // namespace tarnwick
