/*
 * Reads the premade presets from the settings asset and keeps the list of presets to choose from,
 * with rulesetInd as the current place in it. Choosing a preset sets that index and copies the
 * preset into RoomRules, while partial and temporary loads copy without choosing. The premade
 * presets are also kept apart, so that the list can be put back after others were added.
 */
#include "game/rules/rule_presets.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/frame/tuning_reader.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// The premade presets come from the asset; a new engine reads them afresh, and forgets those that players added.
std::unique_ptr<RulePresets> rulePresets;
const bool forgetsRulePresets = Resets::Add(Resets::Engine, [] { rulePresets.reset(); });

}  // namespace

RulePresets& RulePresets::Instance() {
    if (!rulePresets) rulePresets.reset(new RulePresets);
    return *rulePresets;
}

RulePresets::RulePresets() {
    defaultRuleset = std::make_shared<GameRulePreset>();
    TuningReader::ReadAsset("RulePresets", [this](TuningReader& tuning) {
        tuning.ReadObject("DefaultRuleset", [this](TuningReader& entry) { defaultRuleset->ReadTuning(entry); });
        // The default preset takes index 0. It has to be read before the loop below, which starts
        // each premade preset as a copy of it.
        premade = {defaultRuleset};
        tuning.ReadEach("RulePresets", [this](TuningReader& entry) {
            premade.emplace_back(std::make_shared<GameRulePreset>(*defaultRuleset))->ReadTuning(entry);
        });
    });
    // The two lists share the preset objects, so blocks filled in later through premade show in
    // this list too.
    rulePresetList = premade;
}

GameRulePreset::Ptr RulePresets::GetRulesetByIndex(int index) const {
    return index >= 0 && index < Count(rulePresetList) ? rulePresetList[index] : nullptr;
}

GameRulePreset::Ptr RulePresets::GetCurrentRuleset() const {
    auto preset = GetRulesetByIndex(rulesetInd);
    // With edited rules it is normal that no preset is current, so that case isn't logged.
    if (!preset && !HasDirtyRuleset())
        Log::Error("GetCurrentRuleset could not grab the ruleset with id {}", rulesetInd);
    return preset;
}

int RulePresets::GetRulesetIndex(const GameRulePreset& preset) const {
    for (int index = 0; index < Count(rulePresetList); ++index) {
        // Compared by address: an equal copy of a listed preset gives -1.
        if (rulePresetList[index].get() == &preset) return index;
    }
    return -1;
}

int RulePresets::NextIndex() const { return (rulesetInd + 1) % Count(rulePresetList); }

// The count is added first to keep the remainder from going negative: from 0 in a list of 4, (0 +
// 4 - 1) % 4 is 3. Like NextIndex, this needs a list that isn't empty.
int RulePresets::PreviousIndex() const { return (rulesetInd + Count(rulePresetList) - 1) % Count(rulePresetList); }

GameRulePreset::Ptr RulePresets::ToPreset(int index) {
    // An index outside the list throws here, before the current index or the rules have changed.
    auto preset = rulePresetList.at(index);
    rulesetInd = index;
    RoomRules::Instance().ReadAllSettings(*preset);
    return preset;
}

void RulePresets::PartialLoadPreset(int index, bool loadRules, bool loadPoints, bool loadBlocks, bool loadModifiers) {
    RoomRules::Instance().ReadParts(*rulePresetList.at(index), loadRules, loadPoints, loadBlocks, loadModifiers);
}

void RulePresets::ApplyTemporaryRuleset(const GameRulePreset& preset, bool loadRules, bool loadPoints, bool loadBlocks,
                                        bool loadModifiers) {
    if (preset.isPremade) {
        Log::Error("Tried to apply a premade ruleset as temporary");
        return;
    }
    RoomRules::Instance().ReadParts(preset, loadRules, loadPoints, loadBlocks, loadModifiers);
    OnRulesDirty();
}

void RulePresets::AddRulePreset(GameRulePreset::Ptr preset, bool applyNow) {
    rulePresetList.push_back(std::move(preset));
    if (applyNow) ToLastPreset();
}

void RulePresets::RemoveRulePreset(GameRulePreset::Ptr preset) {
    if (preset == defaultRuleset || preset->isPremade) {
        Log::Error("Tried to remove premade rule preset.");
        return;
    }
    // The current preset is held by pointer because removal shifts the indexes: with 6 current,
    // removing 4 makes it 5. If the current preset itself is removed, the search gives -1.
    const auto current = GetCurrentRuleset();
    Remove(rulePresetList, preset);
    rulesetInd = current ? GetRulesetIndex(*current) : -1;
}

void RulePresets::ResetToPremadeRulesets() {
    rulePresetList = premade;
    ToDefaultPreset();
}

}  // namespace tarnwick
