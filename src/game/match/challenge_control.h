#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/match/game_control.h"
#include "game/match/status_slot.h"
#include "game/party/challenge_board_host.h"

namespace tarnwick {

class ChallengeScoreboard;
class Character;
class CoinStatusDisplay;
class CountdownDisplay;
class DigitalClock;
class PlayerStatusDisplay;
class ReadyMessage;
class SuicideNote;

/// Runs a challenge: the players race the level from its start to its goal against the clock, as often as they like.
/// Nothing is placed: PLACE is the second of rest between two attempts, and each attempt is one PLAY phase. A death
/// ends that player's attempt; a player who holds Back asks for a quick retry, which skips the board.
class ChallengeControl : public GameControl, public ChallengeBoardHost {
public:
    // ---- What the template supplies. Times are seconds. ----
    float cameraResetSpeed = 0;
    float cameraResetZoomSpeed = 0;
    /// Steps of the shared countdown, half a second each.
    int onlineCountdownTime = 3;
    float hostResyncInterval = 1;
    /// Also the time in which the ready message fades.
    float singlePlayerDelayTime = 0.2f;
    Template digitalClockPrefab, readyMessagePrefab, scoreboardPrefab, countDownStartPrefab, statusDisplayPrefab;
    Template coinDisplayPrefab, retryMessagePrefab;
    Color failColor{0.8667f, 0.549f, 0.549f, 1};

    // ---- The state of the match ----
    Ref<DigitalClock> digitalClockInstance;
    Ref<ReadyMessage> readyMessageInstance;
    Ref<ChallengeScoreboard> scoreboardInstance;
    Ref<CountdownDisplay> countDownStartInstance;
    Ref<PlayerStatusDisplay> statusDisplayInstance;
    Ref<CoinStatusDisplay> coinDisplayInstance;
    Ref<SuicideNote> retryMessageInstance;
    /// The last attempt's goals and deaths may still show on some character.
    bool waitingForCharacters = false;
    float runTime = 0;
    /// Host: what the counted players' end or death times of the last run add up to.
    float cumulativeTime = 0;
    bool runStarted = false;
    /// A start is under way: the single player's short delay or the shared countdown.
    bool countingDown = false;
    bool runFailed = false;
    /// Somebody reached the goal alive with nobody dying, once in the match.
    bool everSucceeded = false;
    /// By network number: the first time at which each finished, or died, in this attempt.
    std::map<int, float> playerEndTimes;
    std::map<int, float> playerDieTimes;
    /// The players whose dying this attempt has been seen.
    std::vector<int> dyingCharacters;

    void RetryButton() override;
    bool BookOpen() const override;
    void OnBoardHidden() override;

    void HandleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

    /// The one-way delay to the host in seconds: half the measured round trip, 0 on the host or while unknown.
    static float OneWayDelay();
    /// How far along the way from `start` to `goal` the point `at` lies, 0 to 1: its place along the line between them,
    /// so that a drop into a pit keeps the way that was run.
    static float WayShare(Vec2 start, Vec2 goal, Vec2 at);

private:
    // challenge_control.cpp: set-up, events and leaving
    void SetupStart(GameMode mode) override;
    void DoStart() override;
    void ChangeListener(bool adding) override;
    void CleanUpSceneForLoad() override;
    void AfterScoreBoard() override;
    void AfterAFixedUpdate() override;
    void SendEndAnalytics() override;
    std::string DrawDebug() const override;
    GameObject& AddToHud(const Template& source, Vec3 position) const;
    void CreateHud();
    void SeatPlayers();
    void OnReadySignal();
    void OnPlayerWantsToRetry(int networkNumber);
    void OnPlayerRemoved(int networkNumber);
    /// On the host: the level's attempt and success counters.
    void NotifyChallengeAttempt(int win, int die) const;
    void SetSlotLocally(int networkNumber, StatusSlot::SlotState state) const;

    // challenge_control_run.cpp: the attempt, from the start line to its end
    void ToPlaceMode() override;
    void DoPlaceMode() override;
    void ToPlayMode() override;
    void DoPlayMode() override;
    Routine WaitForCharacters();
    void HoldAtStart();
    void TriggerSinglePlayerStart();
    Routine SinglePlayerStart();
    Routine SharedCountdown(int countdownTime);
    void StartRun(bool singlePlayer);
    void AdvanceClock();
    /// False once the run is over and its end has been handled this frame.
    void TrackRun();
    void CountDeath(GamePlayer& player, Character& character, int& die);
    void RecordEnd(GamePlayer& player, Character& character, bool alive);
    /// The way to the nearest flag that a character has run; 1 where the level has no start or flag.
    float ReachOf(const Character& character) const;
    void TurnClockToFail();
    void StopFollowing(Character& character);
    void EndRun(int win, int die);
    void CheckIdlePlayers();

    void OnTriggerStartCountdown(int countdownTime);
    void OnResyncRunTime(float hostRunTime);
    void OnShowScoreboard(float roundTime, float sumOfTimes, bool success, int win, int die);
    void OnHideScoreboard();
    void OnTriggerRetry(int win, int die);
    void OnSetSlotStatus(int networkNumber, int state);
    void OnPassLeaderboardData(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                               const std::string& metadataJson);

    float placeModeDelay = 0;
    float lastResync = 0;
    /// The dance that follows the run's end has begun; a timer that lands on exactly 0 must not start it again.
    bool danceStarted = false;
    /// Host: a countdown went out since the last entry to PLAY, so a second ready signal starts nothing.
    bool countdownSent = false;
    bool fixedUpdateChecked = false;
    float levelTimer = 0;

public:
    ClientCall<&ChallengeControl::OnTriggerStartCountdown> rpcTriggerStartCountdown{*this, "RpcTriggerStartCountdown"};
    ClientCall<&ChallengeControl::OnResyncRunTime> rpcResyncRunTime{*this, "RpcResyncRunTime"};
    ClientCall<&ChallengeControl::OnShowScoreboard> rpcShowScoreboard{*this, "RpcShowScoreboard"};
    ClientCall<&ChallengeControl::OnHideScoreboard> rpcHideScoreboard{*this, "RpcHideScoreboard"};
    ClientCall<&ChallengeControl::OnTriggerRetry> rpcTriggerRetry{*this, "RpcTriggerRetry"};
    ClientCall<&ChallengeControl::OnSetSlotStatus> rpcSetSlotStatus{*this, "RpcSetSlotStatus"};
    ClientCall<&ChallengeControl::OnPassLeaderboardData> rpcPassLeaderboardData{*this, "RpcPassLeaderboardData"};
};

}  // namespace tarnwick
