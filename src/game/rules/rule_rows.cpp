/*
 * Holds the room's match rules as one table of rows, with the code that reads, writes, compares
 * and words a rule from its row alone. A row names its rule fields by string, and RuleField::Named
 * turns the names into access to the rules in force or to a preset, so the rows keep no values
 * themselves. Get and Put are the two directions of a message, Same compares with a preset, and
 * Line gives the text. For a rule with modes they all go through NumberIn, which decides whether a
 * mode has a number and which one.
 */
#include "game/rules/rule_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "game/core/game_mode.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

using Kind = RuleRow::Kind;

/// Scores count in fiftieths of a point.
constexpr int kScorePerPoint = 50;

std::string Seconds(const std::string& seconds) { return seconds + " " + Translate("RuleBook/secondsAbbreviation"); }

// The step is the same wherever the number stands, so `now` goes unused and is there to fit
// RuleNumber::step. Step<60> gives 60 for plus and -60 for minus.
template <int By>
int Step(int /*now*/, int direction) {
    return By * direction;
}

/// A quarter of a minute at a time up to a minute, and half a minute beyond.
int RunTimerStep(int now, int direction) { return direction > 0 ? (now > 59 ? 30 : 15) : (now < 61 ? -15 : -30); }

// The division drops a remainder: 250 shows as 5, and so does 275.
std::string PointsText(int score) { return std::to_string(score / kScorePerPoint); }
std::string CountText(int count) { return std::to_string(count); }

// Counts whole minutes, so 90 seconds read as one minute and take the singular term, while 0 takes
// the plural.
std::string MinutesText(int seconds) {
    const int minutes = seconds / 60;
    return Translate(minutes == 1 ? "RuleBook/MinuteSingular" : "RuleBook/MinutePlural", minutes);
}

std::string RoundsText(int rounds) {
    return Translate(rounds == 1 ? "RuleBook/RoundSingular" : "RuleBook/RoundPlural", rounds);
}

std::string PlaceTimeText(int seconds) {
    return seconds < 1 ? Translate("RuleBook/NoLimit") : Seconds(std::to_string(seconds));
}

std::string RunTimeText(int seconds) {
    return seconds < 1 ? Translate("RuleBook/Off") : Seconds(std::to_string(seconds));
}

std::string RespawnsText(int count) {
    return std::to_string(count) + " " +
           Translate(count == 1 ? "RuleBook/Presets/RespawnSingular" : "RuleBook/Presets/RespawnPlural");
}

// Goes by the flag and not by the number, because Put sets the two separately.
std::string PlacementLine(const RulesInForce& rules) {
    return rules.usePlaceTimer ? Seconds(FloatToText(rules.placeTime)) : Translate("RuleBook/Off");
}

std::string RespawnRuleLine(const RulesInForce& rules) { return RespawnLine(rules.respawnMode, rules.numRespawns); }

const RuleField& FieldOf(const RuleNumber& number) { return RuleField::Named(number.field); }

}  // namespace

// The position of an entry in `modes` is the value of the choice field, so the entries must keep
// the order of those values: in LengthLimit, 1 is by time and 2 is by rounds. A mode's number must
// also be listed under `numbers`, where NumberIn looks for it. The table is built on first use and
// then stays unchanged, so pointers to its rows remain valid.
std::span<const RuleRow> RuleRow::All() {
    static const std::vector<RuleRow> rows = {
        {.rule = TabletRule::PointsToWin,
         .name = "PointsToWin",
         .titleTerm = "RuleBook/Points to Win",
         .kind = Kind::Number,
         .numbers = {{"MaxScore", &Step<kScorePerPoint>, &PointsText}},
         .summaryPlace = 0},
        {.rule = TabletRule::LengthLimit,
         .name = "LengthLimit",
         .titleTerm = "RuleBook/Length Limit",
         .kind = Kind::ModeAndNumber,
         .choiceField = "GameLimitType",
         .modes = {{"RuleBook/NoLimit"}, {"Tablet/ByTime", "MaxTime"}, {"Tablet/ByRounds", "MaxRounds"}},
         .numbers = {{"MaxTime", &Step<60>, &MinutesText}, {"MaxRounds", &Step<1>, &RoundsText}},
         .summaryPlace = 1},
        {.rule = TabletRule::PlacementTimer,
         .name = "PlacementTimer",
         .titleTerm = "RuleBook/Placement Timer",
         .kind = Kind::Number,
         .numbers = {{"PlaceTime", &Step<5>, &PlaceTimeText}},
         .offFlag = "UsePlaceTimer",
         .summaryPlace = 2,
         .line = &PlacementLine},
        {.rule = TabletRule::RunTimeLimit,
         .name = "RunTimeLimit",
         .titleTerm = "RuleBook/RunTimerLimit",
         .kind = Kind::Number,
         .numbers = {{"RunTimerLimit", &RunTimerStep, &RunTimeText}},
         .summaryPlace = 3},
        {.rule = TabletRule::DoublePartyBox,
         .name = "DoublePartyBox",
         .titleTerm = "RuleBook/DoublePartyBoxText",
         .kind = Kind::Choice,
         .choiceField = "DoublePartyBox",
         .modes = {{"RuleBook/Off"}, {"RuleBook/TwoPlayers"}, {"RuleBook/Always"}},
         .onlyIn = GameMode::PARTY,
         .summaryPlace = 6},
        {.rule = TabletRule::PiecesPerRound,
         .name = "PiecesPerRound",
         .titleTerm = "RuleBook/PiecePerRound",
         .kind = Kind::Number,
         .numbers = {{"CreativePiecesPerRound", &Step<1>, &CountText}},
         .onlyIn = GameMode::CREATIVE,
         .summaryPlace = 7},
        {.rule = TabletRule::RespawnMode,
         .name = "RespawnMode",
         .titleTerm = "RuleBook/Presets/Respawn",
         .kind = Kind::ModeAndNumber,
         .choiceField = "RespawnMode",
         .modes = {{"RuleBook/Off"},
                   {"RuleBook/Presets/LivesPerRound", "NumRespawns"},
                   {"RuleBook/Presets/RespawnsPerRound", "NumRespawns"},
                   {"RuleBook/Presets/RespawnsPermatch", "NumRespawns"}},
         .numbers = {{"NumRespawns", &Step<1>, &RespawnsText}},
         .summaryPlace = 4,
         .line = &RespawnRuleLine},
        {.rule = TabletRule::PartyBoxMode,
         .name = "PartyBoxMode",
         .titleTerm = "RuleBook/Presets/PartyBoxMode",
         .kind = Kind::Choice,
         .choiceField = "PartyBoxMode",
         .modes = {{"RuleBook/Presets/Standard"}, {"RuleBook/Presets/Disabled"}, {"RuleBook/Presets/AutoPick"}},
         .onlyIn = GameMode::PARTY,
         .summaryPlace = 5},
    };
    return rows;
}

