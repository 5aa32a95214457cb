#pragma once

#include "engine/scene/routine.h"
#include "game/core/game_phase.h"

namespace tarnwick {

class GameControl;

/// The round as the players go through it: the start, the building, the run, sudden death and the end.
///
/// Every machine runs the same machine, and the host alone decides when it moves on: it asks for the next phase with
/// GoTo, and each phase that it enters reaches the clients as the match's RpcStartPhase, where they follow. The match
/// answers each phase with an operation that enters it (To...) and one for each of its frames (Do...), which the
/// modes override.
class MatchPhases {
public:
    explicit MatchPhases(GameControl& match) : m(match) {}

    /// The phase that the match is in.
    GamePhase Now() const { return now; }
    /// The phase asked for, which the match enters at its next frame; the same as Now() when it stays.
    GamePhase Next() const { return next; }
    void GoTo(GamePhase phase) { next = phase; }
    /// Keeps the match in its phase, running none of its frames, while something on the level is not ready for the
    /// next.
    void Hold(bool holding) { held = holding; }
    bool Held() const { return held; }

    /// One frame: enters the phase asked for, then runs the frame of the phase it is in.
    void Step();
    /// An entering operation records that the match is in `phase`.
    void Entered(GamePhase phase) { now = phase; }
    /// After the match has entered `phase`: the host tells everybody once every player has set up; a client lifts its
    /// loading screen once it is there.
    void Announce(GamePhase phase);
    /// On the host, tells everybody at once.
    void Send(GamePhase phase);

    // What the match's calls and events run.
    /// The host has entered `phase`.
    void OnStartPhase(GamePhase phase);
    /// Somebody on this machine has entered `phase`.
    void OnStarted(GamePhase phase);

private:
    /// False when the phase gets no frame of its own yet.
    bool EnterNext();
    void Run();
    Routine LiftLoadingScreenIn(GamePhase phase);

    GameControl& m;
    GamePhase now = GamePhase::NONE;
    GamePhase next = GamePhase::NONE;
    bool held = false;
};

}  // namespace tarnwick
