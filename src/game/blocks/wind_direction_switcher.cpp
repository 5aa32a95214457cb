/*
 * Hands the direction at `phaseCounter` to the wind areas when PLAY or SUDDENDEATH starts, then
 * moves the counter on. The flags follow the counter, so when they are refreshed decides which
 * wind they show.
 */
#include "game/blocks/wind_direction_switcher.h"

#include "engine/core/log.h"
#include "game/blocks/wind_area.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

void WindDirectionSwitcher::Start() {
    // Without an entry, `at` would throw in OnSequenceChange and the remainder there would be
    // taken by 0.
    if (windDirections.empty()) {
        Log::Error("A wind switcher needs at least one direction");
        windDirections.emplace_back(0, 0, 0);
    }
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    UpdateGoalFlags();
}

void WindDirectionSwitcher::OnDestroy() { GameEventManager::ChangeListener<StartPhaseEvent>(*this, false); }

void WindDirectionSwitcher::HandleEvent(GameEvent& e) {
    const auto* started = e.As<StartPhaseEvent>();
    if (!started) return;
    if (started->phase == GamePhase::PLAY || started->phase == GamePhase::SUDDENDEATH) OnSequenceChange();
    if (started->phase == GamePhase::PLACE) UpdateGoalFlags();
}

void WindDirectionSwitcher::OnSequenceChange() {
    const Vec3 direction = windDirections.at(static_cast<std::size_t>(phaseCounter));
    Log::Warning("WIND: Moving to wind sequence number {} ({:.1f}, {:.1f}, {:.1f})", phaseCounter + 1, direction.x,
                 direction.y, direction.z);
    for (const auto& area : windAreas) {
        if (area) area->blowDirection = {direction.x, direction.y};
    }
    // Has to come before the counter moves, so that the flag shown is that of the wind now
    // blowing; the refresh at PLACE shows the next one.
    UpdateGoalFlags();
    // With three directions the index runs 0, 1, 2, 0.
    phaseCounter = (phaseCounter + 1) % static_cast<int>(windDirections.size());
}

void WindDirectionSwitcher::UpdateGoalFlags() {
    for (std::size_t i = 0; i < goalFlags.size(); ++i) {
        if (goalFlags[i]) goalFlags[i]->SetActive(static_cast<int>(i) == phaseCounter);
    }
}

}  // namespace tarnwick
