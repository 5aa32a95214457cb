/*
 * Turns wheel steps and scroll amounts into movement of the one settings list.
 */
#include "game/tablet/tablet_in_game_mods_screen.h"

#include "game/cursors/pick_cursor.h"
#include "game/frame/modifiers.h"
#include "game/tablet/tablet_simple_scroll.h"

namespace tarnwick {

bool TabletInGameModsScreen::Scroll(Ref<PickCursor> cursor, bool towardsTop) {
    // Returning false leaves the press unhandled, which is how rotate keys that are not the wheel
    // get past this screen.
    if (!cursor || !cursor->lastRotateWasMouseWheel || !settingsScroller) return false;
    // A level seen mirrored turns the wheel round with it.
    if (Modifiers::Instance().CameraFlippedOnX()) towardsTop = !towardsTop;
    towardsTop ? settingsScroller->OnClickScrollPlus() : settingsScroller->OnClickScrollMinus();
    return true;
}

bool TabletInGameModsScreen::OnRotateRight(Ref<PickCursor> cursor) { return Scroll(cursor, true); }

bool TabletInGameModsScreen::OnRotateLeft(Ref<PickCursor> cursor) { return Scroll(cursor, false); }

void TabletInGameModsScreen::OnCursorScroll(Vec2 amount) {
    // Only the vertical part counts, and it is not turned round for a mirrored level as the wheel
    // is.
    if (settingsScroller) settingsScroller->ApplyScrolling(amount.y);
}

}  // namespace tarnwick
