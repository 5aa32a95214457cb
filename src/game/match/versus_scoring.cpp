// From the end of a run, over the scoreboard, to the phase that comes next.

#include "game/match/versus_scoring.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/last_turn_message.h"
#include "game/match/round_outcome.h"
#include "game/match/run_timer.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/net/player_saves.h"
#include "game/party/graph_score_board.h"
#include "game/party/score_keeper.h"
#include "game/party/scorecard_popup_message.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"

namespace tarnwick {
namespace {

// Seconds of holding before the board opens. The test is a strict "greater than", so with frames
// of 0.04 s the third one (0.12) opens it.
constexpr float kScoreboardHoldTime = 0.1f;

}  // namespace

// Totals

int VersusScoring::Leading() const {
    // The search starts from zero, so an empty queue gives 0 rather than an undefined maximum.
    int highest = 0;
    for (const auto& player : m.Players()) highest = std::max(highest, ScoreKeeper::Instance().GetPlayerTotal(player));
    return highest;
}

int VersusScoring::Target() const {
    // In the final round the target drops to the leader's total, so that somebody has to reach it.
    // With a maximum of 100 and totals of 60 and 40 the target is 60; with a leader on 120 it
    // stays 100, and whoever has 100 or more contends.
    const int target = RoomRules::Instance().MaxScore();
    return m.lastRounds.IsFinalRound() ? std::min(Leading(), target) : target;
}

VersusScoring::PlayerList VersusScoring::Contenders() const {
    PlayerList contenders = m.Players();
    // The target is worked out once, in the capture, and the erasing is done on a copy, so the
    // match's own queue stays whole.
    std::erase_if(contenders, [target = Target()](const auto& player) {
        return ScoreKeeper::Instance().GetPlayerTotal(player) < target;
    });
    return contenders;
}

// The round's points

RoundOutcome VersusScoring::DescribeRound() const {
    // Collects the facts that `ScoreRound` needs before anything is awarded. Every queued player
    // counts towards `playerCount`, finished or not, and must have a character by now.
    RoundOutcome round;
    for (const auto& player : m.Players()) {
        ++round.playerCount;
        const Character& character = *player->characterInstance;
        if (!character.success) continue;
        // Someone who reached the goal while dying, dead or a zombie is still listed as a
        // finisher, but marked, because such a finish is not counted in the animal's statistics.
        round.finishers.push_back(
            {.networkNumber = player->networkNumber,
             .postMortem = character.dying || character.dead || character.isZombie,
             .earnsComeback = ScoreKeeper::Instance().IsPlayerInLoseStreak(player->networkNumber)});
    }
    // The placings keep the order of arrival. A finisher who has left is skipped and the later
    // ones move up: 4, gone, 2 becomes 4, 2.
    for (const auto& player : m.run.Finishers()) {
        if (player) round.placings.push_back(player->networkNumber);
    }
    return round;
}

// The points go out before the call that tallies them, and every machine gets them in that order.
void VersusScoring::ScoreRound() {
    ScoreKeeper& keeper = ScoreKeeper::Instance();
    const RoundOutcome round = DescribeRound();
    const bool alone = round.playerCount == 1;
    const bool onThisMachineOnly = alone || VersusControl::IsHotSeat();

    // A round that is not normal adds nothing to the animals' success statistics, unless it was
    // run alone or in a hot seat, or win points are set to be awarded in any case.
    const bool winsCount = onThisMachineOnly || round.IsNormal() || PointBlock{PointBlockType::Win}.AlwaysAward();
    for (const auto& finisher : round.finishers) {
        Log::Info("{} lose streak {} / {}", finisher.networkNumber, keeper.GetPlayerLoseStreak(finisher.networkNumber),
                  GameTuning::Instance().comebackStreak);
        if (finisher.postMortem || !winsCount) continue;
        m.rpcIncrementCharacterSuccess(static_cast<int>(m.QueuedPlayer(finisher.networkNumber)->pickedAnimal.Get()));
    }

    bool anyAwarded = false;
    bool racePoints = false;
    for (const PointBlock& point : round.FinishPoints()) anyAwarded |= keeper.AwardPoint(point, onThisMachineOnly);
    // `AwardPoint` has to stand left of the `||`: the other way round, one finish point already
    // awarded would short-circuit the call and the race points would never be given.
    for (const PointBlock& point : round.RacePoints()) racePoints |= keeper.AwardPoint(point, false) || anyAwarded;

    const bool clearPoints = !alone && !round.IsNormal();
    // This comes before the keeper is asked about its points below, so the card is told what is
    // left after the clearing. The same flag goes out with the scoreboard call, and the blocks are
    // cleared there too.
    if (clearPoints) keeper.ClearNewPointBlocks();
    if (!alone) {
        const bool anyPoints = anyAwarded || racePoints || keeper.AreThereNonCoinPoints();
        // The card's five values are worked out once, here, and sent along, so that no machine has
        // to derive them from its own state. A lone player gets no card, but the scoreboard still
        // follows.
        OnShowScorecardMessage(round.AllWin(), round.NoWin(), anyPoints, keeper.AreThereCoinPoints(), racePoints);
        m.rpcShowScorecardMessage(round.AllWin(), round.NoWin(), anyPoints, keeper.AreThereCoinPoints(), racePoints);
        // Only the host sounds the outcome; the clients show the card in silence.
        if (round.NoWin()) m.PlaySound("UI_InGame_NoPointAwarded");
        if (round.AllWin()) m.PlaySound("UI_InGame_TooEasy");
    }
    keeper.RemoveSpecialPoints();
    m.rpcShowScoreboard(m.showScoreTime, round.IsNormal(), clearPoints);
}

void VersusScoring::OnShowScorecardMessage(bool allWin, bool noWin, bool anyPoints, bool coinPoints, bool racePoints) {
    if (!m.scorecardPopupInstance) return;
    ScorecardPopupMessage& popup = *m.scorecardPopupInstance;
    popup.allWin = allWin;
    popup.noWin = noWin;
    popup.pointsAwarded = anyPoints;
    popup.coinPoints = coinPoints;
    popup.racePoints = racePoints;
    popup.Show();
}

void VersusScoring::OnIncrementCharacterSuccess(int characterSpriteNumber) {
    // The animal travels as a plain number and is turned back here. Where no save is found for it,
    // nothing is counted.
    const auto save = SaveOfAnimal(static_cast<Animals>(characterSpriteNumber), true);
    if (save) save->IncrementStat("CharacterSuccess", characterSpriteNumber);
}

// The scoreboard

void VersusScoring::OnShowScoreboard(float showScoreTime, bool checkStreaks, bool clearPoints) {
    if (!m.graphScoreBoardInstance) return;
    ScoreKeeper& keeper = ScoreKeeper::Instance();
    // Clearing comes before both the display and the tally, so that a round whose points were
    // dropped neither shows nor adds them. The board is handed the new blocks ahead of the tally.
    if (clearPoints) keeper.ClearNewPointBlocks();
    m.graphScoreBoardInstance->DisplayNewScore(keeper.newPointBlocks);
    keeper.TallyPointBlockAllPlayers(checkStreaks);
    m.graphScoreBoardInstance->Show(showScoreTime, true);
    if (TouchPanel::Instance()) TouchPanel::Instance()->SetCharacterControlsVisible(false);

    m.scoreboard = true;
    m.runTimer->OnEndRun();
    GameEventManager::SendEvent(PlayersDoneRunning());
    // The phase is decided after the tally above, since `Contenders` reads the new totals. The
    // host leaves here because `ChoosePostPlayPhase` disables the characters itself; the other
    // machines do just that and wait for the phase.
    if (m.HasAuthority()) {
        GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
        return ChoosePostPlayPhase();
    }
    for (const auto& player : m.Players()) {
        if (player->characterInstance) player->characterInstance->Disable(false);
    }
}

void VersusScoring::ChoosePostPlayPhase() {
    for (const auto& player : m.Players()) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        VersusControl::Puff(*character);
        character->Disable(false);
        m.mainCamera->RemoveTarget(*character);
    }
    if (m.phases.Next() == GamePhase::WAIT) return;  // the match has been left meanwhile

