#pragma once

#include <string>

#include "game/services/manager_base.h"

namespace tarnwick {

enum class OnlineModeEnum { LOCAL = 1, ONLINE = 2 };

/// What kind of session comes next, and who this player is to the room service.
class DataManager : public ManagerBase {
public:
    /// Neither until the main menu sets it.
    OnlineModeEnum OnlineMode{};
    /// A random number until the login replaces it.
    std::string SelfPlayerId;

    static DataManager& Instance();

    void OnInit() override;
    void SetSelfPlayerID(std::string id) { SelfPlayerId = std::move(id); }
    bool IsLocalMode() const { return OnlineMode == OnlineModeEnum::LOCAL; }
    bool IsOnlineMode() const { return OnlineMode == OnlineModeEnum::ONLINE; }
};

}  // namespace tarnwick
