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
    int perCharacterUnlock = 2;
    int perLevelUnlock = 2;
    int playerKickedFromLobby = -10;
    int playerKickedFromGame = -20;
    int playerJoins = 5;
    int playerDisconnects = -6;
    int playerDisconnectsAfterGame = -3;
    int playerDisconnectsDuringGame = -12;
    int quickGameStart = 15;
    int slowGameStart = 4;
    int perMinute = -2;
    int matchEndedByHost = -25;
    int pointsGameComplete = 30;
    int pointsRoundWithWinner = 1;
    int greatAveragePing = 7;  // for each client, as are the next two
    int slowAveragePing = -1;
    int poorAveragePing = -9;
    int afkPenalty = -8;
    int maxPreviousNegative = -100;
    float quickStartTime = 60;  // seconds after the last join
    float pingCheckInterval = 5;

    // The parts of the score.
    int setup = 0;
    int kicks = 0;
    int connection = 0;
    int playSpeed = 0;
    int earlyQuit = 0;
    int gamePoints = 0;
    int ping = 0;
    int afk = 0;
    int previousScore = 0;

    int Score() const;
    void Reset();
    void UpdateLobbyInfo() const;
    /// A number outside the slots is ignored.
    void SetCurrentAFK(int networkNumber, bool idle);

    void HandleEvent(GameEvent& e) override;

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
