/*
 * Fills a panel with toggle rows for an animal's outfits and turns the chosen rows back into a
 * mask in the main save. Awake registers the panel and hides it, Initialize shows it and stores
 * the writing step in onFinish, and OnClickOK runs that step and hides the panel again. Until OK
 * is clicked the save is only read.
 */
#include "game/save/sfr_outfit_select_logic.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/enum_names.h"
#include "game/core/gf_extension.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_reader.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

/// Outfits are bits of a mask that an int holds.
constexpr int kLastOutfitValue = 31;

}  // namespace

void SFROutfitToggle::Initialize(const std::string& name, bool isOn) {
    if (toggle) toggle->SetOn(isOn, false);
    if (toggleLabel) toggleLabel->text = name;
}

void SFROutfitSelectLogic::Awake() {
    instance = this;
    SceneObject().SetActive(false);
}

void SFROutfitSelectLogic::Initialize(Animals animal, StatReader& statReader) {
    SceneObject().SetActive(true);
    if (titleName) titleName->text = "Select outfits for " + EnumName(animal);
    auto& outfits = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatCountArray>("OutfitsUnlocked");
    const int index = static_cast<int>(animal);
    // An animal outside the array counts as owning nothing, and the same range check keeps OK from
    // writing for it.
    const int mask = index >= 0 && index < static_cast<int>(outfits.values.size()) ? outfits.At(index) : 0;

    rows.clear();
    GFExtension::ClearChildren(*outfitToggleContainer);
    const auto library = UnlockInfoLibrary::Instance();
    // Without a library the loop ends at once and the panel has no rows.
    for (int value = 1; library && value <= kLastOutfitValue; ++value) {
        const Ref<UnLockInfo> outfit = library->GetOutfitUnlock(animal, value);
        if (!outfit) continue;
        auto& row = Instantiate<SFROutfitToggle>(outfitTogglePrefab, outfitToggleContainer);
        row.Initialize(outfit->UpperString(), (mask & value) != 0);
        rows.emplace_back(row);
    }

    Ref<StatReader> reader = &statReader;
    onFinish = [this, index, reader] {
        // A row's place in the list is its bit, so outfits without a row lose theirs.
        int chosen = 0;
        for (int place = 0; place < static_cast<int>(rows.size()); ++place) {
            // Rows 0 and 2 switched on give 1 + 4 = 5.
            if (rows[place] && rows[place]->toggle && rows[place]->toggle->IsOn()) chosen += 1 << place;
        }
        // Fetched again because the main save may have been replaced since the panel opened.
        auto& owned = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatCountArray>("OutfitsUnlocked");
        if (index >= 0 && index < static_cast<int>(owned.values.size())) owned.Set(index, chosen);
        if (reader) reader->Reload();
    };
}

void SFROutfitSelectLogic::OnClickOK() {
    // Emptying onFinish before running it means that a second click only hides the panel.
    if (const auto finish = std::exchange(onFinish, nullptr)) finish();
    SceneObject().SetActive(false);
}

}  // namespace tarnwick
