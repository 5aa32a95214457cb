#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/game_mode.h"
#include "game/core/rule_types.h"
#include "game/core/tablet_rule.h"
#include "game/rules/rule_fields.h"

namespace tarnwick {

/// A rule's value as a message carries it.
struct RuleValue {
    int value = 0;
    int value2 = 0;
    bool operator==(const RuleValue&) const = default;
};

/// A number of a rule, which plus and minus step in the rule dialog within its field's limits.
struct RuleNumber {
    /// The field that keeps it.
    const char* field;
    /// How far one press goes from `now`: `direction` is 1 for plus and -1 for minus.
    int (*step)(int now, int direction);
    /// How the dialog shows it.
    std::string (*text)(int number);
};

/// One of a rule's choices, or one of its modes, which may have a number of its own.
struct RuleMode {
    const char* term;
    /// The field of its number; none for a mode without one.
    const char* number = nullptr;
};

/// One match rule of the room: its line on the rules sheet, its dialog, its message and its text in the rules
/// summary. Its values live in the rule fields (rule_fields.h), which presets store.
struct RuleRow {
    enum class Kind {
        /// Plus and minus step its number, and OK keeps it.
        Number,
        /// A key for each choice, which keeps it at once.
        Choice,
        /// A toggle for each mode, and plus and minus for the number of a mode that has one; OK keeps both.
        ModeAndNumber,
    };

    /// Its number on the wire.
    TabletRule rule;
    /// Its line on the sheet.
    const char* name;
    const char* titleTerm;
    Kind kind;
    /// The field of a choice or a mode, which is a mode's number.
    const char* choiceField = nullptr;
    std::vector<RuleMode> modes;
    std::vector<RuleNumber> numbers;
    /// A flag that the number turns off at 0.
    const char* offFlag = nullptr;
    /// A rule that only one mode of play uses is summed up only there.
    std::optional<GameMode> onlyIn;
    /// Its place in the summary of the rules, which lists the rules of every mode of play first.
    int summaryPlace = 0;
    /// How the sheet and the summary show it, when not by its number or its choice's term.
    std::string (*line)(const RulesInForce& rules) = nullptr;

    /// What a message carries of it.
    RuleValue Get(const RulesInForce& rules) const;
    /// Puts a value into force, clamped, since it may come from a peer.
    void Put(RulesInForce& rules, RuleValue value) const;
    /// Whether the preset has it as it is in force; a number counts only in a mode that has it.
    bool Same(const GameRulePreset& preset, const RulesInForce& rules) const;
    std::string Line(const RulesInForce& rules) const;
    /// The number that plus and minus step in the mode: the only one of a Number rule.
    const RuleNumber* NumberIn(int mode) const;
    const RuleField& ChoiceField() const { return RuleField::Named(choiceField); }

    /// In the order of the sheet.
    static std::span<const RuleRow> All();
    static const RuleRow* Find(TabletRule rule);
    /// In the summary's order.
    static std::vector<const RuleRow*> InSummaryOrder();
};

/// "3 respawns per round", as the sheet shows the respawns.
std::string RespawnLine(RespawnMode mode, int count);

}  // namespace tarnwick
