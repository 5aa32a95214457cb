#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class Character;
class GameObject;
class GamePlayer;
class VersusControl;

/// The end of a versus match: the host names the winner, or a tie, and every machine shows that one at the goal with
/// the banner, counts the win in the save, and after a while goes back to the hub.
class VersusEnd {
public:
    explicit VersusEnd(VersusControl& match) : m(match) {}

    /// The phase's first frame, after the match's own.
    void Enter();
    /// One frame of the phase.
    void Step();
    /// As every machine fades out of the match.
    void SendAnalytics() const;

    // What the match's calls run.
    void OnSetWinner(Ref<GameObject> playerObject);
    static void OnIncrementCharacterWins(int characterSpriteNumber);
    static void OnBackToBasicAchievement(int networkNumber);

private:
    Routine WaitForWinner();
    void PresentWinner(Character& character);

    VersusControl& m;
    /// It overrules whomever this machine saw win.
    Ref<GamePlayer> hostsWinner;
    bool resultShown = false;
};

}  // namespace tarnwick
