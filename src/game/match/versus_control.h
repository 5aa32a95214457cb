#pragma once

#include <optional>

#include "game/core/animals.h"
#include "game/match/game_control.h"
#include "game/match/last_rounds.h"
#include "game/match/versus_end.h"
#include "game/match/versus_pick_phase.h"
#include "game/match/versus_place_phase.h"
#include "game/match/versus_run.h"
#include "game/match/versus_scoring.h"
#include "game/match/versus_sudden_death.h"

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
/// the queue is the runner. Each phase is a part of its own (the pick, the building, the run, the points, the
/// sudden death and the end), which this holds and hands the phase's frames to; what they share is the match's state
/// here.
class VersusControl : public GameControl {
public:
    /// The last run's goals and deaths may still show on some character.
    Synced<bool> waitingForCharacters{*this};
    Synced<bool> skipTurnMessage{*this};
    /// By turn order, each player's place on the start line, from 1.
    Synced<std::string> randomStartPositionString{*this, "1234"};

    // ---- What the template supplies. Times are seconds. ----
    Template graphScoreBoardPrefab, readyMessagePrefab, suddenDeathMessagePrefab, placementEndingMessagePrefab;
    Template winMessagePrefab, partyBoxPrefab, digitalClockPrefab, lastTurnMessagePrefab, scorecardPopupPrefab;
    Template suicideNotePrefab;
    Ref<RunTimer> runTimer;
    /// While players who take turns pick and build, whose turn it is.
    Ref<Text> turnText;
    /// Canvas pixels by which the turn line steps down while the stopwatch of a sudden death by turns stands in its
    /// way.
    float turnTextDropUnderClock = 72;
    float showScoreTime = 0;
    float waitTime = 0;
    float turnMessageTime = 0;
    // What the difficulty of the next box goes by. They must not both be 0.
    float blockDifficultyWeight = 0.5f;
    float deathDifficultyWeight = 0.5f;
    int maxLoseStreak = 3;
    float spectatorVerticalOffset = 0.3f;
    /// How long the host waits for placed pieces to settle.
    float forcePlacePhaseContinueTime = 10;
    bool debugPartyBox = false;

    // ---- The state of the match ----
    /// Absent outside a party match.
    Ref<tarnwick::PartyBox> partyBox;
    Ref<GraphScoreBoard> graphScoreBoardInstance;
    bool goalAdviceShown = false;  // once a match, on the first run
    /// Effects that must finish before the run begins raise this while they last.
    int objectsHoldingUpPlacePhase = 0;
    /// Unscaled seconds of the match so far, without pauses.
    float levelTimer = 0;
    LastRounds lastRounds;

    bool PartyBoxStillActive() const override;
    bool RunClockTripped() const override;
    bool HoldUpPlacing(Collider* inSight) override;
    void ReleasePlacing(Collider* inSight) override;
    /// What the player has yet to place this round.
    int PlacementsLeft(int networkNumber) const { return place.PlacementsLeft(networkNumber); }
    /// The runners have been let go.
    bool RunStarted() const { return run.Started(); }
    /// The target score, which in the very last round is the leader's.
    int MaxScore() const { return scoring.Target(); }
    int CurrentWinningScore() const { return scoring.Leading(); }
    /// For the run timer.
    void OnRunTimerLimitReached();

    void ResetTurnOrders() override;
    void HandleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

private:
    friend class VersusEnd;
    friend class VersusPickPhase;
    friend class VersusPlacePhase;
    friend class VersusRun;
    friend class VersusScoring;
    friend class VersusSuddenDeath;

    /// What must be known of a player after it has left.
    struct Seat {
        Ref<GamePlayer> player;
        int networkNumber = 0;
        Animals animal = Animals::NONE;
        Ref<Character> character;
        Ref<Cursor> cursor;
    };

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
    /// Where the unlock boxes' captions are on the screen, for advice to keep clear of.
    std::vector<Rect> UnlockBoxCaptions() const;
    void OnFinishSetupStart();
    void OnPlayerRemoved(int networkNumber);
    void RemoveFromLevel(const Seat& seat);
    void OnPartyCursorSpawned(PartyPickCursor& cursor) const;
    void RotateQueue();
    static bool IsHotSeat();
    static void Puff(const Component& at);

    // The pick's calls, which VersusPickPhase answers.
    void ShowPartyBox() { pick.ShowBox(); }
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

    // The run, the points and the sudden death, and the calls that they answer.
    void ToPlayMode() override;
    void DoPlayMode() override { run.Step(); }
    void OnRunTimerHit() { run.OnRunTimerHit(); }
    void OnTriggerAgonyRunTimer(float time) { run.OnTriggerAgonyRunTimer(time); }
    void ShowScoreboard() override;
    void AfterScoreBoard() override { scoring.AfterBoard(); }
    void OnShowScorecardMessage(bool allWin, bool noWin, bool anyPoints, bool coinPoints, bool racePoints) {
        scoring.OnShowScorecardMessage(allWin, noWin, anyPoints, coinPoints, racePoints);
    }
    void OnIncrementCharacterSuccess(int characterSpriteNumber) {
        scoring.OnIncrementCharacterSuccess(characterSpriteNumber);
    }
    void OnShowScoreboard(float showScoreTime, bool checkStreaks, bool clearPoints) {
        scoring.OnShowScoreboard(showScoreTime, checkStreaks, clearPoints);
    }
    void OnShowLastTurnMessage(int numberRemaining) { scoring.OnShowLastTurnMessage(numberRemaining); }
    void OnHideLastTurnMessage() { scoring.OnHideLastTurnMessage(); }
    void ToSuddenDeath() override;
    void DoSuddenDeath() override;
    void OnSetCountdown(float time) { suddenDeath.OnSetCountdown(time); }

