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
    std::string RoomUuid;
    std::uint32_t RoomNumber = 0;
    /// What this player entered with; for any other protected room, a mask.
    std::string RoomPassword;
    std::uint32_t RoomMaxPlayers = 0;

    // Known only to those who may enter.
    std::string HostIP;
    int HostPort = 0;
    std::string Ticket;

    // The custom properties.
    int RoomMode = 0;
    tarnwick::RoomState RoomState = RoomState::Ready;
    std::uint32_t RoomCurrentPlayers = 0;
    std::string RoomTag;
    int RoomWinScore = 5;
    int RoomGameNum = 12;
    bool HaveModifier = false;
    tarnwick::AllPlayerInfo AllPlayerInfo;
    std::string RoomOwner = kNoOwner;

    RoomCustomProperties GetCustomProperties() const;
    /// False, with nothing changed, when one is missing or malformed.
    bool SetCustomProperties(const RoomCustomProperties& properties);

    /// Empty for a number that nobody has.
    std::string GetNetIDNickname(int netId) const;
    bool IsFull() const { return RoomCurrentPlayers >= std::min(kSeats, RoomMaxPlayers); }
};

}  // namespace tarnwick