    // The number of contenders picks the phase: none goes on to placing, one ends the match, more
    // run a sudden death. With a target of 100, totals of 110, 100 and 70 make two contenders, so
    // the 110 does not win outright.
    const PlayerList contenders = Contenders();
    if (contenders.empty()) {
        m.phases.GoTo(GamePhase::PLACE);
        return;
    }
    Log::Info("There's a winner");
    if (contenders.size() == 1) {
        m.winner = contenders.front();
        Log::Info("Winner: {}", m.winner->networkNumber);
        m.phases.GoTo(GamePhase::END);
        return;
    }
    Log::Info("There's {} winners", contenders.size());
    m.suddenDeath.Announce();
    m.phases.GoTo(GamePhase::SUDDENDEATH);
    // The last round's finishers must go, because a hot-seat sudden death takes `FirstFinisher` as
    // its winner and would otherwise find one before anybody had run.
    m.run.ClearFinishers();
    m.skipTurnMessage = true;
}

void VersusScoring::AfterBoard() { m.StartRoutine(ResumeAfterBoard()); }

Routine VersusScoring::ResumeAfterBoard() {
    // The rounds are brought up to date first, as the last-turn message below depends on
    // `lastRoundsMode` and `lastRoundsToGo`. On the host `scoreboard` stays true for as long as
    // that message is up; elsewhere, or without a message, the routine runs through without a
    // wait.
    m.lastRounds.OnRoundOver(RoomRules::Instance(), m.roundNumber, m.levelTimer);
    m.mainCamera->AllowFollow(true);
    m.graphScoreBoardInstance->Hide(false, true);
    m.scorecardPopupInstance->Hide(false);

    if (m.HasAuthority() && !m.skipTurnMessage && m.lastRounds.lastRoundsMode && m.phases.Next() == GamePhase::PLACE &&
        !m.winner) {
        m.scoreboard = true;  // hiding the board has just cleared it
        m.rpcShowLastTurnMessage(m.lastRounds.lastRoundsToGo);
        co_await RealSeconds(m.turnMessageTime);
        m.rpcHideLastTurnMessage();
    }
    m.scoreboard = false;
}

