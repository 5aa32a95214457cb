/*
 * Turns values of the main save into short texts and, for some of them, writes a click back into
 * the same save. Reload asks the virtual GetValue for the text, so a subclass supplies the reading
 * and, where the value can be changed, an OnClick that edits the save and then calls Reload. The
 * figures come through StatFigures, which answers zero for what the save lacks. No reader keeps a
 * reference to the save, so a replaced one shows at the next Reload.
 */
#include "game/save/stat_reader.h"

#include <bit>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/core/enum_names.h"
#include "game/save/save_file_data.h"
#include "game/save/sfr_outfit_select_logic.h"
#include "game/save/stat.h"
#include "game/save/stat_figures.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

// Looked up at each use, because a load puts a new object into the tracker and a kept reference
// would dangle.
SaveFileData& ReadersSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

/// The statistic named for a selector, or "0" for a value outside its list.
template <class Selector, std::size_t N>
std::string CountNamed(Selector selector, const std::array<const char*, N>& names) {
    // A negative selector becomes a huge unsigned number, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(selector);
    if (index >= N) return "0";
    return std::to_string(StatFigures::CountOf(ReadersSave(), names[index]));
}

template <class Array>
auto ReaderEntry(const char* name, int index) {
    return StatFigures::EntryOf<Array>(ReadersSave(), name, index);
}

// The bounds are tested first, as At and Set throw for an index outside the array. Set also marks
// the statistic dirty.
void ToggleEntry(const char* name, int index) {
    auto* stat = ReadersSave().GetStat<StatBoolArray>(name);
    if (stat && index >= 0 && index < static_cast<int>(stat->values.size())) stat->Set(index, !stat->At(index));
}

std::string YesNo(bool yes) { return yes ? "Y" : "N"; }

