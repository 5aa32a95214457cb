/*
 * Carries rule sets between a preset, the current RoomRules and the tuning asset.
 * LoadRulesFromSettings copies the current rules into a preset, while IsCurrentlyApplied compares
 * the two and changes neither. A premade preset is filled in two steps: ReadTuning keeps its block
 * frequencies by name, and FillPremadeBlocks later turns them into a block list, which needs the
 * pieces of RoomRules.
 */
#include "game/rules/game_rule_preset.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "game/frame/tuning_reader.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_fields.h"
#include "game/rules/rule_presets.h"
#include "game/rules/rule_rows.h"

namespace tarnwick {

GameRulePreset::GameRulePreset() {
    using enum PointBlockType;
    // The type is held both as the key and inside the entry, and the two must agree.
    for (const auto type : {Win, SoloWin, Trap, Comeback, Coin, WinDead, First, Second, Third, Fourth}) {
        points[type].type = type;
    }
}

GameRulePreset::Ptr GameRulePreset::GetRulesetFromCurrentRules() {
    auto preset = std::make_shared<GameRulePreset>();
    preset->LoadRulesFromSettings();
    return preset;
}

std::string GameRulePreset::GetNameString() const { return nameHasLocalization ? Translate(LocalizedName()) : name; }

std::string GameRulePreset::GetDescriptionString() const {
    return nameHasLocalization ? Translate(LocalizedDescription()) : description;
}

void GameRulePreset::LoadRulesFromSettings() {
    const RoomRules& settings = RoomRules::Instance();
    for (const RuleField& field : RuleField::All()) field.take(settings, *this);
    points = settings.points;
    // The loop below only appends, so without this a second load would list the blocks twice.
    blocks.clear();
    for (const auto& [block, entry] : settings.itemFilter) blocks.push_back(entry);
    mods.ReadFromModSettings();
}

bool GameRulePreset::IsCurrentlyApplied(bool checkRules, bool checkPoints, bool checkBlocks, bool checkMods) const {
    // A part whose flag is false counts as matching, so with all four flags false the answer is
    // true.
    return (!checkRules || RulesAreCurrent()) && (!checkPoints || PointsAreCurrent()) &&
           (!checkBlocks || BlocksAreCurrent()) && (!checkMods || mods.IsCurrentlyApplied());
}

bool GameRulePreset::RulesAreCurrent() const {
    const RoomRules& rules = RoomRules::Instance();
    const auto rows = RuleRow::All();
    return std::all_of(rows.begin(), rows.end(), [&](const RuleRow& row) { return row.Same(*this, rules); });
}

bool GameRulePreset::PointsAreCurrent() const {
    const RoomRules& rules = RoomRules::Instance();
    // Only these three values decide; a difference in requiresWin or hotseatAllowed does not
    // count.
    for (const auto& [type, point] : points) {
        if (point.enabled != rules.PointTypeEnabled(type) || point.value != rules.PointTypeValue(type) ||
            point.alwaysAward != rules.AlwaysAwardPointType(type)) {
            return false;
        }
    }
    return true;
}

bool GameRulePreset::BlocksAreCurrent() const {
    // Walks the preset's own blocks, so an empty list matches any filter.
    for (const BlockData& entry : blocks) {
        // A block whose frequency is that of its overrides has no entry in the filter, and nothing to differ from.
        const BlockData* current = RoomRules::Instance().itemFilter.Find(entry.piece.name);
        if (current && current->frequency != entry.frequency) return false;
    }
    return true;
}

void GameRulePreset::ReadTuning(TuningReader& tuning) {
    isPremade = true;
    nameHasLocalization = true;
    tuning.Read("Name", name);
    for (const RuleField& field : RuleField::All()) field.readTuning(tuning, *this);

    tuning.ReadEach("points", [this](TuningReader& entry) {
        auto type = PointBlockType::Win;
        // Has to be read first, since it picks the table entry that the other reads fill.
        entry.Read("Type", type);
        PointData& point = points[type];
        point.type = type;
        entry.Read("Enabled", point.enabled);
        entry.Read("Value", point.value);
        entry.Read("AlwaysAward", point.alwaysAward);
        entry.Read("RequiresWin", point.requiresWin);
        entry.Read("HotseatAllowed", point.hotseatAllowed);
    });
    tuning.ReadEach("blocks", [this](TuningReader& entry) {
        std::string blockName;
        entry.Read("Name", blockName);
        entry.Read("Frequency", premadeFrequencies[blockName]);
    });
    tuning.ReadObject("mods", [this](TuningReader& entry) { mods.ReadTuning(entry); });
}

void GameRulePreset::FillPremadeBlocks() {
    blocks.clear();
    for (const NumberedPiece& piece : RoomRules::Instance().Pieces()) {
        const bool any = !piece.kind.name.empty();
        // A number without a piece still gets an entry, with no name and frequency 0, so that
        // positions here match those in Pieces().
        BlockData& entry = blocks.emplace_back(any ? BlockData(piece.kind) : BlockData());
        // The asset's value wins over the one from rarity: a block listed with 0 ends at 0 and is
        // not Enabled, however common its kind.
        if (const int* frequency = any ? premadeFrequencies.Find(piece.kind.name) : nullptr)
            entry.frequency = *frequency;
    }
}

}  // namespace tarnwick
