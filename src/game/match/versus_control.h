#pragma once

#include <limits>

#include "game/core/animals.h"
#include "game/match/game_control.h"
#include "game/match/last_rounds.h"
#include "game/match/versus_pick_phase.h"
#include "game/match/versus_place_phase.h"

namespace tarnwick {

class Character;
class DigitalClock;
class GraphScoreBoard;
class LastTurnMessage;
class PartyBox;
class PartyPickCursor;
class PickableBlock;
class PlacementEndingMessage;
class ReadyMessage;
class RunTimer;
class ScorecardPopupMessage;
class SuddenDeathMessage;
class SuicideNote;
class Text;
class WinMessage;
struct MsgPiecePlaced;
struct RoundOutcome;

/// Runs a party or creative match: rounds of placing and running, until somebody has the target score. Players who
/// reach it together race for it in a sudden death. In a hot-seat match they build and run by turns, and the head of
/// the queue is the runner.
class VersusControl : public GameControl {
public:
    static constexpr float kSuddenDeathTime = 60;

    /// The last run's goals and deaths may still show on some character.
    Synced<bool> waitingForCharacters{*this};
    Synced<bool> skipTurnMessage{*this};
    /// By turn order, each player's place on the start line, from 1.
    Synced<std::string> RandomStartPositionString{*this, "1234"};

    // ---- What the template supplies. Times are seconds. ----
    Template graphScoreBoardPrefab, readyMessagePrefab, suddenDeathMessagePrefab, placementEndingMessagePrefab;
    Template winMessagePrefab, partyBoxPrefab, digitalClockPrefab, lastTurnMessagePrefab, scorecardPopupPrefab;
    Template suicideNotePrefab;
    Ref<RunTimer> runTimer;
    /// While players who take turns pick and build, whose turn it is.
    Ref<Text> turnText;
    float ShowScoreTime = 0;
    float WaitTime = 0;
    float turnMessageTime = 0;
    // What the difficulty of the next box goes by. They must not both be 0.
    float blockDifficultyWeight = 0.5f;
    float deathDifficultyWeight = 0.5f;
    int MaxLoseStreak = 3;
    float spectatorVerticalOffset = 0.3f;
    /// How long the host waits for placed pieces to settle.
    float forcePlacePhaseContinueTime = 10;
    bool DebugPartyBox = false;

    // ---- The state of the match ----
    /// Absent outside a party match.
    Ref<tarnwick::PartyBox> PartyBox;
    Ref<GraphScoreBoard> graphScoreBoardInstance;
    bool runStarted = false;
    bool goalAdviceShown = false;  // once a match, on the first run
    /// Effects that must finish before the run begins raise this while they last.
    int objectsHoldingUpPlacePhase = 0;
    /// Unscaled seconds of the match so far, without pauses.
    float levelTimer = 0;
    LastRounds lastRounds;

    bool PartyBoxStillActive() const;
    bool RunClockTripped() const override;
    /// What the player has yet to place this round.
    int PlacementsLeft(int networkNumber) const { return place.PlacementsLeft(networkNumber); }
    /// The target score, which in the very last round is the leader's.
    int maxScore() const;
    int currentWinningScore() const;
    /// By network number, from 1 at index 0.
    std::vector<int> Scores() const;
    /// From 1; equal totals share a rank.
    int GetRank(int networkNumber) const;
    /// For the run timer.
    void OnRunTimerLimitReached();

    void resetTurnOrders() override;
    void handleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

private:
    friend class VersusPickPhase;
    friend class VersusPlacePhase;

    /// What must be known of a player after it has left.
    struct Seat {
        Ref<GamePlayer> player;
        int networkNumber = 0;
        Animals animal = Animals::NONE;
        Ref<Character> character;
        Ref<Cursor> cursor;
    };

    static constexpr float kNoTime = std::numeric_limits<float>::infinity();

    // versus_control.cpp: set-up, the frame and events
    Routine StartUp() override;
    void SetupStart(GameMode mode) override;
    void Update() override;
    /// After this frame's steps have passed the turn on, so that the label never names the last player.
    void LateUpdate() override;
    void ShowWhoseTurn();
    std::string WhoseTurn();
    void ChangeListener(bool adding) override;
    void DoStart() override;
    void CleanUpSceneForLoad() override;
    std::string DrawDebug() const override;
    GameObject& AddToHud(const Template& source, Vec3 position) const;
    void CreateBook();
    void CreateHud();
    void SeatPlayers();
    Routine WaitForPreGameEvents();
    Routine ShowGoalAdvice();
    void OnFinishSetupStart();
    void ShowScoreboardOnDemand();
    void OnPlayerRemoved(int networkNumber);
    void RemoveFromLevel(const Seat& seat);
    void OnPartyCursorSpawned(PartyPickCursor& cursor) const;
    void RotateQueue();
    static bool IsHotSeat();

