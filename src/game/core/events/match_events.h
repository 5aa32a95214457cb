#pragma once

#include <string>

#include "engine/core/collections.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_mode.h"
#include "game/core/game_phase.h"
#include "game/core/level_name.h"

namespace tarnwick {

class GamePlayer;

/// Every player is present in the level.
struct GameStartEvent : GameEvent {
    tarnwick::GameMode GameMode;
    LevelName Level;
    std::string LevelCode;

    GameStartEvent(tarnwick::GameMode gameMode, LevelName level, std::string levelCode)
        : GameMode(gameMode), Level(level), LevelCode(std::move(levelCode)) {}
};

struct NewMatchEvent : GameEvent {
    tarnwick::GameMode GameMode;
    LevelName Level;
    std::string LevelCode;

    NewMatchEvent(tarnwick::GameMode gameMode, LevelName level, std::string levelCode)
        : GameMode(gameMode), Level(level), LevelCode(std::move(levelCode)) {}
};

struct StartPhaseEvent : GameEvent {
    GamePhase Phase;

    explicit StartPhaseEvent(GamePhase phase) : Phase(phase) {}
};

struct EndPhaseEvent : GameEvent {
    GamePhase Phase;

    explicit EndPhaseEvent(GamePhase phase) : Phase(phase) {}
};

/// The level goes back to how it stands before a run.
struct LevelResetEvent : GameEvent {};

/// Respawning is held back, or allowed again.
struct HoldRespawnEvent : GameEvent {
    bool Hold;

    explicit HoldRespawnEvent(bool hold) : Hold(hold) {}
};

struct ScoreboardEvent : GameEvent {
    bool Showing;
    bool AfterTally;

    ScoreboardEvent(bool showing, bool afterTally) : Showing(showing), AfterTally(afterTally) {}
};

/// The colliders that check placements are no longer needed.
struct TurnOffCheckColliders : GameEvent {};

struct PlayersDoneRunning : GameEvent {};

struct RoundCompleteEvent : GameEvent {
    bool PointsAwarded;

    explicit RoundCompleteEvent(bool pointsAwarded) : PointsAwarded(pointsAwarded) {}
};

struct GameEndEvent : GameEvent {
    tarnwick::GameMode GameMode;
    tarnwick::LevelName LevelName;
    bool Online;
    bool GameCompleted;
    int RoundsPlayed;

    GameEndEvent(tarnwick::GameMode gameMode, tarnwick::LevelName levelName, bool online, bool gameCompleted,
                 int roundsPlayed)
        : GameMode(gameMode),
          LevelName(levelName),
          Online(online),
          GameCompleted(gameCompleted),
          RoundsPlayed(roundsPlayed) {}
};

/// The final scores of a match.
struct GameResultsEvent : GameEvent {
    OrderedMap<Ref<GamePlayer>, int> PlayerScores;

    explicit GameResultsEvent(OrderedMap<Ref<GamePlayer>, int> playerScores) : PlayerScores(std::move(playerScores)) {}
};

struct QuicksaverLevelFinishedLoading : GameEvent {};

}  // namespace tarnwick
