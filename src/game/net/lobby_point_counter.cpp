/*
 * Adds up a lobby score from separate parts, which events, elapsed time and ping checks change one
 * by one. HandleEvent sorts the events, lets a handler adjust its part and then publishes the sum
 * through UpdateLobbyInfo. Update does the timed work, and only between games, as inLobby is
 * cleared at a game's start and set at its end. The published score also feeds back: Reset reads
 * it before overwriting it.
 */
#include "game/net/lobby_point_counter.h"

#include "game/core/events/match_events.h"
#include "game/core/events/network_events.h"
#include "game/core/game_state.h"
#include "game/input/controller_monitor.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

constexpr float kLobbyMinuteSeconds = 60;
// Those before these are open in every save.
constexpr std::size_t kFirstEarnedLevel = 3;
constexpr std::size_t kFirstEarnedCharacter = 5;
/// The last slot never counts as having played.
constexpr int kSlotsThatRememberPlaying = 4;

int CountUnlockedFrom(const SaveFileData& save, std::string_view statName, std::size_t first) {
    const auto& unlocked = save.Stat<StatBoolArray>(statName).values;
    // The start is capped at the size, so a list shorter than `first` counts as 0. With `first` at
    // 3, the values 1, 1, 1, 0, 1 give 1.
    return static_cast<int>(std::count(unlocked.begin() + std::min(first, unlocked.size()), unlocked.end(), true));
}

}  // namespace

int LobbyPointCounter::Score() const {
    return setup + kicks + connection + playSpeed + earlyQuit + gamePoints + ping + afk + previousScore;
}

void LobbyPointCounter::Start() {
    GameEventManager::ChangeListener<NetworkPlayerConnectEvent, NetworkPlayerDisconnectEvent, GameStartEvent,
                                     GameEndEvent, NetworkMessageReceivedEvent, RoundCompleteEvent>(*this, true);
    Reset();
}

void LobbyPointCounter::Reset() {
    const int lastScore = GameState::Instance().lastLobbyScore;
    // Both bounds are exclusive. With the default limit -40 carries over, while 25, -100 and -250
    // all become 0.
    previousScore = lastScore < 0 && lastScore > maxPreviousNegative ? lastScore : 0;
    lobbyMinute = 0;
    lastPingCheck = 0;
    playerPlayedGame = {};
    setup = kicks = connection = playSpeed = earlyQuit = gamePoints = ping = afk = 0;
    // Must follow the zeroing above, because CountUnlocks adds to setup. It reads the main user's
    // save, so it waits for a main controller.
    if (ControllerMonitor::Instance().IsMainControllerSet()) CountUnlocks();
    UpdateLobbyInfo();
}

void LobbyPointCounter::CountUnlocks() {
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    setup += perLevelUnlock * CountUnlockedFrom(save, "LevelsUnlocked", kFirstEarnedLevel);
    setup += perCharacterUnlock * CountUnlockedFrom(save, "CharactersUnlocked", kFirstEarnedCharacter);
}

void LobbyPointCounter::UpdateLobbyInfo() const {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // A machine that is not hosting online publishes 0. Without a LobbyManager the last value
    // stays.
    if (lobby) GameState::Instance().lastLobbyScore = lobby->isInOnlineGame && lobby->isHost ? Score() : 0;
}

void LobbyPointCounter::Update() {
    if (!inLobby) return;
    lastPlayerJoin += Time::UnscaledDelta();
    lobbyMinute += Time::UnscaledDelta();
    if (lobbyMinute >= kLobbyMinuteSeconds) {
        // Subtracting keeps the remainder: at 60.4 seconds, 0.4 count towards the next minute.
        lobbyMinute -= kLobbyMinuteSeconds;
        playSpeed += perMinute;
        UpdateLobbyInfo();
    }
    lastPingCheck += Time::UnscaledDelta();
    // CheckPing relies on this test for the LobbyManager.
    if (LobbyManager::Instance() && lastPingCheck >= pingCheckInterval) CheckPing();
}

