#pragma once

#include <limits>
#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class Character;
class GamePlayer;
class VersusControl;

/// The race between players who reach the target together, against a clock that the host keeps: the first of them at
/// the goal wins, and if all of them die the race starts over. In a hot-seat match they run by turns, and the fastest
/// wins.
class VersusSuddenDeath {
public:
    using PlayerList = std::vector<Ref<GamePlayer>>;

    static constexpr float kTime = 60;

    explicit VersusSuddenDeath(VersusControl& match) : m(match) {}

    /// On the host, as the round's board decides that there is one; the clock goes to everybody.
    void Announce();
    /// The phase's first frame, after the match's own, each time the race starts over.
    void Enter();
    /// One frame of the phase.
    void Step();

    // What the match's calls run.
    void OnSetCountdown(float time) { countdown = time; }

private:
    /// The round's board has left the screen: the banner comes after it rather than over it.
    bool BoardAway() const;
    void LineUpContenders();
    void ResetCharacter(Character& character);
    void StartRace();
    /// False once the host has called time.
    bool CountDown();
    void WatchRace();
    void DeclareWinner(GamePlayer& player);
    void EnterByTurns();
    void StepByTurns();
    void EndTurn(GamePlayer& runner);

    VersusControl& m;
    float countdown = 0;
    bool decided = false;
    /// The contenders of a hot-seat sudden death who have yet to run in this pass; the first is the runner.
    PlayerList queue;
    float fastestTime = std::numeric_limits<float>::infinity();
};

}  // namespace tarnwick
