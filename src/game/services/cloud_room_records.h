#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/services/room_data.h"

namespace tarnwick {

// What the room service is sent and what it answers, as far as the game reads it.

struct CreateRoomRequest {
    std::string cloudProfileId;
    std::string gameRegionId;
    std::string nameSpace;
    std::string name;
    std::uint32_t maxPlayers = 0;
    std::string visibility;
    RoomCustomProperties customProperties;
    std::string playerId;
    /// The password.
    std::string joinCode;

    std::string ToJson() const;
};

struct JoinRoomRequest {
    std::string playerId;
    std::string joinCode;
};

struct LeaveRoomRequest {
    std::string playerId;
};

struct UpdateRoomRequest {
    RoomCustomProperties customProperties;
};

struct QueryRoomListRequest {
    std::string status;
    std::string profileId;
    std::uint32_t start = 0;
    std::uint32_t count = 0;
};

struct CloudRoomInfo {
    std::uint32_t id = 0;
    std::string roomUuid;
    std::string joinCode;
    std::uint32_t maxPlayers = 0;
    RoomCustomProperties customProperties;
};

/// The room's host.
struct AllocationInfo {
    std::string ip;
    /// The first is the game's.
    std::vector<int> gameServerPorts;
    /// "allocated" once there is one.
    std::string status;
};

struct QueryRoomResponse {
    AllocationInfo allocationInfo;
    CloudRoomInfo roomInfo;
    /// Only from creating and joining.
    std::string ticket;
};
using CreateRoomResponse = QueryRoomResponse;
using JoinRoomResponse = QueryRoomResponse;

struct QueryRoomListResponse {
    std::vector<CloudRoomInfo> rooms;
    /// Of all pages.
    std::uint32_t totalCount = 0;
};

struct UpdateRoomDataResponse {
    std::string roomUUID;
    RoomCustomProperties customProperties;
};

}  // namespace tarnwick
