/*
 * Ties the pause menu to the cursor that paused. Back is offered to the book first; only when the
 * book has no use for it, and is not still opening, does the pause end and PauseEvent go out.
 */
#include "game/cursors/book_pause_menu.h"

#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"

namespace tarnwick {

void BookPauseMenu::PauseFor(Ref<PickCursor> cursor) {
    pausingCursor = cursor;
    // Without a cursor the menu is tied to player number 0.
    associatedPlayer = cursor ? cursor->localNumber.Get() : 0;
    Pause();
}

bool BookPauseMenu::HearsBackOf(const PickCursor& cursor) const { return visible && pausingCursor == &cursor; }

void BookPauseMenu::OnBack() {
    const Ref<PickCursor> cursor = pausingCursor;
    if (cursor && cursor->BackWithinBook()) return;
    // The pause cannot be left while the book still opens for it.
    if (book && book->frozenWhileOpening) return;
    UIPauseMenu::OnBack();
    if (cursor) {
        cursor->ClearHoverPick();
        GameEventManager::SendEvent(PauseEvent(false, cursor->networkNumber));
    }
}

}  // namespace tarnwick
