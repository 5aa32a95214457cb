// The tree house's book, and what waits for it.

#include "game/hub/hub_rule_book.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/character/character.h"
#include "game/character/usable_prop.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/hub/game_rule_prop.h"
#include "game/hub/hub_terminal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/tree_house_render_control.h"
#include "game/input/controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"

namespace tarnwick {

void HubRuleBook::WhenReady(std::function<void()> action) {
    if (ready) {
        action();
    } else {
        waiting.push_back(std::move(action));
    }
}

void HubRuleBook::Make() {
    PickableRuleButton::levelSelectController = &m;
    // The book, its terminal and the modifiers' display are interface alone, a third of a host's heap: a machine that
    // nobody looks at (the dedicated host) builds none of them, and its hub goes on as soon as its state is set up.
    if (!Ui::IsWatched()) return BecomeReady();
    m.StartRoutine(Build());
}

void HubRuleBook::BecomeReady() {
    ready = true;
    for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i]();
    waiting.clear();
}

Routine HubRuleBook::Build() {
    if (m.gameRuleBookTemplate) {
        book = Instantiate(m.gameRuleBookTemplate).GetComponent<InventoryBook>();
        if (book) {
            if (book->secondScreenPage) {
                m.levelTerminal = book->secondScreenPage->GetComponentInChildren<HubTerminal>(Search::IncludeInactive);
            }
            book->uiCamera = m.uiCamera;
            if (m.uiCamera) book->SceneObject().SetParent(m.uiCamera->SceneObject(), Keep::LocalPose);
            GameRuleProp::gameRuleBook = book;
        }
    }
    if (const Ref<HubTerminal> terminal = m.levelTerminal) terminal->OpenWithDoors(m.snapshotPortals);
    if (m.modsDisplayControllerTemplate && m.uiCamera) {
        Instantiate(m.modsDisplayControllerTemplate, m.uiCamera->SceneObject());
    }
    co_await NextFrame();
    if (m.levelTerminal) m.levelTerminal->ShowLevelCodes();
    co_await NextFrame();
    if (m.treehouseRenderControl) m.treehouseRenderControl->EnableOverlay();
    BecomeReady();
}

void HubRuleBook::OpenAt(bool rules) const {
    if (book) book->GotoPage(rules ? PageTypes::RulePage : PageTypes::TableOfContents);
}

void HubRuleBook::Destroy() const {
    if (book) tarnwick::Destroy(book->SceneObject());
}

bool HubRuleBook::Toggle(LobbyPlayer& player, InputKey key) {
    if (!ready || !book || book->frozenOnPage) return false;
    if (key != InputKey::Start && key != InputKey::Scoreboard && key != InputKey::Esc) return false;
    if (player.playerStatus == LobbyPlayer::Status::COUCH) return false;

    if (const Ref<PickCursor> cursor = book->GetCursor(player.networkNumber)) {
        book->RemovePlayer(player.networkNumber, player.localPlayer ? player.localPlayer->controller : nullptr);
        PlayerInGameRuleEvent left(false, player.networkNumber, false);
        GameEventManager::SendEvent(left);
        return true;
    }
    if (LobbyManager::Instance() && LobbyManager::Instance()->HasPlayersLockedForLoad()) {
        Log::Info("No rule book for you -- we are locked for load!!");
        return true;
    }
    const Ref<Character> character = player.characterInstance;
    if (character && character->inMenu && character->GetUseableProp()) {
        character->GetUseableProp()->Release(true);
        return true;
    }
    // Whoever opens the book is in its menu as soon as it opens: only the others count.
    const bool othersInMenus = m.AnyPlayerInMenuNotProp();
    if (!character || !character->inMenu) {
        PlayerInGameRuleEvent entered(true, player.networkNumber, false);
        GameEventManager::SendEvent(entered);
    }
    if (!othersInMenus && !Controller::InputFieldIsActive() && book->ActiveCursors() == 1) {
        m.StartRoutine(TurnToTablet());
    }
    return true;
}

Routine HubRuleBook::TurnToTablet() {
    // The book opens over a frame; a page chosen before that would be turned back.
    co_await NextFrame();
    if (book && book->visible) book->GotoPage(PageTypes::TabletInterface, false, false);
}

}  // namespace tarnwick
