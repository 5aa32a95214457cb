/*
 * Shows and hides the note and follows match events to keep its running flag, with each Hide()
 * also setting runTime back to 0.
 */
#include "game/match/suicide_note.h"

#include "engine/ui/canvas.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

void SuicideNote::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent, PauseEvent, PlayersDoneRunning>(*this, true);
    Hide(false);
}

void SuicideNote::Show() {
    UIGraphic::Show();
    noteCanvas->SetEnabled(true);
}

void SuicideNote::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    noteCanvas->SetEnabled(false);
    Reset();
}

void SuicideNote::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        running = !pause->paused;
        return;
    }
    const auto* start = e.As<StartPhaseEvent>();
    // An event that is not a StartPhaseEvent, such as PlayersDoneRunning, leaves start null and so
    // clears running.
    running = start && (start->phase == GamePhase::PLAY || start->phase == GamePhase::SUDDENDEATH);
    Hide(false);
}

}  // namespace tarnwick
