/*
 * Drives a piece's Act from a routine and keeps its active and paused state. OnEnable starts the
 * loop, which calls Act only while the piece is active and neither pause nor scoreboard holds it.
 * Phase changes reset the piece at once, while a level reset goes through CompleteReset, which
 * waits and then activates it again.
 */
#include "game/blocks/active_block.h"

#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

void ActiveBlock::OnEnable() {
    Placeable::OnEnable();
    if (actUpdateMode != ActMode::NEVER) actLoop = StartRoutine(ActLoop());
}

Routine ActiveBlock::ActLoop() {
    // Read once, so a changed actUpdateMode takes effect when the loop is next started.
    const bool fixed = actUpdateMode == ActMode::FIXED;
    const Wait next = fixed ? NextStep() : NextFrame();
    while (!markedForDestruction) {
        if (isActive && !Paused()) {
            Act(fixed ? Time::kStep : Time::Delta());
            // Only the default says so, and a piece keeps its class.
            if (actsNothing) co_return;
        }
        co_await next;
    }
}

void ActiveBlock::SetActive(bool active) {
    // Activate runs while isActive is still false, and not again for a piece that is already
    // active.
    if (active && !isActive) Activate();
    isActive = active;
}

void ActiveBlock::Disable() {
    Placeable::Disable();
    isActive = false;
}

void ActiveBlock::ResetForPhase() {
    if (markedForDestruction) return;
    Reset();
    isActive = false;
}

void ActiveBlock::ToPlayMode() {
    Placeable::ToPlayMode();
    ResetForPhase();
}

void ActiveBlock::ToPlaceMode(bool enableSelection) {
    Placeable::ToPlaceMode(enableSelection);
    ResetForPhase();
}

void ActiveBlock::ToSuddenDeath() {
    Placeable::ToSuddenDeath();
    ResetForPhase();
}

void ActiveBlock::HandleEvent(GameEvent& e) {
    Placeable::HandleEvent(e);
    if (e.Is<LevelResetEvent>()) {
        StartRoutine(CompleteReset());
    } else if (const auto* board = e.As<ScoreboardEvent>()) {
        scoreboard = board->showing;
    } else if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
        paused ? Pause() : Unpause();
    }
}

Routine ActiveBlock::CompleteReset() {
    co_await EndOfFrame();
    if (IsDestroyedInPlace()) co_return;
    Reset();
    SetActive(false);

    co_await TimeToWaitForResetReactivation();
    // Tested again after each wait, as the piece may have been destroyed meanwhile.
    if (IsDestroyedInPlace()) co_return;
    Enable();
    SetActive(true);
}

}  // namespace tarnwick
