#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

enum class RoomState { Ready = 1, Gameing = 2 };

struct RoomPlayerInfo {
    int netId = 0;
    std::string qUibUuid;
    std::string nickname;

    std::string ToJson() const;
    static std::optional<RoomPlayerInfo> FromJson(std::string_view text);
};

struct AllPlayerInfo {
    std::vector<RoomPlayerInfo> allPlayer;
};

/// An online room as the game sees it.
// TODO(startup): its custom properties.
struct RoomData {
    std::string RoomUuid;
    /// What this player typed.
    std::string RoomPassword;
    tarnwick::RoomState RoomState = RoomState::Ready;
    std::uint32_t RoomCurrentPlayers = 0;
    std::string HostIP;
    int HostPort = 0;
    std::uint32_t RoomNumber = 0;
    int RoomMode = 0;
    std::uint32_t RoomMaxPlayers = 0;
    std::string RoomTag;
    std::string RoomOwner = "默认房主";
    int RoomWinScore = 5;
    int RoomGameNum = 12;
    bool HaveModifier = false;
    tarnwick::AllPlayerInfo AllPlayerInfo;

    /// Empty for a number that is not listed.
    std::string GetNetIDNickname(int netId) const;
};

}  // namespace tarnwick
