/*
 * Finds a save in two steps: a condition on the lobby player picks the number of a local player,
 * and StatTracker turns that number into save data.
 */
#include "game/net/player_saves.h"

#include "game/net/lobby_player.h"
#include "game/net/player_manager.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

/// The number of the first local player whose lobby player fits, or 0.
int FindLocalNumber(auto&& fits) {
    // Players() goes by number, so the lowest fitting number wins.
    for (const Ref<Player>& player : PlayerManager::Instance().Players()) {
        if (player->assocLobbyPlayer && fits(*player->assocLobbyPlayer)) return player->number;
    }
    // With nobody fitting, StatTracker is still asked, with 0.
    return 0;
}

}  // namespace

Ref<SaveFileData> SaveOfNetworkPlayer(int playerNetworkNumber, bool fallback) {
    const auto fits = [&](const LobbyPlayer& lobbyPlayer) {
        return lobbyPlayer.networkNumber == playerNetworkNumber && lobbyPlayer.IsLocalPlayer();
    };
    return StatTracker::Instance().GetSaveFileDataForLocalPlayer(FindLocalNumber(fits), fallback);
}

Ref<SaveFileData> SaveOfAnimal(Animals animal, bool fallback) {
    // Unlike the lookup above, this does not ask IsLocalPlayer().
    const auto fits = [&](const LobbyPlayer& lobbyPlayer) { return lobbyPlayer.pickedAnimal == animal; };
    return StatTracker::Instance().GetSaveFileDataForLocalPlayer(FindLocalNumber(fits), fallback);
}

}  // namespace tarnwick
