#include "game/hub/level_unlock_counter.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_state.h"
#include "game/core/level_name.h"
#include "game/hub/level_portal.h"
#include "game/net/lobby_manager.h"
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
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, adding);
}

void LevelUnlockCounter::HandleEvent(GameEvent& e) {
    if (e.As<LanguageChangeEvent>()) return ShowNextLevelHint();
    CountLevels();
}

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
    ShowNextLevelHint();
}

void LevelUnlockCounter::ShowNextLevelHint() {
    if (!nextLevelHint) return;
    // In a room the tree is the host's, and grows by no save of this machine.
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (lobby && lobby->isInOnlineGame) return nextLevelHint->text.clear();
    // The crown's first level opens once both of the road's first two levels have been played; until then the wins
    // of one of them hand out no box.
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    const auto* played = save.GetStat<StatCountArray>("LevelsPlayed");
    const auto* open = save.GetStat<StatBoolArray>("LevelsUnlocked");
    const auto playedLevel = [&](LevelName level) {
        const auto number = static_cast<std::size_t>(level);
        return played && number < played->values.size() && played->At(static_cast<int>(number)) > 0;
    };
    const auto mansion = static_cast<std::size_t>(LevelName::OLDMANSION);
    const bool grown = !open || (mansion < open->values.size() && open->At(static_cast<int>(mansion)));
    std::vector<std::string> toPlay;
    for (const LevelName level : {LevelName::FARM, LevelName::ROOFTOPS}) {
        if (!playedLevel(level)) toPlay.push_back(Translate(GameState::GetLevelLocalizationTerm(level)));
    }
    if (grown || toPlay.empty()) {
        nextLevelHint->text.clear();
    } else if (toPlay.size() == 1) {
        nextLevelHint->text = Translate("InLobby/Counter/PlayOne", toPlay[0]);
    } else {
        nextLevelHint->text = Translate("InLobby/Counter/PlayBoth", toPlay[0], toPlay[1]);
    }
}

void LevelUnlockCounter::ShowCount() {
    if (levelUnlockSign) levelUnlockSign->text = std::to_string(levelCount.Get()) + "/" + std::to_string(maxLevels);
}

}  // namespace tarnwick
