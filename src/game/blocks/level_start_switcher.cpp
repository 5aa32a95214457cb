/*
 * Steps through a level's start areas: a qualifying phase copies the next area's markers into the
 * level, lights its indicator and hides the others. The level keeps no link to the area, so a
 * marker changed there later has no effect until the area is applied again. After the last area
 * comes the first.
 */
#include "game/blocks/level_start_switcher.h"

#include "engine/animation/animator.h"
#include "engine/core/collections.h"
#include "game/blocks/level.h"
#include "game/core/events/match_events.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void LevelStartIndicator::Light(bool on) {
    startZoneTextBox->SetActive(on);
    lightAnimator->SetBool("On", on);
}

void LevelStartInfo::ApplyToLevel(Level& level) const {
    level.startPoint = startPoint;
    level.startPoint2 = startPoint2;
    level.spectatorStart = spectatorStart;
    level.spectatorStartParent = spectatorStartParent;
    level.cursorSpawnPoint = cursorSpawnPoint;
    indicator->Show();
}

void LevelStartSwitcher::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    currentLevel = GetComponent<Level>();
    // phaseCounter stays at 0, so the first sequence change applies this same area again and hides
    // the rest.
    if (!levelStarts.empty()) levelStarts.front()->ApplyToLevel(*currentLevel);
}

void LevelStartSwitcher::HandleEvent(GameEvent& e) {
    const GamePhase phase = e.As<StartPhaseEvent>()->phase;
    const bool challengeBegins = phase == GamePhase::START && RoomRules::Instance().gameMode == GameMode::CHALLENGE;
    if (phase == GamePhase::PLACE || phase == GamePhase::SUDDENDEATH || challengeBegins) OnSequenceChange();
}

void LevelStartSwitcher::OnSequenceChange() {
    Log::Warning("MULTIPLE STARTS: Changing to Start Position {}", phaseCounter + 1);
    for (int i = 0; i < Count(levelStarts); ++i) {
        if (i == phaseCounter) {
            levelStarts[i]->ApplyToLevel(*currentLevel);
        } else {
            levelStarts[i]->Hide();
        }
    }
    ++phaseCounter;
    // With three areas the counter runs 0, 1, 2, 0; an empty list would make this a division by
    // zero.
    if (!levelStarts.empty()) phaseCounter %= Count(levelStarts);
}

}  // namespace tarnwick
