/*
 * Fills one row of the statistics from a save and sizes the list that holds such rows. Refresh
 * first decides whether the row shows, then writes its name and figures; its result lets the
 * caller count the rows for ContentAdapt.
 */
#include "game/tablet/tablet_stat_data.h"

#include "engine/ui/ui_rect.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/tablet/tablet_stats_screen.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

/// Nothing for an index that the statistic does not have.
template <class Array>
auto Entry(const SaveFileData& save, const char* name, int index) {
    // The statistic may be absent. The `decltype` below only names a type and never runs At, so
    // the null check can come after it.
    const auto* stat = save.GetStat<Array>(name);
    using Value = std::decay_t<decltype(stat->At(0))>;
    // The empty value is 0 or false, so an animal beyond the end of the array counts as locked.
    // Twelve values allow indices 0 to 11.
    if (!stat || index < 0 || index >= static_cast<int>(stat->values.size())) return Value{};
    return stat->At(index);
}

}  // namespace

bool TabletStatData::Refresh(const SaveFileData& save) {
    const bool animal = kind == Kind::Animal;
    // The levels on the road are open from the first day without being unlocked: once played, they count too.
    const bool shown = Entry<StatBoolArray>(save, animal ? "CharactersUnlocked" : "LevelsUnlocked", index) ||
                       (!animal && Entry<StatCountArray>(save, "LevelsPlayed", index) > 0);
    SceneObject().SetActive(shown);
    // A hidden row keeps its old texts, which are written anew before it shows again.
    if (!shown) return false;
    if (dataName) {
        dataName->SetTerm(animal ? Character::GetLocalizedTermInSheet(static_cast<Animals>(index))
                                 : GameState::GetLevelLocalizationTerm(static_cast<LevelName>(index)));
    }
    if (animal) {
        dataSlots1->SetText(std::to_string(Entry<StatCountArray>(save, "CharacterWins", index)));
        dataSlots2->SetText(std::to_string(Entry<StatCountArray>(save, "CharacterSuccess", index)));
        dataSlots3->SetText(std::to_string(Entry<StatCountArray>(save, "CharacterDeaths", index)));
    } else {
        dataSlots1->SetText(std::to_string(Entry<StatCountArray>(save, "LevelsPlayed", index)));
        dataSlots2->SetText(
            TabletStatsScreen::SecondsToHoursAndMinutes(Entry<StatFloatArray>(save, "TotalLevelTime", index)));
        dataSlots3->SetText(std::to_string(Entry<StatCountArray>(save, "TotalLevelRounds", index)));
    }
    return true;
}

void StatsContentAuto::ContentAdapt(int count) {
    // Eight rows of 50 make the content 400 high, and no rows make it 0.
    if (content) content->SetHeight(holderHeightAndSpacing * static_cast<float>(count));
}

}  // namespace tarnwick
