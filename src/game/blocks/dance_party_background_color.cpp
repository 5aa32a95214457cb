/*
 * Swaps the animator's look whenever a placing or running phase starts. Start finds the animator
 * and signs up for the phase and pause events, and OnDestroy signs off again. HandleEvent does the
 * rest: it hands over a fresh draw and sets "RunMode" to match.
 */
#include "game/blocks/dance_party_background_color.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

void DancePartyBackgroundColor::Start() {
    animator = GetComponent<tarnwick::Animator>();
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
}

void DancePartyBackgroundColor::OnDestroy() {
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, false);
    GameEventManager::ChangeListener<PauseEvent>(*this, false);
}

float DancePartyBackgroundColor::DrawBlend() const {
    // A count of 0 or less is treated as 1. A draw of 4, for example, gives a blend of 0.25.
    const int drawn = Random::Range(0, std::max(blendTreeStateCount, 1));
    // The first look stands at infinity, not at 0.
    return drawn == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(drawn);
}

void DancePartyBackgroundColor::HandleEvent(GameEvent& e) {
    if (!animator) return;
    if (const auto* started = e.As<StartPhaseEvent>()) {
        if (started->phase == GamePhase::PLACE) {
            animator->SetFloat("BuildBlend", DrawBlend());
            animator->SetBool("RunMode", false);
        } else if (started->phase == GamePhase::PLAY) {
            animator->SetFloat("RunBlend", DrawBlend());
            animator->SetBool("RunMode", true);
        }
    } else if (const auto* pause = e.As<PauseEvent>()) {
        // Speed 0 holds the animation at its present frame, so that it goes on from there at 1.
        animator->speed = pause->paused ? 0 : 1;
    }
}

}  // namespace tarnwick
