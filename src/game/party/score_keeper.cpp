/*
 * Keeps each player's total and streaks, and collects points as blocks before they count. A point
 * enters through AwardPoint or a network message and waits in newPointBlocks; the tally turns
 * waiting blocks into scores and moves them to the history. Setup has to come first, since points
 * for players without an entry are dropped. Filtering the waiting blocks therefore affects scores
 * only before the tally.
 */
#include "game/party/score_keeper.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/net/net_objects.h"
#include "game/character/point_claims.h"
#include "game/core/events/network_events.h"
#include "game/frame/game_tuning.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/rules/room_rules.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

/// Null for a kind that is not counted.
const char* StatisticOfPoint(PointBlockType type) {
    switch (type) {
        case PointBlockType::WinDead: return "PostmortemVictories";
        case PointBlockType::SoloWin: return "SoloPointsEarned";
        case PointBlockType::Trap: return "TrapPointsEarned";
        case PointBlockType::Comeback: return "ComebackPointsEarned";
        case PointBlockType::Coin: return "CoinsCollected";
        default: return nullptr;
    }
}

bool IsCoinPoint(const PointBlock& block) { return block.type == PointBlockType::Coin; }

std::unique_ptr<ScoreKeeper> scoreKeeper;
// Drops the keeper on an Engine reset; the next Instance call then makes a new one, which
// registers its listener again.
const bool forgetsScoreKeeper = Resets::Add(Resets::Engine, [] { scoreKeeper.reset(); });

}  // namespace

ScoreKeeper::ScoreKeeper() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true); }

ScoreKeeper& ScoreKeeper::Instance() {
    if (!scoreKeeper) scoreKeeper.reset(new ScoreKeeper);
    return *scoreKeeper;
}

void ScoreKeeper::ClearScore() {
    newPointBlocks.clear();
    historyPointBlocks.clear();
    playerTotal.Clear();
}

void ScoreKeeper::Setup() {
    ClearScore();
    for (const NetId id : LobbyManager::Instance()->playerTracker->GetAllGameNetIDs()) {
        if (const auto player = NetObjects::Find<GamePlayer>(id)) playerTotal[player] = {};
    }
}

Ref<GamePlayer> ScoreKeeper::PlayerOf(int playerNumber) const {
    for (const auto& [player, info] : playerTotal) {
        if (player && player->networkNumber == playerNumber) return player;
    }
    return nullptr;
}

ScoreKeeper::ScoreInfo ScoreKeeper::InfoOf(Ref<GamePlayer> player) const {
    const ScoreInfo* info = playerTotal.Find(player);
    return info ? *info : ScoreInfo{};
}

bool ScoreKeeper::AwardPoint(const PointBlock& pointBlock, bool addImmediate) {
    // Nothing is stored on this path; a block is added only when a MsgPointAwarded reaches
    // HandleEvent.
    if (!addImmediate) return ClaimPoint(pointBlock.type, pointBlock.playerNumber);
    if (!RoomRules::Instance().PointTypeEnabled(pointBlock.type)) return false;
    AddPointBlock(pointBlock);
    return true;
}

void ScoreKeeper::HandleEvent(GameEvent& e) {
    if (const auto* point = MessageOf<MsgPointAwarded>(e)) {
        // The type comes from a message, so a value outside Win to Fourth is dropped before it can
        // become a block.
        const bool isAKind = point->pointType >= PointBlockType::Win && point->pointType <= PointBlockType::Fourth;
        if (isAKind) AddPointBlock({point->pointType, point->playerNumber});
    } else if (MessageOf<MsgReadyToTallyPoints>(e)) {
        // A tally started by this message changes totals but leaves both streaks as they are.
        TallyPointBlockAllPlayers(false);
    }
}

void ScoreKeeper::AddPointBlock(const PointBlock& pointBlock) {
    const Ref<GamePlayer> player = PlayerOf(pointBlock.playerNumber);
    if (!player || InfoOf(player).disconnected) return;
    newPointBlocks.push_back(pointBlock);

    // The statistic is counted when the point arrives, not at the tally, and only on the machine
    // where the player is local. Removing the block later does not take it back.
    const char* statistic = StatisticOfPoint(pointBlock.type);
    if (!statistic || !player->IsLocalPlayer()) return;
    const auto save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(player->localNumber, true);
    if (save) save->IncrementStat(statistic);
}

