#pragma once

#include <vector>

#include "game/rules/game_rule_preset.h"

namespace tarnwick {

/// The presets to choose the room's rules from: the premade ones of the asset "RulePresets", then those that players
/// saved, and which of them the rules follow now. Applying one writes RoomRules. Main thread only; a new engine reads
/// the premade ones afresh.
class RulePresets {
public:
    /// Reads the premade presets on first use.
    static RulePresets& Instance();

    GameRulePreset::Ptr defaultRuleset;
    /// The premade ones, DefaultRuleset first.
    std::vector<GameRulePreset::Ptr> premade;
    /// The premade ones, then those that players saved.
    std::vector<GameRulePreset::Ptr> rulePresetList;
    /// The current preset's index in that list; -1 once the rules were modified.
    int rulesetInd = 0;

    bool HasDirtyRuleset() const { return rulesetInd == -1; }
    void OnRulesDirty() { rulesetInd = -1; }
    GameRulePreset::Ptr GetRulesetByIndex(int index) const;
    GameRulePreset::Ptr GetCurrentRuleset() const;
    int GetRulesetIndex(const GameRulePreset& preset) const;
    GameRulePreset::Ptr NextPreset() const { return GetRulesetByIndex(NextIndex()); }
    GameRulePreset::Ptr PrevPreset() const { return GetRulesetByIndex(PreviousIndex()); }

    /// Applies the preset and makes it current. An index outside the list throws, and changes nothing.
    GameRulePreset::Ptr ToPreset(int index);
    GameRulePreset::Ptr ToNextPreset() { return ToPreset(NextIndex()); }
    GameRulePreset::Ptr ToPrevPreset() { return ToPreset(PreviousIndex()); }
    GameRulePreset::Ptr ToDefaultPreset() { return ToPreset(0); }
    GameRulePreset::Ptr ToLastPreset() { return ToPreset(Count(rulePresetList) - 1); }
    /// Applies a preset that is in no list, and marks the rules modified.
    void ApplyTemporaryRuleset(const GameRulePreset& preset, bool loadRules, bool loadPoints, bool loadBlocks,
                               bool loadModifiers);
    /// Applies parts of a listed preset, and leaves `rulesetInd` as it is.
    void PartialLoadPreset(int index, bool loadRules, bool loadPoints, bool loadBlocks, bool loadModifiers);

    void AddRulePreset(GameRulePreset::Ptr preset, bool applyNow);
    /// Refuses a premade one. Removing the current one keeps its rules, as modified ones.
    void RemoveRulePreset(GameRulePreset::Ptr preset);
    void ResetToPremadeRulesets();

private:
    RulePresets();

    int NextIndex() const;
    int PreviousIndex() const;
};

}  // namespace tarnwick
