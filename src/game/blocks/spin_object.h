#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

/// Spins a decoration, except in a pause and behind the scoreboard.
class SpinObject : public Component, public IGameEventListener {
public:
    float speed = 0;  // degrees in a sixtieth of a second
    bool clockwise = false;
    bool randomSpeed = false;
    float randomMin = 0;
    float randomMax = 0;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;

    bool paused = false;
    bool scoreboard = false;
};

}  // namespace tarnwick