    // The end, and the calls that it answers.
    void SetupEnd() override;
    void DoEnd() override { end.Step(); }
    void SendEndAnalytics() override { end.SendAnalytics(); }
    void OnSetWinner(Ref<GameObject> playerObject) { end.OnSetWinner(playerObject); }
    void OnIncrementCharacterWins(int characterSpriteNumber) {
        VersusEnd::OnIncrementCharacterWins(characterSpriteNumber);
    }
    void OnBackToBasicAchievement(int networkNumber) { VersusEnd::OnBackToBasicAchievement(networkNumber); }

    Ref<ReadyMessage> readyMessageInstance;
    Ref<SuddenDeathMessage> suddenDeathMessageInstance;
    Ref<PlacementEndingMessage> placementEndingMessageInstance;
    Ref<WinMessage> winMessageInstance;
    Ref<DigitalClock> digitalClockInstance;
    std::optional<Vec2> turnTextHome;
    bool turnTextUnderClock = false;
    Ref<LastTurnMessage> lastTurnMessageInstance;
    Ref<ScorecardPopupMessage> scorecardPopupInstance;
    Ref<SuicideNote> suicideNoteInstance;
    std::vector<Seat> seats;

    /// From 0 to 1: how close the match is to its end, for the music.
    float gameIntensityLevel = 0;

    VersusPickPhase pick{*this};

    VersusPlacePhase place{*this};

    VersusRun run{*this};

    VersusScoring scoring{*this};

    VersusSuddenDeath suddenDeath{*this};

    VersusEnd end{*this};

public:
    ClientCall<&VersusControl::OnSetupPlacementCursors> rpcSetupPlacementCursors{*this, "RpcSetupPlacementCursors"};
    ClientCall<&VersusControl::OnShowScorecardMessage> rpcShowScorecardMessage{*this, "RpcShowScorecardMessage",
                                                                               Receivers::Others};
    ClientCall<&VersusControl::OnIncrementCharacterSuccess> rpcIncrementCharacterSuccess{
        *this, "RpcIncrementCharacterSuccess"};
    ClientCall<&VersusControl::OnIncrementCharacterWins> rpcIncrementCharacterWins{*this, "RpcIncrementCharacterWins"};
    ClientCall<&VersusControl::OnBackToBasicAchievement> rpcBackToBasicAchievement{*this, "RpcBackToBasicAchievement"};
    ClientCall<&VersusControl::OnShowLastTurnMessage> rpcShowLastTurnMessage{*this, "RpcShowLastTurnMessage"};
    ClientCall<&VersusControl::OnHideLastTurnMessage> rpcHideLastTurnMessage{*this, "RpcHideLastTurnMessage"};
    ClientCall<&VersusControl::OnShowScoreboard> rpcShowScoreboard{*this, "RpcShowScoreboard"};
    ClientCall<&VersusControl::OnShowPlacementWarning> rpcShowPlacementWarning{*this, "RpcShowPlacementWarning"};
    ClientCall<&VersusControl::OnShowTopTimeText> rpcShowTopTimeText{*this, "RpcShowTopTimeText"};
    ClientCall<&VersusControl::OnPlacementTimerDone> rpcSendPlacementTimerDone{*this, "RpcSendPlacementTimerDone"};
    ClientCall<&VersusControl::OnRemoveUnplacedObjects> rpcRemoveUnplacedObjects{*this, "RpcRemoveUnplacedObjects"};
    ClientCall<&VersusControl::OnSetCountdown> rpcSetCountdown{*this, "RpcSetCountdown"};
    ClientCall<&VersusControl::OnSetWinner> rpcSetWinner{*this, "RpcSetWinner"};
    ClientCall<&VersusControl::ShowPartyBox> rpcShowPartyBox{*this, "RpcShowPartyBox"};
    ClientCall<&VersusControl::ForceSelectRandomBlocks> rpcForceSelectRandomBlocks{*this, "RpcForceSelectRandomBlocks"};
    ClientCall<&VersusControl::OnForceSpawnPiece> rpcForceSpawnPiece{*this, "RpcForceSpawnPiece"};
    ClientCall<&VersusControl::OnForceSpawnVariantPiece> rpcForceSpawnVariantPiece{*this, "RpcForceSpawnVariantPiece"};
    ClientCall<&VersusControl::OnRunTimerHit> rpcRunTimerHit{*this, "RpcRunTimerHit"};
    ClientCall<&VersusControl::OnTriggerAgonyRunTimer> rpcTriggerAgonyRunTimer{*this, "RpcTriggerAgonyRunTimer",
                                                                               Receivers::Others};
};

}  // namespace tarnwick
