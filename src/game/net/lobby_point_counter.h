#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/net_enums.h"

namespace tarnwick {

/// Scores how good a place this lobby is to play in, and publishes that as GameState::LastLobbyScore while this machine
/// hosts online. A slightly bad score carries over to the next lobby.
class LobbyPointCounter : public Component, public IGameEventListener {
public:
    // What each thing is worth.
    int PerCharacterUnlock = 2;
    int PerLevelUnlock = 2;
    int PlayerKickedFromLobby = -10;
    int PlayerKickedFromGame = -20;
    int PlayerJoins = 5;
    int PlayerDisconnects = -6;
    int PlayerDisconnectsAfterGame = -3;
    int PlayerDisconnectsDuringGame = -12;
    int QuickGameStart = 15;
    int SlowGameStart = 4;
    int PerMinute = -2;
    int MatchEndedByHost = -25;
    int PointsGameComplete = 30;
    int PointsRoundWithWinner = 1;
    int GreatAveragePing = 7;  // for each client, as are the next two
    int SlowAveragePing = -1;
    int PoorAveragePing = -9;
    int AFKPenalty = -8;
    int MaxPreviousNegative = -100;
    float QuickStartTime = 60;  // seconds after the last join
    float PingCheckInterval = 5;

    // The parts of the score.
    int Setup = 0;
    int Kicks = 0;
    int Connection = 0;
    int PlaySpeed = 0;
    int EarlyQuit = 0;
    int GamePoints = 0;
    int Ping = 0;
    int AFK = 0;
    int PreviousScore = 0;

    int Score() const;
    std::string DetailedScoreDebug() const;
    void Reset();
    void UpdateLobbyInfo() const;
    /// A number outside the slots is ignored.
    void SetCurrentAFK(int networkNumber, bool idle);

    void handleEvent(GameEvent& e) override;

private:
    using PerPlayer = std::array<bool, kLobbySlots>;

    void Start() override;
    void Update() override;
    void CountUnlocks();
    void CheckPing();
    void OnPlayerJoined(int networkNumber);
    void OnPlayerLeft(int networkNumber, bool kicked);
    void OnGameStarted();
    void OnGameEnded(bool completed);

    bool inLobby = true;
    PerPlayer playerJoinedGame{};
    PerPlayer playerPlayedGame{};
    PerPlayer playerAFK{};
    // Unscaled seconds spent in the lobby.
    float lobbyMinute = 0;
    float lastPlayerJoin = 0;
    float lastPingCheck = 0;
};

}  // namespace tarnwick
