#include "game/hub/level_unlock_counter.h"

#include "engine/ui/text.h"
#include "game/frame/events/progress_events.h"
#include "game/frame/level_name.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

void LevelUnlockCounter::Start() { ChangeListeners(true); }
void LevelUnlockCounter::OnDestroy() { ChangeListeners(false); }

void LevelUnlockCounter::ChangeListeners(bool adding) {
    GameEventManager::ChangeListener<ResetDataEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatUnlockEvent>(*this, adding);
    GameEventManager::ChangeListener<CheatUnlockHalfEvent>(*this, adding);
}

void LevelUnlockCounter::handleEvent(GameEvent&) { CountLevels(); }

void LevelUnlockCounter::CountLevels() {
    if (HasAuthority()) {
        const auto& levels = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("LevelsUnlocked");
        int count = 0;
        for (int level = 0; level < static_cast<int>(levels.values.size()); ++level) {
            if (level != static_cast<int>(LevelName::BLANKLEVEL) && levels.At(level)) ++count;
        }
        levelCount = std::min(count, MaxLevels);
    }
    if (LevelUnlockSign) LevelUnlockSign->text = "8/" + std::to_string(MaxLevels);
}

}  // namespace tarnwick
