/*
 * Carries the news of a match, from its start through its phases to its results, as small types
 * that hold data and run no logic. A listener receives a plain GameEvent in HandleEvent and
 * narrows it with As, which matches the exact class, so a type derived from one of these would not
 * be taken for it. Types without fields say everything by being sent.
 */
#pragma once

#include <string>

#include "engine/core/collections.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_mode.h"
#include "game/core/game_phase.h"
#include "game/core/level_name.h"

namespace tarnwick {

// Declared only, since the results hold it just through Ref; code that looks into a player needs
// the full class.
class GamePlayer;

/// Every player is present in the level.
struct GameStartEvent : GameEvent {
    tarnwick::GameMode gameMode;
    LevelName level;
    std::string levelCode;

    GameStartEvent(tarnwick::GameMode gameMode, LevelName level, std::string levelCode)
        : gameMode(gameMode), level(level), levelCode(std::move(levelCode)) {}
};

// Has the same fields as GameStartEvent but is unrelated to it by type, so a listener that wants
// both must test for both.
struct NewMatchEvent : GameEvent {
    tarnwick::GameMode gameMode;
    LevelName level;
    std::string levelCode;

    NewMatchEvent(tarnwick::GameMode gameMode, LevelName level, std::string levelCode)
        : gameMode(gameMode), level(level), levelCode(std::move(levelCode)) {}
};

// The phase is data and not part of the type, so a listener must still compare it once As has
// matched.
struct StartPhaseEvent : GameEvent {
    GamePhase phase;

    explicit StartPhaseEvent(GamePhase phase) : phase(phase) {}
};

struct EndPhaseEvent : GameEvent {
    GamePhase phase;

    explicit EndPhaseEvent(GamePhase phase) : phase(phase) {}
};

/// The level goes back to how it stands before a run.
struct LevelResetEvent : GameEvent {};

/// Respawning is held back, or allowed again.
struct HoldRespawnEvent : GameEvent {
    bool hold;

    explicit HoldRespawnEvent(bool hold) : hold(hold) {}
};

struct ScoreboardEvent : GameEvent {
    bool showing;
    bool afterTally;

    ScoreboardEvent(bool showing, bool afterTally) : showing(showing), afterTally(afterTally) {}
};

/// The colliders that check placements are no longer needed.
struct TurnOffCheckColliders : GameEvent {};

struct PlayersDoneRunning : GameEvent {};

struct RoundCompleteEvent : GameEvent {
    bool pointsAwarded;

    explicit RoundCompleteEvent(bool pointsAwarded) : pointsAwarded(pointsAwarded) {}
};

struct GameEndEvent : GameEvent {
    tarnwick::GameMode gameMode;
    tarnwick::LevelName levelName;
    bool online;
    bool gameCompleted;
    int roundsPlayed;

    GameEndEvent(tarnwick::GameMode gameMode, tarnwick::LevelName levelName, bool online, bool gameCompleted,
                 int roundsPlayed)
        : gameMode(gameMode),
          levelName(levelName),
          online(online),
          gameCompleted(gameCompleted),
          roundsPlayed(roundsPlayed) {}
};

/// The final scores of a match.
struct GameResultsEvent : GameEvent {
    // Keyed by player, so equal scores keep separate entries.
    OrderedMap<Ref<GamePlayer>, int> playerScores;

    explicit GameResultsEvent(OrderedMap<Ref<GamePlayer>, int> playerScores) : playerScores(std::move(playerScores)) {}
};

struct QuicksaverLevelFinishedLoading : GameEvent {};

}  // namespace tarnwick
