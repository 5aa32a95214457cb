/*
 * Checks the network about once a second outside online games and logs in again when there is
 * none.
 */
#include "game/startup/network_listener.h"

#include "engine/core/log.h"
#include "game/net/lobby_manager.h"
#include "game/platform/platform_feature_restrictions.h"
#include "sdk/quib_login.h"

namespace tarnwick {

void NetworkListener::Start() {
    if (instance) return;
    instance = this;
    SceneObject().MakePersistent();
}

void NetworkListener::Update() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // Leaves before the timer is advanced, so the wait pauses during an online game or a
    // reconnect.
    if (lobby && (lobby->isInOnlineGame || lobby->isReconnect)) return;
    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    if (NetworkConnectivityStatus::Connected()) return;
    QuibLogin::Login();
    Log::Info("断网了 Login");
}

}  // namespace tarnwick
