#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/core/game_mode.h"
#include "game/core/level_name.h"

namespace tarnwick {

class Player;

/// What a platform's list of friends would say that the player is doing.
class RichPresenceManager {
public:
    static RichPresenceManager& Instance();

    virtual ~RichPresenceManager() = default;
    virtual void SetDefaultPresenceString(Ref<Player> player) = 0;
    virtual void SetLastPresenceForPlayer(Ref<Player> player) = 0;
    virtual void SetLobbyPresenceString(GameMode gameMode, bool online) = 0;
    virtual void SetGamePresenceString(LevelName levelName, const std::string& levelCode, GameMode gameMode,
                                       bool online) = 0;
};

}  // namespace tarnwick
