#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/lobby_tags.h"

namespace tarnwick {

class AvailableRegion;
struct ServerConnectionData;

/// How the next session starts: on this machine or online, through the relay and in which room.
/// The menus and the terminal fill it in; the procedures that start a session read it. Main thread only; a new engine
/// starts from these values.
struct SessionStart {
    /// The multiplayer layer's record of a relayed match.
    struct MatchInfo {
        std::uint16_t nodeId = 0;
    };

    bool startLocal = false;
    bool useEngineRelay = false;
    bool modeLocked = false;
    bool lockPartyButton = false;
    LobbyTags lobbyTag = LobbyTags::Fun;
    std::optional<MatchInfo> matchInfo;
    std::shared_ptr<AvailableRegion> closestRegion;
    std::shared_ptr<AvailableRegion> selectedRegion;
    std::shared_ptr<ServerConnectionData> relayServerConnectionData;
    /// The splash screens showed once this run; the main menu skips them from then on.
    bool splashScreenOnce = false;

    static SessionStart& Instance();
};

}  // namespace tarnwick
