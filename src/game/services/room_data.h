#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"

namespace tarnwick {

enum class RoomState { Ready = 1, Gameing = 2 };

using RoomCustomProperties = OrderedMap<std::string, std::string>;

struct RoomPlayerInfo {
    /// The player's network number.
    int netId = 0;
    std::string qUibUuid;
    std::string nickname;

    std::string ToJson() const;
    static std::optional<RoomPlayerInfo> FromJson(std::string_view json);

    bool operator==(const RoomPlayerInfo& other) const { return netId == other.netId && qUibUuid == other.qUibUuid; }
};

struct AllPlayerInfo {
    std::vector<RoomPlayerInfo> allPlayer;

    std::string ToJson() const;
    static std::optional<AllPlayerInfo> FromJson(std::string_view json);
};

/// An online room as the game sees it. Its counts of players include the host's own.
struct RoomData {
    static constexpr const char* kNoOwner = "默认房主";
    static constexpr std::uint32_t kSeats = 5;

    /// The lobby code.
    std::string roomUuid;
    std::uint32_t roomNumber = 0;
    /// What this player entered with; for any other protected room, a mask.
    std::string roomPassword;
    std::uint32_t roomMaxPlayers = 0;

    // Known only to those who may enter.
    std::string hostIp;
    int hostPort = 0;
    std::string ticket;

    // The custom properties.
    int roomMode = 0;
    tarnwick::RoomState roomState = RoomState::Ready;
    std::uint32_t roomCurrentPlayers = 0;
    std::string roomTag;
    int roomWinScore = 5;
    int roomGameNum = 12;
    bool haveModifier = false;
    tarnwick::AllPlayerInfo allPlayerInfo;
    std::string roomOwner = kNoOwner;

    RoomCustomProperties GetCustomProperties() const;
    /// False, with nothing changed, when one is missing or malformed.
    bool SetCustomProperties(const RoomCustomProperties& properties);

    /// Empty for a number that nobody has.
    std::string GetNetIDNickname(int netId) const;
    bool IsFull() const { return roomCurrentPlayers >= std::min(kSeats, roomMaxPlayers); }
};

}  // namespace tarnwick
