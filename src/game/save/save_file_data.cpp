/*
 * Keeps a player's statistics by name, along with key bindings and settings, and applies those
 * settings to the running game. The constructor creates the statistics that SaveLayout lists, and
 * from then on they are looked up by name and checked for their kind. Lookups differ in how they
 * fail: FindOfKind gives null, RequireOfKind throws, and FindToChange logs, so that an increment
 * of an unknown statistic is dropped. The achievement checks read through
 * CheckStatCountGoalReached and CheckStatBoolArray, which also consider whether a statistic is
 * dirty.
 */
#include "game/save/save_file_data.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/storage/encoding.h"
#include "engine/text/localization.h"
#include "game/core/sound_settings.h"
#include "game/frame/game_tuning.h"
#include "game/input/keyboard_input.h"
#include "game/input/touch_controller.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_layout.h"
#include "game/save/xml_saver.h"

namespace tarnwick {
namespace {

using StatType = StatBase::StatType;

/// Level values above this stand for random and prototype levels, which have no statistics.
constexpr int kHighestCountedIndex = 99;

// The names stand in the order of StatType's values, so a new kind needs its name at the same
// position. A value past the end makes at() throw.
std::string_view KindName(StatType type) {
    constexpr std::array kNames{"Unknown", "Count", "CountArray", "Float", "FloatArray", "Bool", "BoolArray"};
    return kNames.at(static_cast<std::size_t>(type));
}

template <class Kind>
std::unique_ptr<Kind> MakeArray(int elements) {
    auto stat = std::make_unique<Kind>();
    stat->values.resize(elements);
    return stat;
}

// The element count matters to the array kinds alone. A field of type Unknown creates no
// statistic, so a later lookup by its name finds nothing.
void AddStatsOf(const SaveLayout::Group& group, SaveFileData& save) {
    for (const SaveLayout::Field& field : group.fields) {
        switch (field.type) {
            case StatType::Count: save.AddStatCount(field.stat); break;
            case StatType::Float: save.AddStatFloat(field.stat); break;
            case StatType::Bool: save.AddStatBool(field.stat); break;
            case StatType::CountArray: save.AddStatCountArray(field.stat, field.index.count); break;
            case StatType::FloatArray: save.AddStatFloatArray(field.stat, field.index.count); break;
            case StatType::BoolArray: save.AddStatBoolArray(field.stat, field.index.count); break;
            case StatType::Unknown: break;
        }
    }
}

// PlatformWantsFreshStats is false here, so the dirty flag makes no difference and old progress
// counts as well.
bool CountsForAchievements(const StatBase& stat) {
    return stat.dirty || !AchievementChecker::PlatformWantsFreshStats();
}

// The first row for the action wins; no row gives nullopt, which differs from a row that holds
// some key.
std::optional<KeyCode> FindBinding(const SaveFileData::KeyGrid& grid, InputKey action) {
    for (const auto& [rowAction, key] : grid) {
        if (rowAction == static_cast<int>(action)) return static_cast<KeyCode>(key);
    }
    return std::nullopt;
}

// Changes the rows that the action already has and adds none, so a binding for an action without a
// row is dropped silently.
void StoreBinding(SaveFileData::KeyGrid& grid, InputKey action, KeyCode keycode) {
    for (auto& [rowAction, key] : grid) {
        if (rowAction == static_cast<int>(action)) key = static_cast<int>(keycode);
    }
}

}  // namespace

SaveFileData::SaveFileData() {
    defaultKeys = KeyboardInput::defaultKeys;
    defaultAltKeys = KeyboardInput::defaultAltKeys;
    // The statistics must exist before ResetStats, which sets entries of LevelsUnlocked and
    // CharactersUnlocked by name.
    for (const SaveLayout::Group& group : SaveLayout::StatGroups()) AddStatsOf(group, *this);
    AddStatsOf(SaveLayout::Unlocks(), *this);
    ResetStats();
}

// The new object starts with a full set of default statistics. The assignment copies just the
// SaveRecords part, and the loop then replaces the statistics one by one with clones, so the two
// saves share none of them and can change independently.
std::unique_ptr<SaveFileData> SaveFileData::Clone() const {
    auto copy = std::make_unique<SaveFileData>();
    static_cast<SaveRecords&>(*copy) = *this;
    for (const auto& [name, stat] : stats) copy->stats[name] = stat->Clone();
    return copy;
}

// Turns the save into XML, then Base64, then bytes. The closing line break is not included;
// SaveFile::Write adds it.
Bytes SaveFileData::GetSaveFileBytes() const { return ToBytes(ToBase64(XMLSaver::GetSaveText(*this))); }

void SaveFileData::AddStat(std::string_view name, std::unique_ptr<StatBase> stat) {
    stat->name = name;
    // For a name already taken, emplace keeps the first statistic, and the new one is destroyed
    // after the error is logged.
    if (!stats.emplace(name, std::move(stat)).second) Log::Error("Stat not added: {}", name);
}

void SaveFileData::AddStatCount(std::string_view name) { AddStat(name, std::make_unique<StatCount>()); }
void SaveFileData::AddStatFloat(std::string_view name) { AddStat(name, std::make_unique<StatFloat>()); }
void SaveFileData::AddStatBool(std::string_view name) { AddStat(name, std::make_unique<StatBool>()); }

void SaveFileData::AddStatCountArray(std::string_view name, int elements) {
    AddStat(name, MakeArray<StatCountArray>(elements));
}

void SaveFileData::AddStatFloatArray(std::string_view name, int elements) {
    AddStat(name, MakeArray<StatFloatArray>(elements));
}

void SaveFileData::AddStatBoolArray(std::string_view name, int elements) {
    AddStat(name, MakeArray<StatBoolArray>(elements));
}

// Gives the state of a new game: cleared statistics, with the starting levels and characters
// unlocked again after the loop has cleared them.
void SaveFileData::ResetStats() {
    for (const auto& [name, stat] : stats) stat->Reset();
    for (const LevelName level : {LevelName::FARM, LevelName::ROOFTOPS, LevelName::BLANKLEVEL}) {
        Stat<StatBoolArray>("LevelsUnlocked").Set(level, true);
    }
    for (const Animals animal : {Animals::BRIMBLE, Animals::QUANDOR, Animals::SHEEP, Animals::RACCOON}) {
        Stat<StatBoolArray>("CharactersUnlocked").Set(animal, true);
    }
    // Comes last, so that the unlocks above don't pass for progress made since the load.
    ClearAllDirtyFlags();
}

void SaveFileData::ClearAllDirtyFlags() {
    for (const auto& [name, stat] : stats) stat->dirty = false;
}

// The map keeps ownership, so the pointer must not be deleted, and replacing the statistic
// invalidates it.
StatBase* SaveFileData::GetStat(std::string_view name) const {
    const auto found = stats.find(name);
    return found == stats.end() ? nullptr : found->second.get();
}

StatBase* SaveFileData::FindOfKind(std::string_view name, StatType type) const {
    StatBase* stat = GetStat(name);
    // A missing statistic returns null here without a message; only one of the wrong kind is
    // logged.
    if (!stat || stat->type == type) return stat;
    Log::Error("WARNING: Could not cast stat \"{}\" to Stat{}", name, KindName(type));
    return nullptr;
}

// For callers that can't go on without the statistic: both a missing one and one of the wrong kind
// end in the exception.
StatBase& SaveFileData::RequireOfKind(std::string_view name, StatType type) const {
    if (StatBase* stat = FindOfKind(name, type)) return *stat;
    throw std::out_of_range(fmt::format("There is no Stat{} called {}", KindName(type), name));
}

template <class Kind>
Kind* SaveFileData::FindToChange(std::string_view name, std::string_view operation) const {
    StatBase* stat = GetStat(name);
    if (stat && stat->type == Kind::kType) return static_cast<Kind*>(stat);
    if (stat) {
        // The wording comes from the start of the operation's name, so "DecrementStat (name)"
        // gives "decrement". Any text that doesn't begin with "Increment" does the same.
        const char* verb = operation.starts_with("Increment") ? "increment" : "decrement";
        Log::Error("{} error: Cannot {} stat of type: {}", operation, verb, KindName(stat->type));
    } else {
        Log::Error("{} error: Could not find stat \"{}\"", operation, name);
    }
    return nullptr;
}

void SaveFileData::IncrementStat(std::string_view name) {
    if (auto* stat = FindToChange<StatCount>(name, "IncrementStat (name)")) stat->Increment(1);
}

void SaveFileData::DecrementStat(std::string_view name) {
    if (auto* stat = FindToChange<StatCount>(name, "DecrementStat (name)")) stat->Increment(-1);
}

void SaveFileData::IncrementStat(std::string_view name, int arrayIndex) {
    // Index 99 still counts and 100 is dropped. Leaving before the lookup also means that such a
    // level logs no error.
    if (arrayIndex > kHighestCountedIndex) return;
    if (auto* stat = FindToChange<StatCountArray>(name, "IncrementStat (name, arrayIndex)")) {
        stat->Increment(arrayIndex, 1);
    }
}

void SaveFileData::DecrementStat(std::string_view name, int arrayIndex) {
    if (arrayIndex > kHighestCountedIndex) return;
    if (auto* stat = FindToChange<StatCountArray>(name, "DecrementStat (name, arrayIndex)")) {
        stat->Increment(arrayIndex, -1);
    }
}

// The type of the second argument chooses the overload: 5 is an index into a StatCountArray, while
// 5.0f is an amount for a StatFloat. A double literal such as 5.0 is ambiguous and doesn't
// compile.
void SaveFileData::IncrementStat(std::string_view name, float incrementValue) {
    if (auto* stat = FindToChange<StatFloat>(name, "IncrementStat (name, incrementValue)")) {
        stat->Increment(incrementValue);
    }
}

void SaveFileData::IncrementStat(std::string_view name, int arrayIndex, float incrementValue) {
    if (arrayIndex > kHighestCountedIndex) return;
    if (auto* stat = FindToChange<StatFloatArray>(name, "IncrementStat (name, arrayIndex, incrementValue)")) {
        stat->Increment(arrayIndex, incrementValue);
    }
}

bool SaveFileData::CheckStatCountGoalReached(std::string_view name, int threshold) const {
    const auto* stat = GetStat<StatCount>(name);
    if (!stat) Log::Error("ERROR: Could not find StatCount called {}", name);
    // Reaching the threshold exactly is enough: with a goal of 10, a count of 10 passes and 9
    // doesn't.
    return stat && stat->count >= threshold && CountsForAchievements(*stat);
}

bool SaveFileData::CheckStatBoolArray(std::string_view name, int index) const {
    // Random and prototype levels have no entry, so they answer false before the array is touched.
    if (index > kHighestCountedIndex) return false;
    const auto* stat = GetStat<StatBoolArray>(name);
    if (!stat) Log::Error("ERROR: Could not find StatBoolArray called {}", name);
    return stat && stat->At(index) && CountsForAchievements(*stat);
}

bool SaveFileData::IsCheater() const { return Stat<StatBool>("Cheater").value; }

std::optional<KeyCode> SaveFileData::GetKeyBinding(InputKey eventKey) const {
    return FindBinding(defaultKeys, eventKey);
}

std::optional<KeyCode> SaveFileData::GetAltKeyBinding(InputKey eventKey) const {
    return FindBinding(defaultAltKeys, eventKey);
}

void SaveFileData::SetKeyBinding(InputKey inputKey, KeyCode keycode) { StoreBinding(defaultKeys, inputKey, keycode); }

void SaveFileData::SetAltKeyBinding(InputKey inputKey, KeyCode keycode) {
    StoreBinding(defaultAltKeys, inputKey, keycode);
}

void SaveFileData::ApplySoundVolumes(float bgm, float sfx) {
    SoundSettings::Instance().music = bgm;
    Audio::SetParameter("MUS_volume", bgm * 100);
    SoundSettings::Instance().sound = sfx;
    Audio::SetParameter("SFX_volume", sfx * 100);
}

void SaveFileData::ApplySettings() const {
    ApplySoundVolumes(musicVolume, soundVolume);
    Screen::SetVSync(vSync);
    // Where the platform can't turn cross play off, the second half is true and overrides a saved
    // false.
    GameTuning::Instance().crossPlatformToggle = crossPlatformToggle || !GameTuning::PlatformCanDisableCrossPlay();
    // Without a saved language, the current one stays.
    if (language) LocalizationManager::SetCurrentLanguage(*language);

    // Inactive controllers are included, so that one switched on later already has the saved keys.
    // Only the main bindings are passed on, not the alternative ones.
    for (const auto& controller : GameObject::FindAllOfType<TouchController>(Search::IncludeInactive)) {
        for (const auto& [action, key] : defaultKeys) {
            controller->RebindWithCompanion(static_cast<InputKey>(action), static_cast<KeyCode>(key));
        }
    }
}

}  // namespace tarnwick
