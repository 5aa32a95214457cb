#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/character/lives_board.h"
#include "game/core/animals.h"

namespace tarnwick {

class Controller;
class LivesDisplayBox;

/// Hands out the lives of a party match and shows how many each player has left.
class LivesDisplayController : public Component, public LivesBoard {
public:
    /// Indexed by network number less 1.
    std::vector<Ref<LivesDisplayBox>> livesDisplayBoxes;

    void Initialize();
    void OnStartNewMatch();
    void OnStartNewRound();

    void SetPlayerLives(int networkNumber, int numLives) override;
    void SetPlayerAnimal(int networkNumber, Animals animal);
    void SetCanRespawn(int networkNumber, bool canRespawn) override;
    void SetRespawnButtonFill(int networkNumber, float fillAmount) override;
    void SetLocalController(int networkNumber, Ref<Controller> controller) override;

private:
    LivesDisplayBox& BoxOf(int networkNumber) const;
    void RefillLives();
};

}  // namespace tarnwick
