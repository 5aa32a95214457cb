#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class GamePlayer;
class VersusControl;
struct RoundOutcome;

/// The points of a versus match: the totals and the target, a finished run turned into points, the board that shows
/// them after each round or while a player holds its key, and what comes after it: the next round, a sudden death
/// between those who reached the target together, or the end.
class VersusScoring {
public:
    using PlayerList = std::vector<Ref<GamePlayer>>;

    explicit VersusScoring(VersusControl& match) : m(match) {}

    /// The highest total.
    int Leading() const;
    /// The target score, which in the very last round is the leader's.
    int Target() const;
    /// The queued players who have the target score.
    PlayerList Contenders() const;

    RoundOutcome DescribeRound() const;
    /// On the host, or on the one machine of a hot-seat match: awards the round's points and shows the board.
    void ScoreRound();
    /// Each frame: the board, while a player holds its key.
    void ShowOnDemand();
    /// Once the round's board has gone.
    void AfterBoard();

    // What the match's calls run.
    void OnShowScorecardMessage(bool allWin, bool noWin, bool anyPoints, bool coinPoints, bool racePoints);
    void OnIncrementCharacterSuccess(int characterSpriteNumber);
    void OnShowScoreboard(float showScoreTime, bool checkStreaks, bool clearPoints);
    void OnShowLastTurnMessage(int numberRemaining);
    void OnHideLastTurnMessage();

private:
    void ChoosePostPlayPhase();
    Routine ResumeAfterBoard();

    VersusControl& m;
    float cooldown = 0;
    float held = 0;
    bool wasHeld = false;
};

}  // namespace tarnwick