void LobbyPointCounter::CheckPing() {
    const int average = LobbyManager::Instance()->AverageClientPing();
    // Starts from the worst grade, and each test that holds replaces it with a better one.
    int perClient = poorAveragePing;
    if (average < LobbyManager::pingSlow) perClient = slowAveragePing;
    if (average < LobbyManager::pingGood) perClient = greatAveragePing;
    // Assigned, not added, so only the latest check counts. Three clients with a good average give
    // 7 * 3 = 21.
    ping = perClient * LobbyManager::Instance()->CountClients();
    lastPingCheck = 0;
}

void LobbyPointCounter::HandleEvent(GameEvent& e) {
    if (const auto* joined = e.As<NetworkPlayerConnectEvent>()) {
        OnPlayerJoined(joined->networkNumber);
    } else if (const auto* left = e.As<NetworkPlayerDisconnectEvent>()) {
        OnPlayerLeft(left->networkNumber, left->kicked);
    } else if (e.As<GameStartEvent>()) {
        OnGameStarted();
    } else if (const auto* ended = e.As<GameEndEvent>()) {
        OnGameEnded(ended->gameCompleted);
    } else if (const auto* round = e.As<RoundCompleteEvent>()) {
        if (round->pointsAwarded) gamePoints += pointsRoundWithWinner;
    } else if (const auto* report = MessageOf<MsgAFKPlayer>(e)) {
        if (report->playerNetworkNumber == 0) {
            return Log::Info("AFK message coming from a player 0, this is invalid. IsAFK = {}",
                             report->isAFK ? "True" : "False");
        }
        SetCurrentAFK(report->playerNetworkNumber, report->isAFK);
    } else {
        // Leaves without publishing, since other network messages change no part of the score.
        return;
    }
    UpdateLobbyInfo();
}

void LobbyPointCounter::OnPlayerJoined(int networkNumber) {
    if (!IsNetworkNumber(networkNumber)) return;
    connection += playerJoins;
    playerJoinedGame[networkNumber - 1] = true;
    SetCurrentAFK(networkNumber, false);
    lastPlayerJoin = 0;
}

void LobbyPointCounter::OnPlayerLeft(int networkNumber, bool kicked) {
    if (!IsNetworkNumber(networkNumber)) return;
    // Read and cleared at once, so the next player in this slot does not inherit the mark.
    const bool hadPlayed = std::exchange(playerPlayedGame[networkNumber - 1], false);
    // A kick is charged to kicks alone, not to connection as well.
    if (kicked) {
        kicks += inLobby ? playerKickedFromLobby : playerKickedFromGame;
    } else if (!inLobby) {
        connection += playerDisconnectsDuringGame;
    } else {
        // Leaving the lobby after a game costs 3 by default, and before one 6.
        connection += hadPlayed ? playerDisconnectsAfterGame : playerDisconnects;
    }
    playerJoinedGame[networkNumber - 1] = false;
    SetCurrentAFK(networkNumber, false);
}

void LobbyPointCounter::OnGameStarted() {
    playSpeed += lastPlayerJoin <= quickStartTime ? quickGameStart : slowGameStart;
    // Or-ing keeps the mark from earlier games.
    for (int slot = 0; slot < kSlotsThatRememberPlaying; ++slot) playerPlayedGame[slot] |= playerJoinedGame[slot];
    inLobby = false;
}

void LobbyPointCounter::OnGameEnded(bool completed) {
    if (completed) {
        gamePoints += pointsGameComplete;
    } else {
        earlyQuit += matchEndedByHost;
    }
    inLobby = true;
}

void LobbyPointCounter::SetCurrentAFK(int networkNumber, bool idle) {
    if (!IsNetworkNumber(networkNumber)) return;
    playerAFK[networkNumber - 1] = idle;
    // Counted afresh from the flags, so a repeated report costs nothing extra. Two idle players
    // give -16.
    afk = afkPenalty * static_cast<int>(std::count(playerAFK.begin(), playerAFK.end(), true));
}

}  // namespace tarnwick
