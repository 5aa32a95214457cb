#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/lobby_tags.h"

namespace tarnwick {

class AvailableRegion;
struct ServerConnectionData;

/// How the next session starts: as its host or not, on this machine or online, through the relay and in which room.
/// The menus and the terminal fill it in; the procedures that start a session read it. Main thread only; a new engine
/// starts from these values.
struct SessionStart {
    /// The multiplayer layer's record of a relayed match.
    struct MatchInfo {
        std::uint16_t nodeId = 0;
    };

    bool StartAsHost = true;
    bool StartLocal = false;
    bool UseEngineRelay = false;
    bool ModeLocked = false;
    bool LockPartyButton = false;
    LobbyTags lobbyTag = LobbyTags::Fun;
    std::optional<MatchInfo> matchInfo;
    std::shared_ptr<AvailableRegion> ClosestRegion;
    std::shared_ptr<AvailableRegion> SelectedRegion;
    std::shared_ptr<ServerConnectionData> RelayServerConnectionData;
    /// The splash screens showed once this run; the main menu skips them from then on.
    bool SplashScreenOnce = false;

    static SessionStart& Instance();
};

}  // namespace tarnwick
