/*
 * Switches the tree's objects to match a stage number, and tells the input and room services that
 * the hub is there. `SetNewState` is called from outside, while the rest follows the component's
 * own start, enabling and destruction.
 */
#include "game/hub/treehouse_grow.h"

#include "engine/core/log.h"
#include "game/core/game_state.h"
#include "game/frame/game_entry.h"
#include "game/hub/level_select_controller.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/services/room_manager.h"

namespace tarnwick {

void TreehouseGrow::SetNewState(int newState) {
    // The longer list sets the highest stage, so the loop tests each index against both lists.
    const int last = static_cast<int>(std::max(enableBelow.size(), enableExact.size())) - 1;
    if (newState > last) {
        Log::Error("Treehouse being set to treehouse state that is too large and does not exist = {}", newState);
        newState = last;
    }
    treeState = newState;
    for (int i = 0; i <= last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // At stage 2, entries 0 to 2 of `enableBelow` are active, but only entry 2 of
        // `enableExact`.
        if (at < enableBelow.size() && enableBelow[at]) enableBelow[at]->SetActive(i <= treeState);
        if (at < enableExact.size() && enableExact[at]) enableExact[at]->SetActive(i == treeState);
    }
}

void TreehouseGrow::ResetScoreboardToggle() const {
    // `OnDestroy` also comes here, possibly when the game state has already gone, so the flag is
    // tested before `Instance()` is called.
    if (GameState::wasDestroyed) return;
    if (const auto phone = GameState::Instance().touchController) phone->isResetScoreboard = true;
}

void TreehouseGrow::Start() { ResetScoreboardToggle(); }
void TreehouseGrow::OnDestroy() { ResetScoreboardToggle(); }

void TreehouseGrow::OnEnable() {
    if (const Ref<TouchPanel> panel = TouchPanel::Instance()) panel->InLobby();
    // A guest who is still connecting has not joined yet: the hub clears the flag once its host has answered.
    const auto hub = LevelSelectController::lastInstance;
    if (hub && hub->hostIsLoaded) RoomManager::Instance().isJoining = false;
}

}  // namespace tarnwick
