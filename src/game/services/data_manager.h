#pragma once

#include <string>

#include "game/services/manager_base.h"

namespace tarnwick {

enum class OnlineModeEnum { LOCAL = 1, ONLINE = 2 };

/// What kind of session comes next, and who this player is to the room service.
class DataManager : public ManagerBase {
public:
    /// Neither until the main menu sets it.
    OnlineModeEnum onlineMode{};
    /// A random number until the login replaces it.
    std::string selfPlayerId;

    static DataManager& Instance();

    void OnInit() override;
    void SetSelfPlayerID(std::string id) { selfPlayerId = std::move(id); }
    bool IsLocalMode() const { return onlineMode == OnlineModeEnum::LOCAL; }
    bool IsOnlineMode() const { return onlineMode == OnlineModeEnum::ONLINE; }
};

}  // namespace tarnwick
