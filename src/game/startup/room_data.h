#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

enum class RoomState { Ready = 1, Gameing = 2 };

/// An online room as the game sees it.
// TODO(startup): its rules, owner and players.
struct RoomData {
    std::string RoomUuid;
    /// What this player typed.
    std::string RoomPassword;
    tarnwick::RoomState RoomState = RoomState::Ready;
    std::uint32_t RoomCurrentPlayers = 0;
    std::string HostIP;
    int HostPort = 0;
};

}  // namespace tarnwick
