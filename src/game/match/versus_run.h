#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class Character;
class Component;
class GameObject;
class GamePlayer;
class VersusControl;

/// The run of a versus round, from the start line until everybody has finished or died: the wait before the start,
/// the run's clock, the finishing order and the dead's time limit. In a hot-seat match the head of the queue runs
/// alone, and the round ends when the last to build has run.
class VersusRun {
public:
    using PlayerList = std::vector<Ref<GamePlayer>>;

    explicit VersusRun(VersusControl& match) : m(match) {}

    /// The phase's first frame, after the match's own.
    void Enter();
    /// One frame of the phase.
    void Step();
    /// The runners have been let go.
    bool Started() const { return started; }
    /// The race starts over, with the wait before it.
    void Restart() {
        started = false;
        readyTimer = 0;
    }
    /// The wait before the start, which `CountReady` counts.
    bool ReadyOver() const;
    void CountReady();
    /// Seconds of the run so far, unscaled; the start resets them.
    float Clock() const { return clock; }
    void CountClock();
    void ResetClock() { clock = 0; }

    /// The first four to be seen at the goal, or a sudden death's fastest.
    const PlayerList& Finishers() const { return finishers; }
    void ClearFinishers() { finishers.clear(); }
    void SetFastest(GamePlayer& player);
    /// The first finisher who is still here.
    Ref<GamePlayer> FirstFinisher();

    /// Sets a turn's runner alone at the start, with the others looking on.
    void PrepareTurn(GamePlayer& runner);
    void ArrangeSpectator(const GamePlayer& player, bool isRunner) const;
    const std::vector<Ref<GameObject>>& VictorySpotsOf(const Character& character) const;
    /// Until the last run's goals and deaths have gone from every character.
    void WaitForCharactersToClear();
    void GiveGoSignal();
    void ShowAllUnlessFollowing();
    static void GiveStartInvincibility(Character& character);

    // What the match's calls run.
    void OnRunTimerHit();
    void OnTriggerAgonyRunTimer(float time);

private:
    void LineUpAtStart();
    /// While a turn's runner waits to start, the view holds the flags as well as the runner: it shows where the run
    /// goes, with the flags inside the frame's margins, clear of the keys along the screen's edges.
    void FrameFlags(bool shown);
    Routine WaitForCharacters();
    void ShowReady();
    void StartRun();
    void ReleaseRunner(GamePlayer& player);
    /// False during the dance that ends the round.
    bool TrackRunners();
    void OnFinisherSeen(GamePlayer& player);
    Ref<GameObject> GoalOf(const Character& character) const;
    void StopFollowing(Character& character);
    /// Starts the dance on the first call, and is true once it is over.
    bool Dance();
    void RunTurn();
    void EndTurn();
    void CheckIdlePlayers();
    void CheckAgonyTimeLimit();

    VersusControl& m;
    bool started = false;
    float readyTimer = 0;
    float clock = 0;
    PlayerList finishers;
    bool agonyLimitTriggered = false;
    bool agonyCountDownStarted = false;
    float agonyLimitTimer = 0;
};

}  // namespace tarnwick
