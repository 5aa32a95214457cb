#pragma once

#include "engine/scene/component.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

/// Hides an object that only the host may use.
class DisableOnClient : public Component {
    void Start() override {
        if (LobbyManager::Instance() && !LobbyManager::Instance()->isHost) SceneObject().SetActive(false);
    }
};

}  // namespace tarnwick
