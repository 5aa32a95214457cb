#include "game/hub/level_unlock_counter.h"

#include "engine/ui/text.h"
#include "game/core/events/progress_events.h"
#include "game/core/level_name.h"
#include "game/hub/level_portal.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

void LevelUnlockCounter::Start() {
    levelCount.onChanged = [this] { ShowCount(); };
    ChangeListeners(true);
}
void LevelUnlockCounter::OnDestroy() { ChangeListeners(false); }

void LevelUnlockCounter::ChangeListeners(bool adding) {
    GameEventManager::ChangeListener<ResetDataEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatUnlockEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatUnlockHalfEvent>(*this, adding);
}

void LevelUnlockCounter::HandleEvent(GameEvent&) { CountLevels(); }

void LevelUnlockCounter::CountLevels() {
    if (HasAuthority()) {
        // The open levels that this save can vote for: those that stand from the first day and those it earned.
        const auto& levels = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("LevelsUnlocked");
        int count = 0;
        for (int number = 0; number < static_cast<int>(levels.values.size()); ++number) {
            const auto level = static_cast<LevelName>(number);
            if (level == LevelName::BLANKLEVEL || !LevelPortal::IsOpenLevel(level)) continue;
            if (LevelPortal::StandsFromFirstDay(level) || levels.At(number)) ++count;
        }
        levelCount = std::min(count, maxLevels);
    }
    ShowCount();
}

void LevelUnlockCounter::ShowCount() {
    if (levelUnlockSign) levelUnlockSign->text = std::to_string(levelCount.Get()) + "/" + std::to_string(maxLevels);
}

}  // namespace tarnwick