    // The pick's calls, which VersusPickPhase answers.
    void showPartyBox() { pick.ShowBox(); }
    void ForceSelectRandomBlocks() { pick.DrawForEverybody(); }
    void OnForceSpawnPiece(int networkNumber, int pickableIndex, bool isTwitchItem) {
        pick.OnForcedItem(networkNumber, pickableIndex, isTwitchItem);
    }
    void OnForceSpawnVariantPiece(int networkNumber, int basePickableIndex, int variantIndex, bool isTwitchItem) {
        pick.OnForcedVariant(networkNumber, basePickableIndex, variantIndex, isTwitchItem);
    }

    // versus_place_phase.cpp, and the calls that VersusPlacePhase answers
    void ToPlaceMode() override;
    void DoPlaceMode() override { place.Step(); }
    void ShuffleStartPosition();
    void UpdateIntensity();
    void OnSetupPlacementCursors(bool waitForForcedPieces) { place.OnSetupPlacementCursors(waitForForcedPieces); }
    void OnShowPlacementWarning(float time, bool showText) { place.OnShowPlacementWarning(time, showText); }
    void OnShowTopTimeText(float time) { place.OnShowTopTimeText(time); }
    void OnPlacementTimerDone() { place.OnPlacementTimerDone(); }
    void OnRemoveUnplacedObjects() { place.OnRemoveUnplacedObjects(); }

    // versus_control_run.cpp
    void ToPlayMode() override;
    void DoPlayMode() override;
    void LineUpAtStart();
    void PrepareTurn(GamePlayer& runner);
    /// While a turn's runner waits to start, the view holds the flags as well as the runner: it shows where the run
    /// goes, with the flags inside the frame's margins, clear of the keys along the screen's edges.
    void FrameFlags(bool shown);
    void ArrangeSpectator(const GamePlayer& player, bool isRunner) const;
    const std::vector<Ref<GameObject>>& VictorySpotsOf(const Character& character) const;
    void WaitForCharactersToClear();
    Routine waitForCharacters();
    void ShowReady();
    void StartRun();
    void ReleaseRunner(GamePlayer& player);
    void GiveGoSignal();
    static void GiveStartInvincibility(Character& character);
    static void Puff(const Component& at);
    /// False during the dance that ends the round.
    bool TrackRunners();
    void OnFinisherSeen(GamePlayer& player);
    Ref<GameObject> GoalOf(const Character& character) const;
    void StopFollowing(Character& character);
    void ShowAllUnlessFollowing();
    /// Starts the dance on the first call, and is true once it is over.
    bool Dance();
    void RunTurn();
    void EndTurn();
    void CheckIdlePlayers();
    void CheckAgonyTimeLimit();
    void OnRunTimerHit();
    void OnTriggerAgonyRunTimer(float time);

    // versus_control_scoring.cpp
    void ShowScoreboard() override;
    void AfterScoreBoard() override;
    RoundOutcome DescribeRound() const;
    void ScoreRound();
    void OnShowScorecardMessage(bool allWin, bool noWin, bool anyPoints, bool coinPoints, bool racePoints);
    void OnIncrementCharacterSuccess(int characterSpriteNumber);
    void OnShowScoreboard(float showScoreTime, bool checkStreaks, bool clearPoints);
    void ChoosePostPlayPhase();
    Routine ResumeAfterScoreboard();
    void OnShowLastTurnMessage(int numberRemaining);
    void OnHideLastTurnMessage();
    /// The queued players who have the target score.
    PlayerList Contenders() const;

    // versus_control_ending.cpp: sudden death and the end
    void ToSuddenDeath() override;
    void DoSuddenDeath() override;
    void SetupEnd() override;
    void DoEnd() override;
    void sendEndAnalytics() override;
    void LineUpContenders();
    void resetPlayerCharacter(Character& character);
    void StartSuddenDeathRun();
    /// False once the host has called time.
    bool CountDownSuddenDeath();
    void WatchRace();
    void DeclareRaceWinner(GamePlayer& player);
    void ToTimedSuddenDeath();
    void DoTimedSuddenDeath();
    void EndTimedTurn(GamePlayer& runner);
    void OnSetCountdown(float time) { countdownTimer = time; }
    void OnSetWinner(Ref<GameObject> playerObject);
    Routine waitForWinnerSet();
    void PresentWinner(Character& character);
    void OnIncrementCharacterWins(int characterSpriteNumber);
    void OnBackToBasicAchievement(int networkNumber);