// Gives null for a rule without a row. RespawnLine uses the result unchecked, so the RespawnMode
// row has to stay in the table.
const RuleRow* RuleRow::Find(TabletRule rule) {
    for (const RuleRow& row : All()) {
        if (row.rule == rule) return &row;
    }
    return nullptr;
}

std::vector<const RuleRow*> RuleRow::InSummaryOrder() {
    std::vector<const RuleRow*> rows;
    for (const RuleRow& row : All()) rows.push_back(&row);
    // std::sort may reorder equal elements, but the places 0 to 7 are each used once, so the
    // result is fixed. A new row needs a place of its own to keep it so.
    std::sort(rows.begin(), rows.end(),
              [](const RuleRow* a, const RuleRow* b) { return a->summaryPlace < b->summaryPlace; });
    return rows;
}

const RuleNumber* RuleRow::NumberIn(int mode) const {
    if (kind == Kind::Number) return &numbers.front();
    // Null tells the callers that there is no number to read or write in this mode. The range test
    // comes before the lookup, since a mode value may lie outside the table.
    if (kind == Kind::Choice || mode < 0 || mode >= std::ssize(modes) || !modes[mode].number) return nullptr;
    for (const RuleNumber& number : numbers) {
        // The string_view makes this compare characters; comparing the two pointers would depend
        // on whether equal literals share an address.
        if (std::string_view(number.field) == modes[mode].number) return &number;
    }
    return nullptr;
}

// A Number rule puts its number in `value` and leaves `value2` at 0. A rule with modes puts the
// mode first: five rounds give {2, 5}, and no limit gives {0, 0} whatever limits are stored.
RuleValue RuleRow::Get(const RulesInForce& rules) const {
    if (kind == Kind::Number) return {FieldOf(numbers.front()).number(rules)};
    const int mode = ChoiceField().number(rules);
    const RuleNumber* number = NumberIn(mode);
    return {mode, number ? FieldOf(*number).number(rules) : 0};
}

void RuleRow::Put(RulesInForce& rules, RuleValue value) const {
    if (kind == Kind::Number) {
        FieldOf(numbers.front()).setNumber(rules, value.value);
        // Decided by the value as it came: 30 turns the flag on, and 0 or less turns it off.
        if (offFlag) RuleField::Named(offFlag).setNumber(rules, value.value > 0);
        return;
    }
    ChoiceField().setNumber(rules, value.value);
    // The mode is stored first and then read back, so the number goes to the field of the mode now
    // in force, even if storing altered the value. The numbers of other modes keep what they had.
    if (const RuleNumber* number = NumberIn(ChoiceField().number(rules))) {
        FieldOf(*number).setNumber(rules, value.value2);
    }
}

bool RuleRow::Same(const GameRulePreset& preset, const RulesInForce& rules) const {
    if (kind == Kind::Number) {
        return FieldOf(numbers.front()).same(preset, rules) &&
               (!offFlag || RuleField::Named(offFlag).same(preset, rules));
    }
    // The preset's mode picks the number. Where the mode in force differs, the choice field
    // already makes the result false, so asking only one side is enough.
    const RuleNumber* number = NumberIn(ChoiceField().presetNumber(preset));
    return ChoiceField().same(preset, rules) && (!number || FieldOf(*number).same(preset, rules));
}

std::string RuleRow::Line(const RulesInForce& rules) const {
    // The row's own function comes before everything else, then a number's text, and a mode's term
    // is left for modes without a number.
    if (line) return line(rules);
    if (kind == Kind::Number) return numbers.front().text(FieldOf(numbers.front()).number(rules));
    const int mode = ChoiceField().number(rules);
    if (const RuleNumber* number = NumberIn(mode)) return number->text(FieldOf(*number).number(rules));
    return mode >= 0 && mode < std::ssize(modes) ? Translate(modes[mode].term) : "";
}

// The count is left out when respawns are off, and a mode outside the table gives an empty text.
std::string RespawnLine(RespawnMode mode, int count) {
    const auto& modes = RuleRow::Find(TabletRule::RespawnMode)->modes;
    const int index = static_cast<int>(mode);
    if (index < 0 || index >= std::ssize(modes)) return "";
    const char* term = modes[index].term;
    return mode == RespawnMode::Off ? Translate(term) : fmt::format("{} {}", count, Translate(term));
}

}  // namespace tarnwick