void VersusScoring::OnShowLastTurnMessage(int numberRemaining) {
    if (m.lastTurnMessageInstance) m.lastTurnMessageInstance->ShowTurns(numberRemaining);
}

void VersusScoring::OnHideLastTurnMessage() {
    if (m.lastTurnMessageInstance) m.lastTurnMessageInstance->Hide(false);
}

// The board on demand

void VersusScoring::ShowOnDemand() {
    const Ref<GraphScoreBoard> board = m.graphScoreBoardInstance;
    if (!board) return;
    const bool keyHeld = Contains(m.showScoreButtons, true);
    const bool boardIsFree = !board->drawingScore && !board->gameShowingScore;

    // While the cooldown runs, the held time is kept at zero, so a key that stays down has to be
    // held anew afterwards. Closing the board further down is not affected.
    if (cooldown > 0) {
        cooldown -= Time::UnscaledDelta();
        held = 0;
    } else {
        if (keyHeld) held += Time::UnscaledDelta();
        const bool wanted =
            held > kScoreboardHoldTime || (TouchPanel::Instance() && TouchPanel::Instance()->isShowScoreBoard);
        if (wanted && boardIsFree && !board->Showing()) {
            board->Show(0, false);
            const PlayerList players = m.Players();
            const auto isLocal = [](const Ref<GamePlayer>& player) { return player->IsLocalPlayer(); };
            // With two or more local players the board cannot be opened again for a second after
            // it has been brought up.
            if (std::count_if(players.begin(), players.end(), isLocal) >= 2) cooldown += 1;
        }
    }

    if (!boardIsFree) return;
    // `wasHeld` is updated only while the board is free. A key let go during the round's own board
    // is therefore noticed on the first free frame after it. Resetting `held` keeps short taps
    // from adding up to a hold.
    if (std::exchange(wasHeld, keyHeld) && !keyHeld) {
        if (board->Showing()) board->Hide(false, !VersusControl::IsOnline());
        held = 0;
    }
}

}  // namespace tarnwick
