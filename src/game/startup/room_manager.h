#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/startup/room_data.h"

namespace tarnwick {

struct QueryRoomResponse {};

// TODO(startup): a manager of the manager centre that talks to the room service.
class RoomManager {
public:
    using OnFail = std::function<void(const std::string&)>;

    std::optional<RoomData> CurRoomData;
    bool IsJoining = false;

    static RoomManager& Instance() {
        static RoomManager instance;
        return instance;
    }

    void QueryRoom(const std::string& /*roomUuid*/, std::function<void(const RoomData&, const QueryRoomResponse&)> /*onSuccess*/, OnFail onFail) { onFail(""); }
    void JoinRoom(const std::string& /*roomUuid*/, const std::string& /*password*/, std::function<void(const RoomData&)> /*onSuccess*/, OnFail onFail) { onFail(""); }
    void LeaveRoom(const std::string& /*playerId*/) {}
};

}  // namespace tarnwick
