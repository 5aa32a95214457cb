#pragma once

#include <functional>
#include <span>

namespace pugi {
class xml_node;
}

namespace tarnwick {

class GameRulePreset;
class RoomRules;
class TuningReader;
struct GameTuning;

/// The rules in force: the settings' current rules.
using RulesInForce = RoomRules;

/// A limit of a number that the rules keep: a fixed one, or one of the tuning's.
struct RuleBound {
    constexpr RuleBound(int fixed = 0) : fixed(fixed) {}
    constexpr RuleBound(int GameTuning::*tuned) : tuned(tuned) {}
    int Of(const GameTuning& tuning) const;

    int fixed = 0;
    int GameTuning::*tuned = nullptr;
};

/// One value that the room's rules keep: in force, in a preset, as an attribute of a saved preset's <rules>, and as a
/// key of a premade preset in the settings asset. A rule of the sheet keeps one or a few of them (rule_rows.h).
struct RuleField {
    /// The attribute in a saved preset, and the key of the rule dialog's value.
    const char* name;
    /// The key in the settings asset.
    const char* tuningName;
    /// A number is kept within these in force and when read from a file; a choice within its members.
    RuleBound low, high;

    // Between a preset and the rules in force.
    std::function<void(const GameRulePreset&, RulesInForce&)> put;
    std::function<void(const RulesInForce&, GameRulePreset&)> take;
    std::function<bool(const GameRulePreset&, const RulesInForce&)> same;

    /// What the file leaves out keeps the preset's value. A number is clamped; a malformed flag, choice or decimal
    /// throws Parsing::FormatError.
    std::function<void(const pugi::xml_node&, GameRulePreset&)> read;
    std::function<void(const GameRulePreset&, pugi::xml_node&)> write;
    std::function<void(TuningReader&, GameRulePreset&)> readTuning;

    /// As the dialog and the messages carry it: a number, a choice's number, or a flag as 0 or 1. Setting one clamps
    /// it, since it may come from a peer.
    std::function<int(const GameRulePreset&)> presetNumber;
    std::function<int(const RulesInForce&)> number;
    std::function<void(RulesInForce&, int)> setNumber;

    /// In the order of a saved preset's attributes.
    static std::span<const RuleField> All();
    /// Throws std::out_of_range for a name that no field has.
    static const RuleField& Named(const char* name);
};

}  // namespace tarnwick
