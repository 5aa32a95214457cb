/*
 * Drives the wave through animator triggers and keeps in `waving` whether it has been started, so
 * that a wave at rest gets no reset trigger. Reset and InstantReset differ in the trigger they
 * send, and both free the surfboard hiders' holds.
 */
#include "game/blocks/wave_move_v2.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/blocks/surfboard_hider.h"
#include "game/core/events/character_events.h"
#include "game/core/events/match_events.h"
#include "game/core/game_state.h"

namespace tarnwick {

void WaveMoveV2::Activate() {
    ActiveBlock::Activate();
    if (animator) animator->SetTrigger("Start");
    waving = true;
}

void WaveMoveV2::Reset() {
    ActiveBlock::Reset();
    // Comes before the look at `waving`, so holds are let go even if the wave is already at rest.
    ReleaseHolds();
    if (!waving) return;
    Log::Info("Resetting wave");
    if (animator) animator->SetTrigger("Reset");
    waving = false;
}

void WaveMoveV2::InstantReset() {
    ReleaseHolds();
    if (!waving) return;
    if (animator) animator->SetTrigger("InstantReset");
    waving = false;
}

void WaveMoveV2::ReleaseHolds() {
    for (const auto& hider : GetComponentsInChildren<SurfboardHider>(Search::IncludeInactive)) hider->ReleaseHold();
}

void WaveMoveV2::ToSuddenDeath() {
    ActiveBlock::ToSuddenDeath();
    if (animator) animator->SetBool("OneWave", true);
}

void WaveMoveV2::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void WaveMoveV2::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

void WaveMoveV2::HandleEvent(GameEvent& e) {
    const auto* start = e.As<StartPhaseEvent>();
    if (e.Is<FreePlayCharacterRespawnEvent>() || e.Is<LevelResetEvent>() ||
        (start && start->phase == GamePhase::PLAY && GameState::Instance().usingHotSeat)) {
        // Runs before the base class sees the event: with `waving` now false, a Reset that follows
        // sends no second trigger.
        InstantReset();
    }
    ActiveBlock::HandleEvent(e);
}

}  // namespace tarnwick
