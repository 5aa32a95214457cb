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
    NoteCanvas->SetEnabled(true);
}

void SuicideNote::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    NoteCanvas->SetEnabled(false);
    Reset();
}

void SuicideNote::handleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        running = !pause->Paused;
        return;
    }
    const auto* start = e.As<StartPhaseEvent>();
    running = start && (start->Phase == GamePhase::PLAY || start->Phase == GamePhase::SUDDENDEATH);
    Hide(false);
}

}  // namespace tarnwick