/// How many outfits the animal can earn; none for an animal that the library does not list.
int OutfitRecords(Animals animal) {
    const auto library = UnlockInfoLibrary::Instance();
    // Without a library the total is 0, and the outfit text then reads 0/0.
    if (!library) return 0;
    try {
        return library->GetNumOutfitsForAnimal(animal);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

using StatFigures::kActions;
using StatFigures::kDeaths;
using StatFigures::kDistances;
using StatFigures::kGamesPlayed;
using StatFigures::kPieces;
using StatFigures::kPoints;

}  // namespace

// The base

void StatReader::FindText() {
    if (!textField) textField = GetComponent<Text>();
}

void StatReader::Start() {
    FindText();
    Reload();
}

void StatReader::Reload() {
    // Without a text GetValue is not even called.
    if (textField) textField->text = GetValue();
}

void StatReader::Update() {
    // OnPointerClick passes on the primary button alone, so the secondary one has to be polled
    // here.
    if (hovered && Input::GetMouseButtonDown(kSecondary)) OnClick(kSecondary);
}

// Counters

std::string StatReaderGamesPlayed::GetValue() const { return CountNamed(statToRead, kGamesPlayed); }

void StatReaderGamesPlayed::OnClick(int button) {
    const auto index = static_cast<std::size_t>(statToRead);
    // Guards the lookups below: a selector outside the list shows "0" and ignores clicks.
    if (index >= kGamesPlayed.size()) return;
    if (button == kPrimary) ReadersSave().IncrementStat(kGamesPlayed[index]);
    if (button == kSecondary) ReadersSave().DecrementStat(kGamesPlayed[index]);
    Reload();
}

std::string StatReaderDeaths::GetValue() const { return CountNamed(statToRead, kDeaths); }

std::string StatReaderPiecesPlaced::GetValue() const { return CountNamed(statToRead, kPieces); }

std::string StatReaderPlayerActions::GetValue() const {
    const auto index = static_cast<std::size_t>(statToTrack);
    // The enumerators run on from the counts to the distances. With four counts, DistanceRun is 4
    // and reads kDistances[0], DistanceSlid is 5 and reads kDistances[1]. The paths differ because
    // counts are stored as integers and distances as floats.
    if (index < kActions.size()) return CountNamed(statToTrack, kActions);
    if (index >= kActions.size() + kDistances.size()) return "0";
    // To the nearest whole number, halves to the even one.
    return std::to_string(std::lrint(StatFigures::AmountOf(ReadersSave(), kDistances[index - kActions.size()])));
}

std::string StatReaderPoints::GetValue() const { return CountNamed(statToTrack, kPoints); }

// Levels

std::string StatReaderLevels::GetValue() const {
    const int index = static_cast<int>(level);
    switch (statToTrack) {
        case StatToTrackKind::Games: return std::to_string(ReaderEntry<StatCountArray>("LevelsPlayed", index));
        case StatToTrackKind::Rounds: return std::to_string(ReaderEntry<StatCountArray>("TotalLevelRounds", index));
        case StatToTrackKind::Time: {
            // The fraction of a second is cut off and minutes are not folded into hours: 3725.9
            // becomes 3725 and shows as 62:05.
            const int seconds = static_cast<int>(ReaderEntry<StatFloatArray>("TotalLevelTime", index));
            return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
        }
        case StatToTrackKind::Unlocked: return YesNo(ReaderEntry<StatBoolArray>("LevelsUnlocked", index));
    }
    return "0";
}

void StatReaderLevels::OnClick(int button) {
    Log::Info("CLICK");
    const int index = static_cast<int>(level);
    if (statToTrack == StatToTrackKind::Unlocked && button == kPrimary) ToggleEntry("LevelsUnlocked", index);
    // Rounds and Time have no branch here, so a click on them just reloads the text.
    if (statToTrack == StatToTrackKind::Games) {
        if (button == kPrimary) ReadersSave().IncrementStat("LevelsPlayed", index);
        if (button == kSecondary) ReadersSave().DecrementStat("LevelsPlayed", index);
    }
    Reload();
}

// Animals

int StatReaderCharacter::CountOnes(int value) { return value > 0 ? std::popcount(static_cast<unsigned>(value)) : 0; }

std::string StatReaderCharacter::GetValue() const {
    const int index = static_cast<int>(animal);
    switch (statToTrack) {
        case StatToTrackKind::Wins: return std::to_string(ReaderEntry<StatCountArray>("CharacterWins", index));
        case StatToTrackKind::Goals: return std::to_string(ReaderEntry<StatCountArray>("CharacterSuccess", index));
        case StatToTrackKind::Deaths: return std::to_string(ReaderEntry<StatCountArray>("CharacterDeaths", index));
        case StatToTrackKind::Unlocked: return YesNo(ReaderEntry<StatBoolArray>("CharactersUnlocked", index));
        case StatToTrackKind::Outfits: {
            const int total = OutfitRecords(animal);
            // The mask may have more bits set than the library has outfits, so the count is
            // capped. Mask 23 (binary 10111) has four bits set; with a total of 3 the text is 3/3.
            const int owned = std::min(CountOnes(ReaderEntry<StatCountArray>("OutfitsUnlocked", index)), total);
            return std::to_string(owned) + "/" + std::to_string(total);
        }
    }
    return "0";
}

void StatReaderCharacter::OnClick(int button) {
    if (button != kPrimary) return;
    // Without the selection logic an outfit click falls to the second test, which fails, and the
    // text is merely reloaded.
    if (statToTrack == StatToTrackKind::Outfits && SFROutfitSelectLogic::instance) {
        SFROutfitSelectLogic::instance->Initialize(animal, *this);
    } else if (statToTrack == StatToTrackKind::Unlocked) {
        ToggleEntry("CharactersUnlocked", static_cast<int>(animal));
    }
    Reload();
}

// The cheater's mark

std::string StatReaderCheater::GetValue() const { return YesNo(ReadersSave().IsCheater()); }

void StatReaderCheater::OnClick(int button) {
    if (button != kPrimary) return;
    auto& cheater = ReadersSave().Stat<StatBool>("Cheater");
    // Set marks the statistic dirty, which a plain assignment to value would not do.
    cheater.Set(!cheater.value);
    Reload();
}

}  // namespace tarnwick