void ScoreKeeper::TallyPointBlockAllPlayers(bool checkStreaks) {
    if (newPointBlocks.empty()) return;
    for (auto& [player, info] : playerTotal) {
        if (player && !info.disconnected) Tally(*player, info, checkStreaks);
    }
    // The blocks move only after the loop, because Tally reads the same list for each player.
    // Clearing it keeps the next tally from counting them twice.
    historyPointBlocks.insert(historyPointBlocks.end(), newPointBlocks.begin(), newPointBlocks.end());
    newPointBlocks.clear();
}

void ScoreKeeper::Tally(const GamePlayer& player, ScoreInfo& info, bool checkStreaks) const {
    // Blocks are summed before the handicap, so the fraction is cut off once per tally: at 50
    // percent, two blocks of 3 give 3, where cutting each would give 2. A sum of 0 or less changes
    // no total.
    int sum = 0;
    bool won = false;
    for (const PointBlock& block : newPointBlocks) {
        if (block.playerNumber != player.networkNumber) continue;
        sum += block.PointValue();
        won |= block.type == PointBlockType::Win || block.type == PointBlockType::WinDead;
    }
    // Every machine must round alike: in single precision, and in this order.
    if (sum > 0)
        info.totalScore += static_cast<int>(static_cast<float>(player.handicap) / 100 * static_cast<float>(sum));

    if (!checkStreaks) return;
    // A win ends the losing streak and its absence ends the winning one, so at most one of them is
    // above 0.
    info.winStreak = won ? info.winStreak + 1 : 0;
    info.loseStreak = won ? 0 : info.loseStreak + 1;
    if (!won) Log::Info("Player {} lose streak: {}", player.networkNumber, info.loseStreak);
}

void ScoreKeeper::ClearNewPointBlocks() {
    std::erase_if(newPointBlocks, [](const PointBlock& block) { return !block.AlwaysAward(); });
}

void ScoreKeeper::RemoveSpecialPoints() {
    std::erase_if(newPointBlocks,
                  [](const PointBlock& block) { return !RoomRules::Instance().PointTypeEnabled(block.type); });
}

void ScoreKeeper::AddPointsDirectly(Ref<GamePlayer> player, int points) {
    if (ScoreInfo* info = playerTotal.Find(player)) info->totalScore += points;
}

void ScoreKeeper::MarkPlayerDisconnected(Ref<GamePlayer> player) {
    if (ScoreInfo* info = playerTotal.Find(player)) info->disconnected = true;
}

bool ScoreKeeper::AreThereCoinPoints() const {
    return std::any_of(newPointBlocks.begin(), newPointBlocks.end(), IsCoinPoint);
}

bool ScoreKeeper::AreThereNonCoinPoints() const {
    // An empty list gives false here, because all_of holds for it.
    return !std::all_of(newPointBlocks.begin(), newPointBlocks.end(), IsCoinPoint);
}

// Reads the history alone, so a point of the current round counts only once it is tallied.
bool ScoreKeeper::SpecialPointCheck(const GamePlayer& player) const {
    return std::any_of(historyPointBlocks.begin(), historyPointBlocks.end(), [&](const PointBlock& block) {
        return block.playerNumber == player.networkNumber && block.type != PointBlockType::Win;
    });
}

bool ScoreKeeper::IsPlayerInLoseStreak(int playerNumber) const {
    // Tracks the lowest total and the next higher one. Totals of 20, 5 and 12 give 5 with 20 next
    // after two players, then 5 with 12 next, a gap of 7.
    int lowest = std::numeric_limits<int>::max();
    int next = lowest;
    for (const auto& [player, info] : playerTotal) {
        if (!player || !player->characterInstance) continue;
        // One disconnected player who still has a character rules out the comeback for everybody.
        if (info.disconnected) return false;
        if (info.totalScore < lowest) {
            next = std::exchange(lowest, info.totalScore);
        } else if (info.totalScore > lowest) {
            next = std::min(next, info.totalScore);
        }
    }

    const RoomRules& rules = RoomRules::Instance();
    // The gap has to be larger than the value of a win; an equal one is not enough.
    if (next - lowest <= rules.PointTypeValue(PointBlockType::Win)) return false;
    const Ref<GamePlayer> player = PlayerOf(playerNumber);
    return player && GetPlayerTotal(player) == lowest &&
           GetPlayerLoseStreak(player) >= GameTuning::Instance().comebackStreak;
}

}  // namespace tarnwick