    Ref<ReadyMessage> readyMessageInstance;
    Ref<SuddenDeathMessage> suddenDeathMessageInstance;
    Ref<PlacementEndingMessage> placementEndingMessageInstance;
    Ref<WinMessage> winMessageInstance;
    Ref<DigitalClock> digitalClockInstance;
    Ref<LastTurnMessage> lastTurnMessageInstance;
    Ref<ScorecardPopupMessage> scorecardPopupInstance;
    Ref<SuicideNote> suicideNoteInstance;
    std::vector<Seat> seats;

    float scoreboardCooldown = 0;
    float scoreboardHeld = 0;
    bool wasShowingScore = false;
    /// From 0 to 1: how close the match is to its end, for the music.
    float GameIntensityLevel = 0;

    VersusPickPhase pick{*this};

    VersusPlacePhase place{*this};

    float readyTimer = 0;
    float runTime = 0;
    /// The first four to be seen at the goal.
    PlayerList winOrder;
    bool AgonyTimerLimitTriggered = false;
    bool AgonyFinalCountDownStarted = false;
    float AgonyTimeLimitTimer = 0;

    /// The contenders of a hot-seat sudden death who have yet to run in this pass; the first is the runner.
    PlayerList WinnerQueue;
    float fastestTime = kNoTime;
    float countdownTimer = 0;
    bool suddenDeathDecided = false;
    /// It overrules whomever this machine saw win.
    Ref<GamePlayer> hostsWinner;
    bool resultShown = false;

public:
    ClientCall<&VersusControl::OnSetupPlacementCursors> RpcSetupPlacementCursors{*this, "RpcSetupPlacementCursors"};
    ClientCall<&VersusControl::OnShowScorecardMessage> RpcShowScorecardMessage{*this, "RpcShowScorecardMessage",
                                                                               Receivers::Others};
    ClientCall<&VersusControl::OnIncrementCharacterSuccess> RpcIncrementCharacterSuccess{
        *this, "RpcIncrementCharacterSuccess"};
    ClientCall<&VersusControl::OnIncrementCharacterWins> RpcIncrementCharacterWins{*this, "RpcIncrementCharacterWins"};
    ClientCall<&VersusControl::OnBackToBasicAchievement> RpcBackToBasicAchievement{*this, "RpcBackToBasicAchievement"};
    ClientCall<&VersusControl::OnShowLastTurnMessage> RpcShowLastTurnMessage{*this, "RpcShowLastTurnMessage"};
    ClientCall<&VersusControl::OnHideLastTurnMessage> RpcHideLastTurnMessage{*this, "RpcHideLastTurnMessage"};
    ClientCall<&VersusControl::OnShowScoreboard> RpcShowScoreboard{*this, "RpcShowScoreboard"};
    ClientCall<&VersusControl::OnShowPlacementWarning> RpcShowPlacementWarning{*this, "RpcShowPlacementWarning"};
    ClientCall<&VersusControl::OnShowTopTimeText> RpcShowTopTimeText{*this, "RpcShowTopTimeText"};
    ClientCall<&VersusControl::OnPlacementTimerDone> RpcSendPlacementTimerDone{*this, "RpcSendPlacementTimerDone"};
    ClientCall<&VersusControl::OnRemoveUnplacedObjects> RpcRemoveUnplacedObjects{*this, "RpcRemoveUnplacedObjects"};
    ClientCall<&VersusControl::OnSetCountdown> RpcSetCountdown{*this, "RpcSetCountdown"};
    ClientCall<&VersusControl::OnSetWinner> RpcSetWinner{*this, "RpcSetWinner"};
    ClientCall<&VersusControl::showPartyBox> RpcShowPartyBox{*this, "RpcShowPartyBox"};
    ClientCall<&VersusControl::ForceSelectRandomBlocks> RpcForceSelectRandomBlocks{*this, "RpcForceSelectRandomBlocks"};
    ClientCall<&VersusControl::OnForceSpawnPiece> RpcForceSpawnPiece{*this, "RpcForceSpawnPiece"};
    ClientCall<&VersusControl::OnForceSpawnVariantPiece> RpcForceSpawnVariantPiece{*this, "RpcForceSpawnVariantPiece"};
    ClientCall<&VersusControl::OnRunTimerHit> RpcRunTimerHit{*this, "RpcRunTimerHit"};
    ClientCall<&VersusControl::OnTriggerAgonyRunTimer> RpcTriggerAgonyRunTimer{*this, "RpcTriggerAgonyRunTimer",
                                                                               Receivers::Others};
};

}  // namespace tarnwick
