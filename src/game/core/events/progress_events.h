#pragma once

#include "game/core/game_event_manager.h"

namespace tarnwick {

/// The saved progress was reset.
struct ResetDataEvent : GameEvent {};

/// Unlocks everything.
struct CheatUnlockEvent : GameEvent {};

struct CheatUnlockHalfEvent : GameEvent {};

struct CheatUnlockOutFitEvent : GameEvent {};

/// Counts a random game as played.
struct CheatRandomGamePlayedEvent : GameEvent {};

struct CheatKonamiEvent : GameEvent {};

/// Makes one unlock available.
struct OneUnlockMaker : GameEvent {};

}  // namespace tarnwick
