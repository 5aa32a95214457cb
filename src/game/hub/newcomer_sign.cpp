#include "game/hub/newcomer_sign.h"

#include "game/hub/level_select_controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"

namespace tarnwick {

void NewcomerSign::Update() {
    const auto lobby = LobbyManager::Instance();
    const auto hub = lobby ? lobby->currentLevelSelectController : nullptr;
    if (!hub || !face) return;
    int present = 0;
    for (const auto& player : lobby->LobbySlots()) present += player ? 1 : 0;
    // MinPlayers counts a room host's own placeholder, as the slots do.
    const bool wanted = present < hub->minPlayers;
    if (face->ActiveSelf() != wanted) face->SetActive(wanted);
}

}  // namespace tarnwick
