#pragma once

#include "engine/net/net_component.h"
#include "game/match/game_phase.h"

namespace tarnwick {

class InventoryBook;
class Camera;
class ZoomCamera;
class Level;
class LivesDisplayController;

/// Runs a match.
// TODO(match): all of it.
class GameControl : public NetComponent {
public:
    using GamePhase = tarnwick::GamePhase;

    GamePhase nextPhase = GamePhase::NONE;
    Ref<InventoryBook> invBookInstance;
    Ref<Level> LevelLayout;
    Ref<LivesDisplayController> livesDisplayController;

    Ref<ZoomCamera> MainCamera;
    Ref<Camera> UICamera;
    static Ref<GameControl> Current() { return GameObject::FindFirstOfType<GameControl>(); }
    std::vector<Ref<class GamePlayer>> Players() const { return {}; }
    void EndGame() {}
    void DeclareSessionDead() {}
    void SpawnNetSurrogate(int /*spawnForBlockID*/) {}
    void CheckAttachmentRequiredColliders() {}
    void DestroyMarkedPiecesNow() {}
    void BackToMainMenu(const std::string& /*abortReason*/) {}
};

}  // namespace tarnwick
