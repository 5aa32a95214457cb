/*
 * Registers, by name, the builders that assemble the session's objects from components. The
 * lobby's builder looks up the two player templates by name, so these must be registered by the
 * time it runs. It also gives the lobby two callbacks through which it reaches the hub's and the
 * match's cameras and the hub's countdown.
 */
#include "content/net/session_templates.h"

#include "game/core/game_state.h"
#include "game/hub/level_select_controller.h"
#include "game/match/count_down_start.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/lobby_point_counter.h"
#include "game/net/lobby_skill_tracker.h"
#include "game/net/network_player_tracker.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
namespace {

void BuildLobbyPlayer(GameObject& root) {
    root.AddComponent<LobbyPlayer>().emoteSystemPrefab = Templates::Find("EmoteSystem");
}

void BuildGamePlayer(GameObject& root) { root.AddComponent<GamePlayer>(); }

void BuildNetworkSurrogate(GameObject& root) { root.AddComponent<NetworkSurrogate>(); }

// The root must wake with its scene, so whatever is networked goes on a child.
void BuildLobbyManager(GameObject& root) {
    auto& lobby = root.AddComponent<LobbyManager>();
    lobby.lobbyScene = GameState::kHubScene;
    lobby.lobbyPlayerTemplate = Templates::Get("LobbyPlayer");
    lobby.gamePlayerTemplate = Templates::Get("GamePlayer");
    lobby.playerTracker = root.AddChild("PlayerTracker").AddComponent<NetworkPlayerTracker>();
    root.AddChild("SkillTracker").AddComponent<LobbySkillTracker>();
    root.AddComponent<LobbyPointCounter>();
    // The callbacks capture nothing and work on the lobby handed to them, so they hold no
    // reference to the object built here. The hub's cameras win if both controllers are set; with
    // neither there is no pair to give.
    lobby.sceneCameras = [](const LobbyManager& lobby) -> std::optional<LobbyManager::SceneCameras> {
        if (const auto& hub = lobby.currentLevelSelectController) return {{hub->mainCamera, hub->uiCamera}};
        if (const auto& match = lobby.currentGameController) return {{match->mainCamera, match->uiCamera}};
        return std::nullopt;
    };
    // Does nothing outside the hub, or in a hub without a countdown.
    lobby.stopCountdown = [](const LobbyManager& lobby) {
        const auto& hub = lobby.currentLevelSelectController;
        if (hub && hub->countDownStart) hub->countDownStart->RpcStopTimer();
    };
}

}  // namespace

void RegisterSessionTemplates() {
    Templates::Register("LobbyPlayer", BuildLobbyPlayer);
    Templates::Register("GamePlayer", BuildGamePlayer);
    Templates::Register("NetworkSurrogate", BuildNetworkSurrogate);
    Templates::Register("LobbyManager", BuildLobbyManager);
}

}  // namespace tarnwick
