// From the end of a run, over the scoreboard, to the phase that comes next.

#include "engine/core/log.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/last_turn_message.h"
#include "game/match/round_outcome.h"
#include "game/match/run_timer.h"
#include "game/match/score_keeper.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/party/graph_score_board.h"
#include "game/party/scorecard_popup_message.h"
#include "game/rules/room_rules.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

// Totals

int VersusControl::currentWinningScore() const {
    // Starting from 0 gives 0 for a match without players, and also for one where every total is
    // negative.
    int highest = 0;
    for (const auto& player : Players()) highest = std::max(highest, ScoreKeeper::Instance().GetPlayerTotal(player));
    return highest;
}

// In the final round the bar drops to the best total, so that somebody can win without reaching
// the room's target: with a target of 25 and a best total of 18 it is 18, while a best of 30
// leaves it at 25.
int VersusControl::maxScore() const {
    const int target = RoomRules::Instance().MaxScore();
    return lastRounds.IsFinalRound() ? std::min(currentWinningScore(), target) : target;
}

// The bar is worked out once, in the capture, and not for each player. An empty result means that
// nobody has reached it, and ChoosePostPlayPhase then plays on.
GameControl::PlayerList VersusControl::Contenders() const {
    PlayerList contenders = Players();
    std::erase_if(contenders, [target = maxScore()](const auto& player) {
        return ScoreKeeper::Instance().GetPlayerTotal(player) < target;
    });
    return contenders;
}

// Slot networkNumber - 1 holds a player's total. Slots without a player stay at 0, and at() throws
// for a number beyond MaxPlayers.
std::vector<int> VersusControl::Scores() const {
    std::vector<int> scores(GameTuning::Instance().MaxPlayers);
    for (const auto& player : Players())
        scores.at(player->networkNumber - 1) = ScoreKeeper::Instance().GetPlayerTotal(player);
    return scores;
}

// Only strictly higher scores count, so equal players share a rank: 10, 7, 7, 3 gives 1, 2, 2, 4.
// A number without a queued player gets rank 1 before it can serve as an index.
int VersusControl::GetRank(int networkNumber) const {
    if (!QueuedPlayer(networkNumber)) return 1;
    const std::vector<int> scores = Scores();
    const int own = scores[networkNumber - 1];
    return 1 + static_cast<int>(std::count_if(scores.begin(), scores.end(), [own](int score) { return score > own; }));
}

// The round's points

RoundOutcome VersusControl::DescribeRound() const {
    RoundOutcome round;
    for (const auto& player : Players()) {
        ++round.playerCount;
        const Character& character = *player->CharacterInstance;
        if (!character.success) continue;
        round.finishers.push_back(
            {.networkNumber = player->networkNumber,
             .postMortem = character.dying || character.dead || character.isZombie,
             .earnsComeback = ScoreKeeper::Instance().IsPlayerInLoseStreak(player->networkNumber)});
    }
    for (const auto& player : winOrder) {
        if (player) round.placings.push_back(player->networkNumber);
    }
    return round;
}

// The points go out before the call that tallies them, and every machine gets them in that order.
void VersusControl::ScoreRound() {
    ScoreKeeper& keeper = ScoreKeeper::Instance();
    const RoundOutcome round = DescribeRound();
    const bool alone = round.playerCount == 1;
    const bool onThisMachineOnly = alone || IsHotSeat();

    // Successes go into the saves when one plays alone or all share a device, after a normal
    // round, or whenever the win point is one that is always awarded.
    const bool winsCount = onThisMachineOnly || round.IsNormal() || PointBlock{pointBlockType::win}.AlwaysAward();
    for (const auto& finisher : round.finishers) {
        Log::Info("{} lose streak {} / {}", finisher.networkNumber, keeper.GetPlayerLoseStreak(finisher.networkNumber),
                  GameTuning::Instance().ComebackStreak);
        if (finisher.postMortem || !winsCount) continue;
        RpcIncrementCharacterSuccess(static_cast<int>(QueuedPlayer(finisher.networkNumber)->PickedAnimal.Get()));
    }

    bool anyAwarded = false;
    bool racePoints = false;
    // The |= does not short-circuit, so AwardPoint runs for each point even after one has been
    // awarded. In the next loop it stands left of the || for the same reason.
    for (const PointBlock& point : round.FinishPoints()) anyAwarded |= keeper.AwardPoint(point, onThisMachineOnly);
    for (const PointBlock& point : round.RacePoints()) racePoints |= keeper.AwardPoint(point, false) || anyAwarded;

    // The new points are dropped before the questions about coin and other points below, so the
    // card describes what is left. The flag also goes along to OnShowScoreboard, which drops them
    // before its tally.
    const bool clearPoints = !alone && !round.IsNormal();
    if (clearPoints) keeper.ClearNewPointBlocks();
    if (!alone) {
        const bool anyPoints = anyAwarded || racePoints || keeper.AreThereNonCoinPoints();
        OnShowScorecardMessage(round.AllWin(), round.NoWin(), anyPoints, keeper.AreThereCoinPoints(), racePoints);
        RpcShowScorecardMessage(round.AllWin(), round.NoWin(), anyPoints, keeper.AreThereCoinPoints(), racePoints);
        // Only the host sounds the outcome; the clients show the card in silence.
        if (round.NoWin()) PlaySound("UI_InGame_NoPointAwarded");
        if (round.AllWin()) PlaySound("UI_InGame_TooEasy");
    }
    keeper.RemoveSpecialPoints();
    RpcShowScoreboard(ShowScoreTime, round.IsNormal(), clearPoints);
}

