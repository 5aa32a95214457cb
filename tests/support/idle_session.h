#pragma once

#include "game/hub/level_select_controller.h"
#include "game/match/game_control.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

/// A lobby manager that the rules can ask where the session is, and that never wakes to host anything.
inline LobbyManager& IdleLobby() {
    if (!LobbyManager::Instance()) {
        GameObject& object = GameObject::Create("Lobby");
        object.MakePersistent();
        object.SetActive(false);
        LobbyManager::instance = object.AddComponent<LobbyManager>();
    }
    return *LobbyManager::Instance();
}

inline void PretendHub() {
    IdleLobby().currentGameController = nullptr;
    IdleLobby().currentLevelSelectController =
        IdleLobby().SceneObject().AddChild("Hub").AddComponent<LevelSelectController>();
}

/// A match controller that carries routines and plays no match.
class IdleMatch : public GameControl {
    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
    void OnDestroy() override {}
};

inline GameControl& PretendMatch(GamePhase phase) {
    auto& match = GameObject::Create("Match").AddComponent<IdleMatch>();
    match.phases.GoTo(phase);
    IdleLobby().currentLevelSelectController = nullptr;
    IdleLobby().currentGameController = match;
    return match;
}

}  // namespace tarnwick
