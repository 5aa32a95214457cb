#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class Controller;

/// The board of each player's lives and respawns, as a character tells it what changed. Players go by network number.
class LivesBoard {
public:
    virtual ~LivesBoard() = default;

    virtual void SetPlayerLives(int networkNumber, int numLives) = 0;
    virtual void SetCanRespawn(int networkNumber, bool canRespawn) = 0;
    virtual void SetRespawnButtonFill(int networkNumber, float fillAmount) = 0;
    /// The controller whose button the player's respawn button shows.
    virtual void SetLocalController(int networkNumber, Ref<Controller> controller) = 0;
};

}  // namespace tarnwick
