/*
 * Keeps one row per network number, holding the net ids of that player's lobby and game objects,
 * and answers lookups and waiting questions from those rows. Adding a player stores its net id at
 * once if it has one; otherwise a routine waits for the id and calls the same add method again.
 * The barriers resolve the stored ids to live objects on each call and keep no result.
 */
#include "game/net/network_player_tracker.h"

#include "engine/net/net_objects.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"

namespace tarnwick {

// Lookups

int NetworkPlayerTracker::IndexOfNumber(int networkNumber) const {
    for (int index = 0; index < playerInfo.Count(); ++index) {
        if (playerInfo[index].networkNumber == networkNumber) return index;
    }
    return -1;
}

NetworkPlayerTracker::NetPlayerInfo NetworkPlayerTracker::GetPlayerInfo(int networkNumber) const {
    const int index = IndexOfNumber(networkNumber);
    // An unknown number gives a blank row that carries the number, so callers need no separate
    // check. The row is a copy; changing it leaves the list as it was.
    return index >= 0 ? playerInfo[index] : NetPlayerInfo{.networkNumber = networkNumber};
}

Ref<GamePlayer> NetworkPlayerTracker::GetGamePlayer(int networkNumber) const {
    return NetObjects::Find<GamePlayer>(GetPlayerInfo(networkNumber).gameNetId);
}

Ref<LobbyPlayer> NetworkPlayerTracker::GetLobbyPlayer(int networkNumber) const {
    return NetObjects::Find<LobbyPlayer>(GetPlayerInfo(networkNumber).lobbyNetId);
}

std::vector<NetId> NetworkPlayerTracker::GetAllGameNetIDs() const {
    std::vector<NetId> ids;
    // Rows without a game player are not skipped, so the result can contain 0, for instance after
    // ClearId.
    for (const NetPlayerInfo& entry : playerInfo) ids.push_back(entry.gameNetId);
    return ids;
}

// Changes

void NetworkPlayerTracker::AddLobbyPlayer(LobbyPlayer& player) {
    if (!HasAuthority()) Log::Warning("Trying to add lobby player from the client");
    if (player.NetID() == 0) {
        Log::Info("Waiting for netid for lobby player {}", player.networkNumber);
        StartRoutine(WaitForLobbyNetID(player));
        return;
    }
    Log::Info("Net id added for lobby player");
    SendToAll(MsgNetworkClientConnected{});
    StoreId(player.networkNumber, &NetPlayerInfo::lobbyNetId, player.NetID());
}

void NetworkPlayerTracker::AddGamePlayer(GamePlayer& player) {
    if (!HasAuthority()) Log::Warning("Trying to add game player from the client");
    if (player.NetID() == 0) {
        Log::Info("Waiting for netid for game player {}", player.networkNumber);
        StartRoutine(WaitForGameNetID(player));
        return;
    }
    Log::Info("Net id {} added for game player {}", player.NetID(), player.networkNumber);
    StoreId(player.networkNumber, &NetPlayerInfo::gameNetId, player.NetID());
}

// The Ref is taken by value, so the coroutine keeps its own across frames. The wait also ends when
// the player goes away, which lets the count fall again; callers must therefore test the player
// afterwards.
Routine NetworkPlayerTracker::WaitForID(Ref<NetComponent> player) {
    waitingForIDs += 1;
    while (player && player->NetID() == 0) co_await NextFrame();
    waitingForIDs -= 1;
}

Routine NetworkPlayerTracker::WaitForLobbyNetID(Ref<LobbyPlayer> player) {
    co_await WaitForID(player);
    Log::Info("Done waiting for lobby netid, trying to add again");
    if (player) AddLobbyPlayer(*player);
}

Routine NetworkPlayerTracker::WaitForGameNetID(Ref<GamePlayer> player) {
    co_await WaitForID(player);
    Log::Info("Done waiting for game netid, trying to add again");
    if (player) AddGamePlayer(*player);
}

void NetworkPlayerTracker::StoreId(int networkNumber, NetId NetPlayerInfo::*field, NetId id) {
    // Starts from the existing row so that the other id survives: number 3 with lobby id 12 that
    // gains game id 40 ends with both. The change is made on a copy and goes back through Set or
    // Add.
    NetPlayerInfo entry = GetPlayerInfo(networkNumber);
    entry.*field = id;
    if (const int index = IndexOfNumber(networkNumber); index >= 0) {
        playerInfo.Set(index, entry);
    } else {
        playerInfo.Add(entry);
    }
}

void NetworkPlayerTracker::ClearId(int networkNumber, NetId NetPlayerInfo::*field) {
    // Checks for the row first, because StoreId would otherwise add one just to hold a 0.
    if (IndexOfNumber(networkNumber) >= 0) StoreId(networkNumber, field, 0);
}

void NetworkPlayerTracker::RemovePlayer(int networkNumber) {
    if (const int index = IndexOfNumber(networkNumber); index >= 0) playerInfo.RemoveAt(index);
}

// Barriers

bool NetworkPlayerTracker::WaitingForLobbyPlayerInit() const {
    return std::any_of(playerInfo.begin(), playerInfo.end(), [](const NetPlayerInfo& entry) {
        const auto player = NetObjects::Find<LobbyPlayer>(entry.lobbyNetId);
        // A row whose object cannot be found counts as waiting. With no rows at all any_of is
        // false, so an empty list holds nothing up.
        return !player || !player->initialized;
    });
}

bool NetworkPlayerTracker::WaitingForGamePlayerInit() const {
    return std::any_of(playerInfo.begin(), playerInfo.end(), [](const NetPlayerInfo& entry) {
        const auto player = NetObjects::Find<GamePlayer>(entry.gameNetId);
        return !player || !player->initialized;
    });
}

bool NetworkPlayerTracker::WaitingForSceneInit() const { return WaitingForReport(&GamePlayer::sceneInitDone); }

bool NetworkPlayerTracker::WaitingForSetupStart() const { return WaitingForReport(&GamePlayer::setupStartDone); }

bool NetworkPlayerTracker::WaitingForReport(bool GamePlayer::*report) const {
    return std::any_of(playerInfo.begin(), playerInfo.end(), [&](const NetPlayerInfo& entry) {
        const auto player = NetObjects::Find<GamePlayer>(entry.gameNetId);
        // Unlike WaitingForGamePlayerInit, a row without a game player does not hold this barrier.
        // One that exists must be both initialized and have made the report.
        return player && !(player->initialized && (*player).*report);
    });
}

}  // namespace tarnwick
