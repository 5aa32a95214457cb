#include "content/net/session_templates.h"

#include "game/core/game_state.h"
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
    root.AddComponent<LobbyPlayer>().EmoteSystemPrefab = Templates::Find("EmoteSystem");
}

void BuildGamePlayer(GameObject& root) { root.AddComponent<GamePlayer>(); }

void BuildNetworkSurrogate(GameObject& root) { root.AddComponent<NetworkSurrogate>(); }

// The root must wake with its scene, so whatever is networked goes on a child.
void BuildLobbyManager(GameObject& root) {
    auto& lobby = root.AddComponent<LobbyManager>();
    lobby.lobbyScene = GameState::kHubScene;
    lobby.lobbyPlayerTemplate = Templates::Get("LobbyPlayer");
    lobby.gamePlayerTemplate = Templates::Get("GamePlayer");
    lobby.PlayerTracker = root.AddChild("PlayerTracker").AddComponent<NetworkPlayerTracker>();
    root.AddChild("SkillTracker").AddComponent<LobbySkillTracker>();
    root.AddComponent<LobbyPointCounter>();
}

}  // namespace

void RegisterSessionTemplates() {
    Templates::Register("LobbyPlayer", BuildLobbyPlayer);
    Templates::Register("GamePlayer", BuildGamePlayer);
    Templates::Register("NetworkSurrogate", BuildNetworkSurrogate);
    Templates::Register("LobbyManager", BuildLobbyManager);
}

}  // namespace tarnwick
