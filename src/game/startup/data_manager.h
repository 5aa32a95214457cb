#pragma once

#include <string>

namespace tarnwick {

enum class OnlineModeEnum { LOCAL = 1, ONLINE = 2 };

// TODO(startup): a manager of the manager centre, with this player's id.
class DataManager {
public:
    OnlineModeEnum OnlineMode{};
    std::string SelfPlayerId;

    static DataManager& Instance() {
        static DataManager instance;
        return instance;
    }

    bool IsLocalMode() const { return OnlineMode == OnlineModeEnum::LOCAL; }
    bool IsOnlineMode() const { return OnlineMode == OnlineModeEnum::ONLINE; }
};

}  // namespace tarnwick
