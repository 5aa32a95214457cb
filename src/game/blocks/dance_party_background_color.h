#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// The dance party's sky, whose animator chooses its colour: each building phase and each run draws one of
/// `blendTreeStateCount` looks at random, handed over as "BuildBlend" or "RunBlend" = 1 / the draw (infinite for the
/// first look), with bool "RunMode" telling which of the two it shows.
class DancePartyBackgroundColor : public Component, public IGameEventListener {
public:
    Ref<SpriteRenderer> targetSprite;
    int blendTreeStateCount = 1;

    void HandleEvent(GameEvent& e) override;
    Ref<tarnwick::Animator> Animator() const { return animator; }

private:
    void Start() override;
    void OnDestroy() override;
    float DrawBlend() const;

    Ref<tarnwick::Animator> animator;
};

}  // namespace tarnwick
