#pragma once

#include "engine/net/net_component.h"

namespace tarnwick {

class GamePlayer;
class LobbyPlayer;

/// The session's list of participants.
// TODO(net): the list, its lookups and the set-up barriers.
class NetworkPlayerTracker : public NetComponent {
public:
    void AddLobbyPlayer(LobbyPlayer&) {}
    void AddGamePlayer(GamePlayer&) {}
    void RemovePlayer(int /*networkNumber*/) {}
    std::vector<NetId> GetAllGameNetIDs() const { return {}; }
    Ref<GamePlayer> GetGamePlayer(int /*networkNumber*/) const { return nullptr; }
};

}  // namespace tarnwick
