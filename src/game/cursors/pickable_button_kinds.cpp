/*
 * Gives the kinds of button their own reactions to a press and their own rules for when they show.
 * Most presses first run PickableButton::OnAccept for the sound and the cursor, and then turn the
 * book, emit signals or open a link. Kinds that depend on the book or the lobby check that again
 * in Update, after the base has run.
 */
#include "game/cursors/pickable_button_kinds.h"

#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "game/core/open_url_wrapper.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/page_button_panel.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

bool HoldableButton::IsHeld(bool withSprint) const {
    return SceneObject().ActiveInHierarchy() &&
           std::any_of(hoveredCursors.begin(), hoveredCursors.end(), [&](const Ref<Cursor>& cursor) {
               // One and the same cursor must be holding and sprinting; two cursors that do one
               // each don't count.
               return cursor && cursor->Held() && (!withSprint || cursor->Sprinting());
           });
}

void GenericButton::Start() {
    // One on a closed page waits for that to open.
    visible = visible || !GetComponentInParent<InventoryBook>(Search::IncludeInactive) || pageNumber <= 0;
    // `visible` has to be settled before this call, which passes it to Enable.
    PickableButton::Start();
}

void GenericButton::OnAccept(Ref<PickCursor> cursor) {
    // The base makes the same check, but its return would not stop the signals below.
    if (cantClick) return;
    PickableButton::OnAccept(cursor);
    onClick.Emit();
    onClickWithCursor.Emit(cursor);
}

void PickableTableOfContents::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    Book()->GotoPage(targetPageType, true, false);
}

void PickableTableOfContents::Update() {
    PickableButton::Update();
    const bool online = LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame();
    // Disable clears `visible`, so the button stays hidden until something enables it again, even
    // if the game goes online.
    if (visible && onlineOnly && !online) Disable();
}

void PickableInventoryButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    switch (job) {
        case ButtonJobs::NEXTPAGE: return Book()->NextPage();
        case ButtonJobs::PREVIOUSPAGE: return Book()->PreviousPage();
        case ButtonJobs::CLOSEINVENTORY: return Controller::UnlockInputField();
        case ButtonJobs::GOTOPAGE: return Book()->GotoPage(gotoPage);
        default: return;
    }
}

void PickableInventoryButton::Update() {
    PickableButton::Update();
    if (!visible || !inventoryBook) return;
    // This relies on the order of ButtonJobs: jobs up to PREVIOUSPAGE work in any book, later ones
    // only where rules are edited. Cursors can't hover a deactivated button.
    deactivatedInBook = !inventoryBook->EditsRules() && job > ButtonJobs::PREVIOUSPAGE;
    if (job == ButtonJobs::NEXTPAGE) {
        const int next = pageNumber + 1;
        const InventoryBook& book = *Book();
        // Show leaves `visible` set, so this test keeps running and can bring the button back.
        // With 5 pages, the button on page 4 gets 5 as `next` and hides.
        Show(next != book.optionPageNumber && next != Count(book.inventoryPages));
    } else if (job == ButtonJobs::PREVIOUSPAGE) {
        Show(pageNumber != 0);
    }
    const float faded = overrideDeactivatedAlphaBool ? overrideDeactivatedAlphafloat : 0.5f;
    SetAlpha(deactivatedInBook ? faded : 1);
}

void PickableInterfaceButton::Start() {
    // The base Start is left out, so no book is looked up and the button shows whatever `visible`
    // was.
    initialized = true;
    Enable();
}

void PickableInterfaceButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    OpenURLWrapper::Open(Translate(linkTerm));
}

void PageButtonPanel::RefreshPageNumber(int page, int totalpage) {
    const bool creative = RoomRules::Instance().gameMode == GameMode::CREATIVE;
    for (int index = 0; index < Count(pageButtons); ++index) {
        PickableInventoryButton& button = *pageButtons[index];
        // A cursor hovers only items on the open page, so the tabs move along with it.
        button.pageNumber = page;
        // Each tab needs at least one collider, since front() must not be called on an empty list.
        button.pickColliders.front()->SetEnabled(true);
        // With a `totalpage` of 3, tabs 0 to 2 show, but in creative mode only 1 and 2.
        button.SceneObject().SetActive(index < totalpage && !(creative && index == 0));
    }
}

}  // namespace tarnwick
