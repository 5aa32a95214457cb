#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// Shows and animates the sprite of its object during runs only.
class AnimationElement : public Component, public IGameEventListener {
public:
    std::string animName = "ElectricityLoop";

    void StartPlaying();
    void StopPlaying();
    void HandleEvent(GameEvent& e) override;
    virtual void ChangeListener(bool adding);

private:
    void Awake() override;
    void OnEnable() override { ChangeListener(true); }
    void OnDisable() override { ChangeListener(false); }

    Ref<Animator> animator;
    Ref<SpriteRenderer> sprite;
};

}  // namespace tarnwick
