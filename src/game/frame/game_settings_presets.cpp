/*
 * Builds the presets and the item filter, and switches the current rules from one preset to
 * another. Presets are shared pointers, so RulePresets and the selectable list refer to the same
 * objects, while `rulesetInd` records which one is current, or -1 for modified rules. The apply
 * functions meet in ReadParts, which copies the chosen parts into the settings. Block frequencies
 * need the filter, which is built from the block table once that exists.
 */
#include "game/blocks/placeable.h"
#include "game/frame/game_settings.h"
#include "game/frame/tuning_reader.h"
#include "game/rules/rule_fields.h"
#include "game/snapshots/placeable_metadata_list.h"

namespace tarnwick {
namespace {

// Gives null while the block table does not exist, so callers test one result for both cases.
Ref<Placeable> BlockOfNumber(int serializeIndex) {
    const auto table = PlaceableMetadataList::Instance();
    return table ? table->GetPlaceableByIndex(serializeIndex) : nullptr;
}

}  // namespace

void GameSettings::ReadPresetTuning(TuningReader& tuning) {
    DefaultRuleset = std::make_shared<GameRulePreset>();
    tuning.ReadObject("DefaultRuleset", [this](TuningReader& entry) { DefaultRuleset->ReadTuning(entry); });

    RulePresets = {DefaultRuleset};
    tuning.ReadEach("RulePresets", [this](TuningReader& entry) {
        // Each premade preset starts as a copy of the default one, and its own entry is then read
        // over it. The default must therefore be read first.
        RulePresets.emplace_back(std::make_shared<GameRulePreset>(*DefaultRuleset))->ReadTuning(entry);
    });
}

GameRulePreset::Ptr GameSettings::GetRulesetByIndex(int index) const {
    return index >= 0 && index < Count(rulePresetList) ? rulePresetList[index] : nullptr;
}

GameRulePreset::Ptr GameSettings::GetCurrentRuleset() const {
    auto preset = GetRulesetByIndex(rulesetInd);
    // An index of -1 is the normal state of modified rules and gives null quietly; another index
    // outside the list is logged as well.
    if (!preset && !HasDirtyRuleset())
        Log::Error("GetCurrentRuleset could not grab the ruleset with id {}", rulesetInd);
    return preset;
}

int GameSettings::GetRulesetIndex(const GameRulePreset& preset) const {
    for (int index = 0; index < Count(rulePresetList); ++index) {
        // Compares addresses, not contents: an equal copy of a listed preset gives -1.
        if (rulePresetList[index].get() == &preset) return index;
    }
    return -1;
}

// Wraps around at the end: with five presets, 4 leads to 0. Modified rules, at -1, also lead to 0.
int GameSettings::NextIndex() const { return (rulesetInd + 1) % Count(rulePresetList); }

// Adding the count before the remainder keeps the step back from 0 from going negative: with five
// presets, (0 + 5 - 1) % 5 is 4.
int GameSettings::PreviousIndex() const { return (rulesetInd + Count(rulePresetList) - 1) % Count(rulePresetList); }

GameRulePreset::Ptr GameSettings::ToPreset(int index) {
    // The checked access comes before the first change, so a bad index throws with the old rules
    // and index intact.
    auto preset = rulePresetList.at(index);
    rulesetInd = index;
    ReadAllSettings(*preset);
    return preset;
}

void GameSettings::PartialLoadPreset(int index, bool loadRules, bool loadPoints, bool loadBlocks, bool loadModifiers) {
    ReadParts(*rulePresetList.at(index), loadRules, loadPoints, loadBlocks, loadModifiers);
}

void GameSettings::ApplyTemporaryRuleset(const GameRulePreset& preset, bool loadRules, bool loadPoints, bool loadBlocks,
                                         bool loadModifiers) {
    if (preset.IsPremade) {
        Log::Error("Tried to apply a premade ruleset as temporary");
        return;
    }
    ReadParts(preset, loadRules, loadPoints, loadBlocks, loadModifiers);
    OnRulesDirty();
}

void GameSettings::ReadParts(const GameRulePreset& preset, bool rules, bool pointValues, bool blocks, bool modifiers) {
    if (rules) ReadGameRules(preset);
    if (pointValues) ReadPointSettings(preset);
    if (blocks) ReadBlockSettings(preset);
    if (modifiers) ReadModifiers(preset);
}

void GameSettings::ReadGameRules(const GameRulePreset& preset) {
    for (const RuleField& field : RuleField::All()) field.put(preset, *this);
    WasUsingCustomRules = false;
}

void GameSettings::ReadBlockSettings(const GameRulePreset& preset) {
    // Without entries, the loop below would find nothing to change. Blocks that the filter lacks
    // are skipped, and entries that the preset does not mention keep their frequency.
    EnsureItemFilterBuilt();
    for (const BlockData& entry : preset.Blocks) {
        if (BlockData* current = itemFilter.Find(entry.BlockPlaceable)) current->Frequency = entry.Frequency;
    }
}

void GameSettings::AddRulePreset(GameRulePreset::Ptr preset, bool applyNow) {
    rulePresetList.push_back(std::move(preset));
    if (applyNow) ToLastPreset();
}

void GameSettings::RemoveRulePreset(GameRulePreset::Ptr preset) {
    if (preset == DefaultRuleset || preset->IsPremade) {
        Log::Error("Tried to remove premade rule preset.");
        return;
    }
    // Removal shifts the indices, so the current preset is held by pointer and looked up again.
    // With index 4 current, removing entry 3 makes it 3; removing the current preset itself finds
    // nothing and gives -1.
    const auto current = GetCurrentRuleset();
    Remove(rulePresetList, preset);
    rulesetInd = current ? GetRulesetIndex(*current) : -1;
}

void GameSettings::ResetToPremadeRulesets() {
    rulePresetList = RulePresets;
    ToDefaultPreset();
}

void GameSettings::EnsureItemFilterBuilt() {
    GameSettings& settings = GetInstance();
    if (settings.itemFilterBuilt) return;

    const auto table = PlaceableMetadataList::Instance();
    // The built flag stays unset here, so a later call tries again.
    if (!table) {
        Log::Warning(
            "Error: Could not build item filter because Placeable Metadata List has not been instantiated yet.");
        return;
    }

    // Set before the filling, so that a call arriving from within it returns at once.
    settings.itemFilterBuilt = true;
    settings.WasUsingCustomRules = false;
    for (int number = 0; number < table->AllBlockListLength(); ++number) {
        const Ref<Placeable> block = table->GetPlaceableByIndex(number);
        if (!block) continue;
        // A block with overrides A and B adds entries for A and B instead of itself. Two blocks
        // that share A still make one entry, as it is keyed by the carrier.
        for (const auto& carrier : block->FilterOverride.empty() ? std::vector{block} : block->FilterOverride) {
            if (carrier) settings.itemFilter[carrier] = BlockData(carrier);
        }
    }
    // The premade presets get their blocks only now, since the constructor runs without needing
    // the block table.
    for (const auto& preset : settings.RulePresets) preset->FillPremadeBlocks();
}

int GameSettings::GetBlockFrequency(int serializeIndex) const {
    EnsureItemFilterBuilt();
    const Ref<Placeable> block = BlockOfNumber(serializeIndex);
    if (!block) {
        Log::Error("Could not get block frequency for serialize index {}", serializeIndex);
        return 0;
    }
    const BlockData* entry = itemFilter.Find(block);
    // Only the first override is asked, even when the block has several; with no entry there
    // either, the answer is 0.
    if (!entry && !block->FilterOverride.empty()) entry = itemFilter.Find(block->FilterOverride.front());
    return entry ? entry->Frequency : 0;
}

void GameSettings::SetBlockFrequency(int serializeIndex, int frequency) {
    EnsureItemFilterBuilt();
    if (BlockData* entry = itemFilter.Find(BlockOfNumber(serializeIndex))) entry->Frequency = frequency;
}

// Counts the filter as it stands and does not build it first.
int GameSettings::AvailableBlocks() const {
    int available = 0;
    for (const auto& [block, entry] : itemFilter) available += entry.Enabled();
    return available;
}

}  // namespace tarnwick
