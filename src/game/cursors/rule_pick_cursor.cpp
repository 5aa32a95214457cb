/*
 * Switches items on or off in the rules and works out what Back and Inventory mean in a book. Back
 * turns to an earlier page where it can and otherwise falls through to OnInventory, which first
 * backs out of a raised screen and only then closes the book. Both check that at least one item is
 * allowed before they let the player go on.
 */
#include "game/cursors/rule_pick_cursor.h"

#include "game/blocks/pickable_block.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/book_tablet.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pickable_button.h"
#include "game/cursors/submenu_screen.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr int kMainMenuHomePage = 1;

bool NoItemIsAllowed() { return RoomRules::Instance().AvailableBlocks() < 1; }

}  // namespace

void RulePickCursor::DealWithPickable() {
    const Ref<PickableBlock> item = hoveredPick->ThisPickableBlock();
    if (!item->inventoryBook || !item->inventoryBook->EditsRules()) return;
    item->Available() ? item->DeactivateItem() : item->ActivateItem();
}

void RulePickCursor::OnBack() {
    if (!inventoryBookMenu) return;
    InventoryBook& book = *inventoryBookMenu;
    // With a tablet shown the press goes on, so that OnInventory can tell the player why the book
    // stays open.
    if (book.backEnabled && NoItemIsAllowed() && !ShownTablet()) return;

    // A main menu book without backEnabled on page 3 turns to page 1, and another Back there goes
    // to OnInventory.
    const bool turnsBack = book.backEnabled ? !book.screenMode : book.mainMenuBook;
    const int target = book.backEnabled ? book.backPage : kMainMenuHomePage;
    if (turnsBack && book.currentPage != target) {
        book.GotoPage(target, false, false);
    } else {
        OnInventory();
    }
}

void RulePickCursor::OnInventory() {
    if (!inventoryBookMenu) return;
    if (ShownTablet() && NoItemIsAllowed()) {
        GameEventManager::SendEvent(SpecialUIEvent(SpecialUIEvent::SpecialUI::NOITEMSELECTED));
        return;
    }
    if (inventoryBookMenu->frozenOnPage || BackOutOfScreen()) return;

    const Ref<Player> player = FindLocalPlayer();
    inventoryBookMenu->RemovePlayer(networkNumber, player ? player->controller : nullptr);
    Close();
    GameEventManager::SendEvent(PlayerInGameRuleEvent(false, networkNumber, true));
}

// Tries the innermost layer first: an open submenu, then the tablet, then the screen's back
// button. One press so undoes one layer.
bool RulePickCursor::BackOutOfScreen() {
    const Ref<InventoryPage> screen = inventoryBookMenu->currentScreenpage;
    if (!screen) return false;

    if (screen == inventoryBookMenu->secondScreenPage) {
        const auto terminal = screen->GetComponentInChildren<SubmenuScreen>();
        if (terminal && terminal->BackOutOfOpenSubmenu()) return true;
    }
    if (const Ref<BookTablet> tablet = ShownTablet(); tablet && tablet->OnPressBack(this)) return true;

    const auto backButton = InventoryPage::screenBackButton;
    if (screen->screenBackButtonTarget == InventoryPage::PageTypes::NonePage || !backButton) return false;
    backButton->OnAccept(this);
    return true;
}

}  // namespace tarnwick
