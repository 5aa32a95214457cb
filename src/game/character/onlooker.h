/*
 * Switches the sprite and the animator on and off together, and passes each new state on to the
 * animator.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Stands in for a character whose player only watches. It starts hidden.
class Spectator : public Component {
public:
    // The numbers go to the animator's "State" parameter, so the order must not change on its own.
    enum class SpectatorState { IDLE, VICTORY, DYING, DEAD };

    Ref<SpriteRenderer> spriteRender;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    SpectatorState GetState() const { return state; }

    void SetState(SpectatorState value) {
        state = value;
        animator->SetInteger("State", static_cast<int>(value));
    }

private:
    void Awake() override {
        animator = GetComponent<Animator>();
        spriteRender = GetComponent<SpriteRenderer>();
        // Must follow the two lookups, since hiding uses both components.
        Hide();
    }

    void SetShown(bool shown) {
        spriteRender->SetEnabled(shown);
        animator->SetEnabled(shown);
    }

    Ref<Animator> animator;
    SpectatorState state = SpectatorState::IDLE;
};

}  // namespace tarnwick