void VersusControl::OnShowScorecardMessage(bool allWin, bool noWin, bool anyPoints, bool coinPoints, bool racePoints) {
    if (!scorecardPopupInstance) return;
    ScorecardPopupMessage& popup = *scorecardPopupInstance;
    popup.AllWin = allWin;
    popup.NoWin = noWin;
    popup.PointsAwarded = anyPoints;
    popup.coinPoints = coinPoints;
    popup.racePoints = racePoints;
    popup.Show();
}

void VersusControl::OnIncrementCharacterSuccess(int characterSpriteNumber) {
    const auto save =
        StatTracker::Instance().GetSaveFileDataForAnimal(static_cast<Animals>(characterSpriteNumber), true);
    if (save) save->IncrementStat("CharacterSuccess", characterSpriteNumber);
}

// The scoreboard

void VersusControl::OnShowScoreboard(float showScoreTime, bool checkStreaks, bool clearPoints) {
    if (!graphScoreBoardInstance) return;
    ScoreKeeper& keeper = ScoreKeeper::Instance();
    if (clearPoints) keeper.ClearNewPointBlocks();
    graphScoreBoardInstance->displayNewScore(keeper.newPointBlocks);
    // The tally has to come before ChoosePostPlayPhase, which compares the players' totals with
    // the bar.
    keeper.TallyPointBlockAllPlayers(checkStreaks);
    graphScoreBoardInstance->Show(showScoreTime, true);
    if (TouchPanel::Instance()) TouchPanel::Instance()->SetCharacterControlsVisible(false);

    scoreboard = true;
    runTimer->OnEndRun();
    GameEventManager::SendEvent(PlayersDoneRunning());
    if (HasAuthority()) {
        GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLAY));
        return ChoosePostPlayPhase();
    }
    for (const auto& player : Players()) {
        if (player->CharacterInstance) player->CharacterInstance->Disable(false);
    }
}

// Nobody at the bar leads to another placement, one player to the end, and several to sudden
// death. With a bar of 25, totals of 27, 25 and 10 make two contenders and so a sudden death; the
// 27 does not win by being higher. The characters are put away first, even if the match has been
// left.
void VersusControl::ChoosePostPlayPhase() {
    for (const auto& player : Players()) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character) continue;
        Puff(*character);
        character->Disable(false);
        MainCamera->RemoveTarget(*character);
    }
    if (nextPhase == GamePhase::WAIT) return;  // the match has been left meanwhile

    const PlayerList contenders = Contenders();
    if (contenders.empty()) {
        nextPhase = GamePhase::PLACE;
        return;
    }
    Log::Info("There's a winner");
    if (contenders.size() == 1) {
        winner = contenders.front();
        Log::Info("Winner: {}", winner->networkNumber);
        nextPhase = GamePhase::END;
        return;
    }
    Log::Info("There's {} winners", contenders.size());
    countdownTimer = kSuddenDeathTime;
    RpcSetCountdown(kSuddenDeathTime);
    nextPhase = GamePhase::SUDDENDEATH;
    // The arrivals of the run just scored must not turn up again among the placings that
    // DescribeRound reads from this list.
    winOrder.clear();
    skipTurnMessage = true;
}

void VersusControl::ShowScoreboard() {
    if (!paused) MainCamera->AllowFollow(false);
}

void VersusControl::AfterScoreBoard() { StartRoutine(ResumeAfterScoreboard()); }

Routine VersusControl::ResumeAfterScoreboard() {
    // This comes first because the condition and the message below read lastRoundsMode and
    // lastRoundsToGo.
    lastRounds.OnRoundOver(RoomRules::Instance(), roundNumber, levelTimer);
    MainCamera->AllowFollow(true);
    graphScoreBoardInstance->Hide(false, true);
    scorecardPopupInstance->Hide(false);

    if (HasAuthority() && !skipTurnMessage && lastRounds.lastRoundsMode && nextPhase == GamePhase::PLACE && !winner) {
        scoreboard = true;  // hiding the board has just cleared it
        RpcShowLastTurnMessage(lastRounds.lastRoundsToGo);
        co_await RealSeconds(turnMessageTime);
        RpcHideLastTurnMessage();
    }
    // On the host the flag stays up for as long as the last-turn message does; without a message
    // it drops at once.
    scoreboard = false;
}

// The number is the count of rounds left, except for the -1 that VersusEnd sends for a tie.
void VersusControl::OnShowLastTurnMessage(int numberRemaining) {
    if (lastTurnMessageInstance) lastTurnMessageInstance->ShowTurns(numberRemaining);
}

void VersusControl::OnHideLastTurnMessage() {
    if (lastTurnMessageInstance) lastTurnMessageInstance->Hide(false);
}

}  // namespace tarnwick
