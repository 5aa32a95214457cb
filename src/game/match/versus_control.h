#pragma once

#include "game/match/game_control.h"

namespace tarnwick {

class RunTimer;

/// Runs a party or creative match.
// TODO(match): all of it.
class VersusControl : public GameControl {
public:
    bool PartyBoxStillActive() const { return false; }
    Ref<RunTimer> runTimer;
    void OnRunTimerLimitReached() {}
};

}  // namespace tarnwick
