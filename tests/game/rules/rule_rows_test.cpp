/*
 * Drives the tablet's rules sheet and its dialog against the live room rules and checks that they
 * agree with the table of rule rows. A value enters as an encoded peer message, through the
 * dialog's keys, or from a preset's XML, and is then read back from the room rules. Room rules and
 * presets are shared singletons, so the looping tests put the default preset back before a new
 * case. Two tests also gather the rules they touched, so a row added to the table without a case
 * makes them fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "engine/net/wire.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "game/core/game_xml.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_fields.h"
#include "game/rules/rule_presets.h"
#include "game/rules/rule_rows.h"
#include "game/tablet/rule_messages.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggle_button_group.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Kind = RuleRow::Kind;

// Keeps the tablet, its dialog and its rules sheet at hand. The tests call the handlers on these
// directly instead of simulating clicks.
class RuleRows : public GameTest {
protected:
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        // The dialog and the sheet are taken from the tablet after these frames have run. Reset
        // comes last because it calls into the sheet.
        RunFrames(2);
        modal = tablet->modalOverlay;
        rules = tablet->rulesScreen;
        Reset();
    }

    // Loading the preset changes the room rules; the sheet is then told by hand, so that both
    // start a case from the same values. Without this, a value from one loop pass would leak into
    // the next.
    void Reset() {
        presets.ToDefaultPreset();
        rules->OnPresetLoaded(presets.defaultRuleset.get(), false);
    }

    // Searches the sheet's lines for the row's rule. It throws when there is none, so callers get
    // a reference and need no null check.
    const TabletTextLabel& LineOf(const RuleRow& row) const {
        for (const auto& [rule, label] : rules->lines) {
            if (rule == row.rule) return *label;
        }
        throw std::runtime_error(std::string("the sheet has no line for ") + row.name);
    }

    /// The rows of the table that `covered` leaves out.
    static std::vector<std::string> Missing(const std::set<TabletRule>& covered) {
        std::vector<std::string> missing;
        // Walks the table and not the set, so the names come out in table order and a failed
        // expectation prints which rules lack a case.
        for (const RuleRow& row : RuleRow::All()) {
            if (!covered.contains(row.rule)) missing.push_back(row.name);
        }
        return missing;
    }

    RoomRules& roomRules = RoomRules::Instance();
    RulePresets& presets = RulePresets::Instance();
    Ref<Tablet> tablet;
    Ref<TabletModalOverlay> modal;
    Ref<TabletRulesScreen> rules;
};

TEST_F(RuleRows, TheSheetListsEveryRuleInTheTablesOrderUnderItsTitle) {
    std::vector<std::string> shown;
    for (const auto& [rule, label] : rules->lines) {
        // The sheet may hold lines for rules outside the table; those are passed over.
        if (!RuleRow::Find(rule)) continue;
        // The value label sits on a face object whose parent carries the rule's name, while the
        // title is a sibling label called "Name".
        GameObject& face = *label->SceneObject().Parent();
        shown.push_back(face.Parent()->Name() + ": " +
                        face.FindChild("Name")->GetComponent<TabletTextLabel>()->GetText());
    }
    // ElementsAre checks order and count as well as text, so a rule added to the table needs its
    // entry here at the right place.
    EXPECT_THAT(shown, testing::ElementsAre("PointsToWin: Winning score", "LengthLimit: Match length",
                                            "PlacementTimer: Time to build", "RunTimeLimit: Time to run",
                                            "DoublePartyBox: Second party box", "PiecesPerRound: Items each round",
                                            "RespawnMode: Respawning", "PartyBoxMode: Party box"));
}

// One message from a peer: the raw numbers sent, the numbers expected in force after clamping, and
// the text expected on the sheet. Set modified to false where the kept value equals the default
// preset's.
struct Arrival {
    TabletRule rule;
    RuleValue sent;
    RuleValue kept;
    const char* line;
    bool modified = true;
};

// A value from a peer goes through the wire's encoding, is clamped into force, and shows on the sheet, marked as
// changed unless it is the default preset's; no other rule moves.
TEST_F(RuleRows, EveryRuleArrivesClampedAndShowsOnTheSheet) {
    using enum TabletRule;
    // Mode and number are clamped separately: {9, -5} for the length limit becomes mode 2 with 1
    // round. A mode without a number stores 0 as its second value, so {0, 999} is kept as {0, 0}.
    // Scores are shown in units of 50, which makes 150 read "3".
    const Arrival arrivals[] = {
        {PointsToWin, {250}, {250}, "5", false},
        {PointsToWin, {150}, {150}, "3"},
        {PointsToWin, {1 << 30}, {2500}, "50"},
        {LengthLimit, {2, 12}, {2, 12}, "12 rounds", false},
        {LengthLimit, {1, 60}, {1, 60}, "1 minute"},
        {LengthLimit, {2, 1}, {2, 1}, "1 round"},
        {LengthLimit, {0, 999}, {0, 0}, "No limit"},
        {LengthLimit, {9, -5}, {2, 1}, "1 round"},
        {PlacementTimer, {0}, {0}, "Off"},
        {PlacementTimer, {45}, {45}, "45 s"},
        {PlacementTimer, {999}, {60}, "60 s"},
        {RunTimeLimit, {90}, {90}, "90 s"},
        {RunTimeLimit, {-4}, {0}, "Off", false},
        {DoublePartyBox, {2}, {2}, "Always"},
        {DoublePartyBox, {-1}, {0}, "Off"},
        {PiecesPerRound, {3}, {3}, "3"},
        {PiecesPerRound, {0}, {1}, "1", false},
        {RespawnMode, {2, 4}, {2, 4}, "4 respawns a round"},
        {RespawnMode, {3, 99}, {3, 20}, "20 respawns a match"},
        {RespawnMode, {1, 0}, {1, 1}, "1 lives a round"},
        {RespawnMode, {0, 7}, {0, 0}, "Off", false},
        {PartyBoxMode, {1}, {1}, "Off"},
        {PartyBoxMode, {7}, {2}, "Dealt at random"},
    };
    std::set<TabletRule> covered;
    for (const Arrival& arrival : arrivals) {
        const RuleRow& row = *RuleRow::Find(arrival.rule);
        SCOPED_TRACE(testing::Message() << row.name << " " << arrival.sent.value << ", " << arrival.sent.value2);
        covered.insert(arrival.rule);
        Reset();
        const Bytes wire = Encode(MsgGameRuleSet{arrival.rule, arrival.sent.value, arrival.sent.value2, false});
        rule_messages::ApplyRule(NetReader(wire).ReadLast<MsgGameRuleSet>());

        EXPECT_EQ(row.Get(roomRules), arrival.kept);
        // The message changes the room rules; the sheet's text and marks are read after this
        // refresh.
        rules->UpdateAllRuleButtons();
        const TabletTextLabel& line = LineOf(row);
        EXPECT_EQ(line.GetText(), arrival.line);
        using enum TabletTextLabel::LabelType;
        EXPECT_EQ(line.labelType, arrival.modified ? CustomSizeModified : CustomSize);
        // Rows are told apart by address, which relies on Find returning a pointer into the same
        // table that All walks. Because of the Reset above, the other rows must still match the
        // default preset.
        for (const RuleRow& other : RuleRow::All()) {
            if (&other != &row) EXPECT_TRUE(other.Same(*presets.defaultRuleset, roomRules)) << other.name;
        }
    }
    EXPECT_THAT(Missing(covered), testing::IsEmpty());
}

// The bounds are in stored units and the texts are what the dialog shows: a MaxTime of 3600
// seconds reads "60 minutes". The dialog's wording can differ from the sheet's, as for a PlaceTime
// of 0.
struct Limits {
    const char* field;
    int low, high;
    const char* lowText;
    const char* highText;
};

// Each number of each rule, in each mode that has it: minus stops at the bottom and plus at the top, the dialog
// shows them, and OK puts them into force.
TEST_F(RuleRows, PlusAndMinusStopAtEachNumbersLimitsAndOkKeepsThem) {
    const Limits limits[] = {
        {"MaxScore", 50, 2500, "1", "50"},
        {"MaxTime", 60, 3600, "1 minute", "60 minutes"},
        {"MaxRounds", 1, 100, "1 round", "100 rounds"},
        {"PlaceTime", 0, 60, "No limit", "60 s"},
        {"RunTimerLimit", 0, 300, "Off", "300 s"},
        {"CreativePiecesPerRound", 1, 5, "1", "5"},
        {"NumRespawns", 1, 20, "1 respawn", "20 respawns"},
    };
    // Limits are looked up by field because one rule can have several numbers: the length limit
    // uses MaxTime in one mode and MaxRounds in another. An unlisted field throws, so a new number
    // cannot slip through untested.
    const auto limitsOf = [&](const char* field) -> const Limits& {
        for (const Limits& each : limits) {
            if (std::string_view(each.field) == field) return each;
        }
        throw std::runtime_error(std::string("no limits for ") + field);
    };
    std::set<TabletRule> covered;
    for (const RuleRow& row : RuleRow::All()) {
        // A pure choice has no number to step, so it counts as covered here; the next test deals
        // with it.
        if (row.kind == Kind::Choice) covered.insert(row.rule);
        // A plain number has no modes and gets a single pass as mode 0.
        const int modes = row.kind == Kind::Number ? 1 : static_cast<int>(row.modes.size());
        for (int mode = 0; mode < modes; ++mode) {
            const RuleNumber* number = row.NumberIn(mode);
            if (!number) continue;
            covered.insert(row.rule);
            const Limits& expected = limitsOf(number->field);
            SCOPED_TRACE(testing::Message() << row.name << " in mode " << mode);
            for (const auto& [direction, bound, text] :
                 {std::tuple{-1, expected.low, expected.lowText}, std::tuple{1, expected.high, expected.highText}}) {
                Reset();
                const RuleValue before = row.Get(roomRules);
                rules->OpenModalOverlay(row.rule);
                // The mode is selected before stepping, since it decides which number plus and
                // minus act on.
                if (row.kind == Kind::ModeAndNumber) modal->ModeTogglesOf(row.rule)->SelectByValue(mode, true);
                EXPECT_TRUE(modal->plusMinusContainer->ActiveSelf());
                // The presses must outnumber the steps from the default to either bound, or the
                // loop would stop short of the limit. Rounds, for example, lie at most 99 apart.
                for (int press = 0; press < 200; ++press) direction > 0 ? modal->OnClickPlus() : modal->OnClickMinus();
                EXPECT_EQ(modal->plusMinusLabel->GetText(), text);
                modal->OnAccept();
                EXPECT_EQ(RuleField::Named(number->field).number(roomRules), bound);
                if (row.kind != Kind::Number) EXPECT_EQ(row.ChoiceField().number(roomRules), mode);
                // Accepting an unchanged value must not mark the rules as dirty. The run timer
                // shows this: its default is already 0, so the minus pass ends where it began.
                EXPECT_EQ(rules->rulesDirty, row.Get(roomRules) != before) << "only a change is one";
            }
        }
    }
    EXPECT_THAT(Missing(covered), testing::IsEmpty());
}

// A choice's keys are labelled with its choices and keep one at once; a mode without a number hides plus and minus.
TEST_F(RuleRows, ChoicesAreKeptAtOnceAndAModeWithoutANumberHasNoPlusOrMinus) {
    for (const RuleRow& row : RuleRow::All()) {
        SCOPED_TRACE(row.name);
        if (row.kind == Kind::Choice) {
            for (int choice = 0; choice < std::ssize(row.modes); ++choice) {
                Reset();
                rules->OpenModalOverlay(row.rule);
                EXPECT_FALSE(modal->okButtonContainer->ActiveSelf());
                // The index of a key is also the number stored for its choice, so the order of
                // modes in the row must match the stored values.
                const auto key = modal->choiceButtons[static_cast<std::size_t>(choice)];
                EXPECT_EQ(key->GetComponentInChildren<TabletTextLabel>()->GetText(), Translate(row.modes[choice].term));
                modal->OnSelectChoice(choice);
                EXPECT_FALSE(modal->Model()) << "the dialog closes";
                EXPECT_EQ(row.ChoiceField().number(roomRules), choice);
            }
        } else if (row.kind == Kind::ModeAndNumber) {
            Reset();
            rules->OpenModalOverlay(row.rule);
            EXPECT_TRUE(modal->okButtonContainer->ActiveSelf());
            // Relies on mode 0 being the one without a number in these rows, such as "No limit"
            // for the match length.
            modal->ModeTogglesOf(row.rule)->SelectByValue(0, true);
            EXPECT_FALSE(modal->plusMinusContainer->ActiveSelf());
            modal->OnAccept();
            EXPECT_EQ(row.ChoiceField().number(roomRules), 0);
        }
    }
}

// Each value that the rules keep comes back alone from a saved preset's file, and goes into force from it.
TEST_F(RuleRows, EveryFieldComesBackAloneFromAPresetsFile) {
    for (const RuleField& field : RuleField::All()) {
        SCOPED_TRACE(field.name);
        Reset();
        const int usual = field.number(roomRules);
        field.setNumber(roomRules, usual + 1);
        // If the default already sits at its upper bound, the setter clamps the increase away, so
        // the test steps down instead. Pieces per round simply goes from 1 to 2.
        if (field.number(roomRules) == usual) field.setNumber(roomRules, usual - 1);
        const int changed = field.number(roomRules);
        ASSERT_NE(changed, usual);

        const auto saved = GameRulePreset::GetRulesetFromCurrentRules();
        const auto read = GameRulePreset::FromXml(*GameXml::GetXmlDocFromString(saved->GetRulesetXmlString()));
        ASSERT_TRUE(read);
        for (const RuleField& other : RuleField::All()) {
            // Fields other than the changed one must hold the default preset's number, which
            // catches two fields that share or swap a place in the XML.
            const int expected = &other == &field ? changed : other.presetNumber(*presets.defaultRuleset);
            EXPECT_EQ(other.presetNumber(*read), expected) << other.name;
        }
        // Puts the defaults back first, so that the changed value can come from nowhere but the
        // preset that was read.
        Reset();
        roomRules.ReadGameRules(*read);
        EXPECT_EQ(field.number(roomRules), changed);
        EXPECT_TRUE(read->IsCurrentlyApplied(true, false, false, false));
    }
}

// A number that the mode in force does not use is no change: the summary, the marks and the default preset agree.
TEST_F(RuleRows, ANumberThatItsModeDoesNotUseIsNoChange) {
    roomRules.gameMode = GameMode::PARTY;
    // Respawning is off and the length is limited by rounds in the default preset, so neither the
    // 7 respawns nor the extra minute has any effect.
    roomRules.numRespawns = 7;
    roomRules.SetMaxTime(roomRules.MaxTime() + 60);
    EXPECT_TRUE(presets.defaultRuleset->IsCurrentlyApplied(true, false, false, false));
    EXPECT_EQ(RoomRules::GetRulesListString(), "");
    EXPECT_FALSE(roomRules.HaveNonDefaultRules());

    // Switching the mode makes the 7 stored above count, and the same three checks would now
    // report a difference.
    roomRules.respawnMode = RespawnMode::LivesPerRound;
    EXPECT_FALSE(presets.defaultRuleset->IsCurrentlyApplied(true, false, false, false));
    EXPECT_EQ(RoomRules::GetRulesListString(), "Respawning: 7 lives a round");
}

}  // namespace
}  // namespace tarnwick
