/*
 * Shows and runs an animation only in the phases that need it: the events heard while the
 * component is enabled switch renderer and animator on together for PLAY or SUDDENDEATH, and off
 * for PLACE. Awake must have fetched both first, since the handlers use them without a null test.
 */
#include "game/blocks/animation_element.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

void AnimationElement::Awake() {
    animator = GetComponent<Animator>();
    sprite = GetComponent<SpriteRenderer>();
}

void AnimationElement::ChangeListener(bool adding) {
    GameEventManager::ChangeListener<StartPhaseEvent, PauseEvent, EndPhaseEvent, LevelResetEvent>(*this, adding);
}

void AnimationElement::StartPlaying() {
    sprite->SetEnabled(true);
    animator->SetEnabled(true);
    animator->Play(AnimatorId(animName));
}

void AnimationElement::StopPlaying() {
    sprite->SetEnabled(false);
    animator->SetEnabled(false);
}

void AnimationElement::HandleEvent(GameEvent& e) {
    if (const auto* start = e.As<StartPhaseEvent>()) {
        if (start->phase == GamePhase::PLAY || start->phase == GamePhase::SUDDENDEATH) StartPlaying();
        if (start->phase == GamePhase::PLACE) StopPlaying();
    }
    // Speed 0 holds the current frame on show; switching off would hide it.
    if (const auto* pause = e.As<PauseEvent>()) animator->speed = pause->paused ? 0 : 1;
}

}  // namespace tarnwick
