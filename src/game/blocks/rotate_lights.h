#pragma once

#include "engine/scene/component.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

/// Turns a fan of lights, except in a pause.
class RotateLights : public Component, public IGameEventListener {
public:
    float constantRotateSpeed = 0;  // degrees a second

    void Pause() { rotating = false; }
    void Unpause() { rotating = true; }
    void HandleEvent(GameEvent& e) override { rotating = !e.As<PauseEvent>()->paused; }

private:
    void Start() override { GameEventManager::ChangeListener<PauseEvent>(*this, true); }
    void Update() override {
        if (rotating) SceneObject().Rotate(constantRotateSpeed * Time::Delta());
    }

    bool rotating = true;
};

}  // namespace tarnwick
