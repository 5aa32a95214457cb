#pragma once

#include <tuple>
#include <vector>

#include "engine/net/net_component.h"

namespace tarnwick {

class GamePlayer;
class LobbyPlayer;

/// The session's list of participants, reached as LobbyManager::PlayerTracker. The host writes it.
class NetworkPlayerTracker : public NetComponent {
public:
    struct NetPlayerInfo {
        NetId lobbyNetId = 0;
        NetId gameNetId = 0;  // 0 in the hub
        int networkNumber = 0;

        static auto Fields(auto& m) { return std::tie(m.lobbyNetId, m.gameNetId, m.networkNumber); }
    };

    int NumPlayers() const { return playerInfo.Count(); }
    NetPlayerInfo GetPlayerInfoByIndex(int index) const { return playerInfo[index]; }
    /// Without an entry, both ids are 0.
    NetPlayerInfo GetPlayerInfo(int networkNumber) const;
    Ref<GamePlayer> GetGamePlayer(int networkNumber) const;
    Ref<LobbyPlayer> GetLobbyPlayer(int networkNumber) const;
    // One for each entry, so with zeros and absent objects.
    std::vector<NetId> GetAllGameNetIDs() const;

    // A player that is not spawned yet is added once it is.
    void AddLobbyPlayer(LobbyPlayer& player);
    void AddGamePlayer(GamePlayer& player);
    void RemovePlayer(int networkNumber);
    // These clear one id and keep the entry.
    void RemoveGamePlayer(int networkNumber) { ClearId(networkNumber, &NetPlayerInfo::gameNetId); }
    void RemoveLobbyPlayer(int networkNumber) { ClearId(networkNumber, &NetPlayerInfo::lobbyNetId); }

    bool WaitingForIDs() const { return waitingForIDs > 0; }
    // These wait for a missing player too.
    bool WaitingForLobbyPlayerInit() const;
    bool WaitingForGamePlayerInit() const;
    // These skip a missing player, and mean something on the host only.
    bool WaitingForSceneInit() const;
    bool WaitingForSetupStart() const;

private:
    int IndexOfNumber(int networkNumber) const;
    void StoreId(int networkNumber, NetId NetPlayerInfo::*field, NetId id);
    void ClearId(int networkNumber, NetId NetPlayerInfo::*field);
    bool WaitingForReport(bool GamePlayer::*report) const;
    Routine WaitForID(Ref<NetComponent> player);
    Routine WaitForLobbyNetID(Ref<LobbyPlayer> player);
    Routine WaitForGameNetID(Ref<GamePlayer> player);

    Synced<int> waitingForIDs{*this};
    SyncedList<NetPlayerInfo> playerInfo{*this, "playerInfo"};
};

}  // namespace tarnwick
