#pragma once

#include "engine/net/net_component.h"
#include "game/match/game_phase.h"

namespace tarnwick {

class Level;
class LivesDisplayController;

/// Runs a match.
// TODO(match): all of it.
class GameControl : public NetComponent {
public:
    using GamePhase = tarnwick::GamePhase;

    Ref<Level> LevelLayout;
    Ref<LivesDisplayController> livesDisplayController;
};

}  // namespace tarnwick
