#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "engine/core/ref.h"
#include "game/core/game_event.h"
#include "game/rules/point_block.h"

namespace tarnwick {

class GamePlayer;

/// The points of a party or creative match. Every machine keeps its own: a point reaches all by way of the host, and
/// each tallies the same ones when the round's scoreboard shows.
class ScoreKeeper : public Object, public IGameEventListener {
public:
    struct ScoreInfo {
        int totalScore = 0;
        int loseStreak = 0;
        int winStreak = 0;
        /// The player has left, and the record no longer changes.
        bool disconnected = false;
    };

    static ScoreKeeper& Instance();

    /// This round's, in the order they came.
    std::vector<PointBlock> newPointBlocks;
    std::vector<PointBlock> historyPointBlocks;
    OrderedMap<Ref<GamePlayer>, ScoreInfo> playerTotal;

    /// Starts a match between the session's game players.
    void Setup();
    void ClearScore();

    /// False when the rules have that kind of point switched off. Unless `addImmediate`, it goes by way of the host.
    bool AwardPoint(const PointBlock& pointBlock, bool addImmediate);
    /// Without any new block this does nothing, to the streaks neither.
    void TallyPointBlockAllPlayers(bool checkStreaks);
    /// Keeps only the kinds that are always awarded.
    void ClearNewPointBlocks();
    /// Drops the kinds that are switched off.
    void RemoveSpecialPoints();
    /// Without the handicap, and without a block.
    void AddPointsDirectly(Ref<GamePlayer> player, int points);
    void MarkPlayerDisconnected(Ref<GamePlayer> player);

    bool AreThereCoinPoints() const;
    bool AreThereNonCoinPoints() const;
    /// Whether the player has earned anything but plain wins in this match.
    bool SpecialPointCheck(const GamePlayer& player) const;
    // These give 0 for somebody who is not in the match.
    int GetPlayerTotal(Ref<GamePlayer> player) const { return InfoOf(player).totalScore; }
    int GetPlayerLoseStreak(Ref<GamePlayer> player) const { return InfoOf(player).loseStreak; }
    int GetPlayerLoseStreak(int playerNumber) const { return GetPlayerLoseStreak(PlayerOf(playerNumber)); }
    int GetPlayerWinStreak(Ref<GamePlayer> player) const { return InfoOf(player).winStreak; }
    int GetPlayerWinStreak(int playerNumber) const { return GetPlayerWinStreak(PlayerOf(playerNumber)); }
    /// Whether the player is far enough behind, and has been losing for long enough, to earn a comeback.
    bool IsPlayerInLoseStreak(int playerNumber) const;

    void HandleEvent(GameEvent& e) override;

private:
    ScoreKeeper();

    Ref<GamePlayer> PlayerOf(int playerNumber) const;
    ScoreInfo InfoOf(Ref<GamePlayer> player) const;
    void AddPointBlock(const PointBlock& pointBlock);
    void Tally(const GamePlayer& player, ScoreInfo& info, bool checkStreaks) const;
};

}  // namespace tarnwick
