/*
 * Checks the rules and modifiers behind a match: shipped tuning, clamping, the preset list, the
 * item filter, the summary text and the panel that announces unusual matches. The tests write to
 * shared singletons and read the effect back through getters, log counts or the panel's state.
 * Stored modifiers stay neutral until they are applied, usually by starting a game, and some also
 * depend on the phase or on a hub preview. The panel tests send game events and then let real time
 * run, so the order of events and waits matters.
 */
#include "content/cameras/ui_camera.h"
#include "content/screens/mods_display.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/frame/tuning_reader.h"
#include "game/hub/mods_display_controller.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_rules_screen.h"
#include "support/game_fixture.h"
#include "support/idle_session.h"
#include "support/sample_blocks.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

// Gives the tests short names for the four singletons they share.
struct RulesTest : GameTest {
    RoomRules& settings = RoomRules::Instance();
    RulePresets& presets = RulePresets::Instance();
    GameTuning& tuning = GameTuning::Instance();
    Modifiers& modifiers = Modifiers::Instance();

    // Copies the rules in force and changes the winning score in the copy. The score is written
    // straight to the field without clamping, which lets a test store a value out of range. The
    // returned pointer is the one handed to the list, so it can be used for comparing and
    // removing.
    GameRulePreset::Ptr AddPreset(int maxScore, bool apply) {
        auto preset = GameRulePreset::GetRulesetFromCurrentRules();
        preset->maxScore = maxScore;
        presets.AddRulePreset(preset, apply);
        return preset;
    }
};

TEST_F(RulesTest, TheShippedSettingsArePlayable) {
    EXPECT_EQ(settings.MaxScore(), 5 * settings.PointTypeValue(PointBlockType::Win));
    EXPECT_TRUE(settings.AnyWinnerPointsEnabled());
    EXPECT_EQ(Count(tuning.playerColors), tuning.maxPlayers);
    EXPECT_EQ(tuning.versionNumber, GameState::GetLocalizationVersionNumber());
    EXPECT_LT(tuning.blackholePull, 0);
    // The colour table has no entry for value 0, so animal n must be found at index n - 1. A table
    // that is too short throws from at().
    for (int animal = 1; animal < static_cast<int>(Animals::HostUse); ++animal) {
        EXPECT_EQ(tuning.characterColors.at(animal - 1).type, static_cast<Animals>(animal));
    }
    // Samples the middle of the curves, so one that is flat at zero there fails.
    for (const Curve* curve :
         {&tuning.blackholeRange, &tuning.teleporterTimeCurve, &tuning.boostEffectCurve,
          &tuning.boostEffectLeftRightCurve, &tuning.maxFollowSpeedBasedOnZoomModifier, &tuning.smoothManualCameraMove,
          &modifiers.jetpackVelocityModifier, &modifiers.jetPackDeathSpiralDecay, &modifiers.jetPackWinSpiralDecay}) {
        EXPECT_GT(curve->Evaluate(0.5f), 0);
    }
    for (const auto& preset : presets.premade) {
        // Applies the preset and compares it with the rules then in force. A value outside the
        // bounds would be clamped on the way in and no longer match.
        EXPECT_TRUE(presets.ToPreset(presets.GetRulesetIndex(*preset))->IsCurrentlyApplied(true, true, true, true))
            << preset->name << " lies outside the bounds";
        EXPECT_TRUE(LocalizationManager::HasTerm(preset->LocalizedName())) << preset->name;
        EXPECT_TRUE(LocalizationManager::HasTerm(preset->LocalizedDescription())) << preset->name;
    }
}

TEST_F(RulesTest, ASlipInATuningFileIsNamed) {
    // An error must give the path to the faulty entry: file name, key, and a list index counted
    // from 0. The cases are an unknown key, a wrong type, a bad colour, an unknown enum name, and
    // text that does not parse, where just the file name can be given.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"MaxPlayer": 4})", "Trial.MaxPlayer:"},
        {R"({"MaxPlayers": "four"})", "Trial.MaxPlayers:"},
        {R"({"neutralColor": "grey"})", "Trial.neutralColor:"},
        {R"({"characterColors": [{}, {"type": "YETI"}]})", "Trial.characterColors[1].type:"},
        {"{", "Trial:"},
    };
    for (const auto& [json, place] : cases) {
        const auto read = [text = json] {
            // Reads into a temporary GameTuning, so the bad values do not reach the shared one.
            TuningReader::ReadText("Trial", text, [](TuningReader& reader) { GameTuning().ReadTuning(reader); });
        };
        EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(HasSubstr(place)));
    }
}

TEST_F(RulesTest, LimitsAreClampedAndMissingPointTypesWarn) {
    settings.SetMaxScore(0);
    EXPECT_EQ(settings.MaxScore(), tuning.minMaxScore);
    // The preset carries 99999 unclamped; applying it brings the score down to the upper bound.
    AddPreset(99999, true);
    EXPECT_EQ(settings.MaxScore(), tuning.maxMaxScore);

    settings.SetPointTypeValue(PointBlockType::Suicide, 70);
    // A type that does not exist reads as the lowest point value. This call also produces the
    // second warning counted below, so it has to come first.
    EXPECT_EQ(settings.PointTypeValue(PointBlockType::Suicide), tuning.minPointValue);
    EXPECT_EQ(Logged("Cannot change value of point type: suicide. Type does not exist"), 1);
    EXPECT_EQ(Logged("Cannot get value of point type: suicide."), 1);
}

TEST_F(RulesTest, SteppingThroughPresetsWrapsAlsoFromModifiedRules) {
    const int last = Count(presets.rulePresetList) - 1;
    // The default preset is at index 0, so one step back wraps to the last entry and the next step
    // forward wraps to the default again.
    presets.ToPrevPreset();
    EXPECT_EQ(presets.rulesetInd, last);
    EXPECT_EQ(presets.ToNextPreset(), presets.defaultRuleset);
    EXPECT_THROW(presets.ToPreset(last + 1), std::out_of_range);
    // The failed jump must leave the current index as it was.
    EXPECT_EQ(presets.rulesetInd, 0);

    presets.OnRulesDirty();
    EXPECT_EQ(presets.NextPreset(), presets.defaultRuleset);
    EXPECT_EQ(presets.PrevPreset(), presets.rulePresetList[last - 1]);
}

TEST_F(RulesTest, RemovingAPresetKeepsTheCurrentRules) {
    const auto other = AddPreset(100, false);
    const auto current = AddPreset(400, true);
    // The removed preset was added before the current one, so the current one moves down a place
    // in the list and must still be found.
    presets.RemoveRulePreset(other);
    EXPECT_EQ(presets.GetCurrentRuleset(), current);

    presets.RemoveRulePreset(current);
    // Without its preset, the score of 400 stays in force as a modified ruleset that belongs to no
    // list entry.
    EXPECT_TRUE(presets.HasDirtyRuleset());
    EXPECT_EQ(settings.MaxScore(), 400);

    presets.RemoveRulePreset(presets.premade.back());
    presets.ApplyTemporaryRuleset(*presets.defaultRuleset, true, true, true, true);
    EXPECT_EQ(presets.rulePresetList, presets.premade);
    EXPECT_EQ(settings.MaxScore(), 400);
}

TEST_F(RulesTest, TheItemFilterFollowsRaritiesAndOverridesOnceThereIsABlockTable) {
    // With no block table the frequency is 0 and a message is logged. The later calls show that
    // this early failure does not stop the filter from being built once blocks exist.
    EXPECT_EQ(settings.GetBlockFrequency(0), 0);
    EXPECT_EQ(Logged("Could not build item filter"), 1);

    const Template rare = SampleBlock("Rare", Rarity::Rare);
    // Twin is Common but lists Rare, and it gets Rare's frequency of 2 instead of the 7 of a plain
    // Common block. NeverPick gives 0.
    UseBlocks({SampleBlock("Twin", Rarity::Common, {rare}), rare, SampleBlock("Common", Rarity::Common),
               SampleBlock("Never", Rarity::NeverPick)});
    const auto frequencies = [&] {
        return std::vector{settings.GetBlockFrequency(0), settings.GetBlockFrequency(1), settings.GetBlockFrequency(2),
                           settings.GetBlockFrequency(3)};
    };
    EXPECT_EQ(frequencies(), std::vector({2, 2, 7, 0}));
    // Three of the four frequencies are above 0, yet 2 blocks are available, so this is not a
    // plain count of nonzero entries.
    EXPECT_EQ(settings.AvailableBlocks(), 2);

    // Overrides even a NeverPick block. With just the third flag set, the preset comparison
    // notices the difference, and restoring the defaults drops the override.
    settings.SetBlockFrequency(3, 9);
    EXPECT_FALSE(presets.defaultRuleset->IsCurrentlyApplied(false, false, true, false));
    settings.SetAllDefaults();
    EXPECT_EQ(frequencies(), std::vector({2, 2, 7, 0}));
    EXPECT_TRUE(presets.defaultRuleset->IsCurrentlyApplied(false, false, true, false));
}

TEST_F(RulesTest, TheRulesSummaryListsWhatDiffersAndMattersInTheMode) {
    const auto line = [](const char* term, const std::string& value) {
        return Translate(term) + Translate("Modifiers/ColonSpace") + value;
    };
    EXPECT_EQ(RoomRules::GetRulesListString(), "");

    settings.gameLimitType = GameLimitType::TIME;
    // Minutes are rounded down in the summary: 119 seconds reads "1 minute".
    settings.SetMaxTime(119);
    settings.partyBoxMode = PartyBoxMode::AutoRandom;
    settings.creativePiecesPerRound = 3;
    const std::string general = line("RuleBook/Length Limit", "1 minute") + "\n";
    const std::string party = line("RuleBook/Presets/PartyBoxMode", Translate("RuleBook/Presets/AutoPick"));
    const std::string creative = line("RuleBook/PiecePerRound", "3");
    // Before a match, the lines for party and creative are both listed. Newlines stand between
    // lines, with none after the last.
    EXPECT_EQ(RoomRules::GetRulesListString(), general + party + "\n" + creative);

    PretendMatch(GamePhase::PLAY);
    // In a match the mode filters the summary: party drops the pieces per round, creative drops
    // the party box, and a challenge lists none of these changes.
    const std::pair<GameMode, std::string> cases[] = {
        {GameMode::PARTY, general + party}, {GameMode::CREATIVE, general + creative}, {GameMode::CHALLENGE, ""}};
    for (const auto& [mode, summary] : cases) {
        settings.gameMode = mode;
        EXPECT_EQ(RoomRules::GetRulesListString(), summary);
        // The flag and the text must agree, so a change that the mode ignores does not count as a
        // house rule.
        EXPECT_EQ(settings.HaveNonDefaultRules(), !summary.empty());
    }
}

TEST_F(RulesTest, ModifiersAreNeutralUntilApplied) {
    // Stores modes that differ from the usual ones; the getters below must still give neutral
    // values because no game has started.
    ModSource{.gravityMode = 1,
              .jumpSpeedMode = 2,
              .wallSlidesDisabled = true,
              .multiJumpMode = 3,
              .characterSizeMode = 5,
              .cameraFlipMode = 1}
        .WriteToModSettings(true);
    EXPECT_EQ(modifiers.Gravity(), 64.8f);
    EXPECT_EQ(modifiers.MaxAirJumps(), 0);
    EXPECT_EQ(modifiers.CharacterRelativeScale(), 1);
    EXPECT_EQ(modifiers.WallJumpHorizontalPush(), 1);
    EXPECT_FALSE(modifiers.WallSlidesDisabled() || modifiers.CameraFlippedOnX());
    EXPECT_EQ(modifiers.GetCurrentModifierListString(false), Translate("Modifiers/None"));

    settings.OnGameStart();
    // The largest 32-bit integer stands for unlimited air jumps.
    EXPECT_EQ(modifiers.MaxAirJumps(), 2147483647);
    EXPECT_EQ(modifiers.CharacterScaleAudioStateString(), "Huge");
    // The two 30s cancel out, leaving 1.7 * 64.8 / 19, or about 5.8. The comparison allows for
    // float rounding.
    EXPECT_FLOAT_EQ(modifiers.WallJumpHorizontalPush(), 1.7f * (30 / 19.0f) / (30 / 64.8f));
    EXPECT_TRUE(modifiers.WallSlidesDisabled() && modifiers.CameraFlippedOnSingleAxis());
    // Disabling wall slides must leave wall jumps alone.
    EXPECT_FALSE(modifiers.WallJumpsDisabled());
    EXPECT_THAT(modifiers.GetCurrentModifierListString(false), testing::StartsWith(Translate("Modifiers/Gravity")));
}

TEST_F(RulesTest, AModeFromAPeerCannotLeaveItsTable) {
    modifiers.modsApplied = true;
    // Modes index tables, so a number below the range must fall back to the first entry and one
    // above it to the last. Here -7 gives the neutral gravity, and 1 << 30 gives the last entry of
    // its tables.
    modifiers.gravityMode = -7;
    modifiers.characterSizeMode = modifiers.doomsdayLavaMode = modifiers.postDeathBehaviorMode =
        modifiers.rateOfFireMode = 1 << 30;
    EXPECT_EQ(modifiers.Gravity(), 64.8f);
    EXPECT_EQ(modifiers.CharacterScale(), 5);
    EXPECT_EQ(modifiers.DoomsdayLavaDelay(), 300);
    EXPECT_EQ(modifiers.PostDeathBehavior(), Modifiers::PostDeathBehaviors::Zombie);
    EXPECT_THAT(modifiers.GetCurrentModifierListString(false), HasSubstr(Translate("Modifiers/Zombie")));

    PretendMatch(GamePhase::PLAY);
    // The modes are still out of range here, so applying a change during play must clamp them as
    // well.
    EXPECT_NO_THROW(modifiers.OnModifiersDynamicChange());
}

TEST_F(RulesTest, GameSpeedCountsInAPreviewingHubAndDuringPlayOnly) {
    modifiers.modsApplied = true;
    modifiers.gameSpeedMode = 4;
    // Applied modifiers alone do not change the speed: it stays 1 outside a match and while
    // placing, and mode 4 gives 2 once play begins.
    EXPECT_EQ(modifiers.GameSpeed(), 1);
    PretendMatch(GamePhase::PLACE);
    EXPECT_EQ(modifiers.GameSpeed(), 1);
    PretendMatch(GamePhase::PLAY);
    EXPECT_EQ(modifiers.GameSpeed(), 2);

    PretendHub();
    presets.OnRulesDirty();
    for (const bool preview : {false, true}) {
        modifiers.modsPreview = preview;
        // The time scale is set by this call, so the preview flag has to be written before it.
        settings.OnTreehouseStart();
        EXPECT_EQ(Time::Scale(), preview ? 2 : 1);
    }

    ModSource{.frictionless = true}.WriteToModSettings(false);
    // Preview was on after the loop's last pass and must still be on after new modifiers are
    // written.
    EXPECT_TRUE(modifiers.modsPreview && modifiers.Frictionless());
}

TEST_F(RulesTest, ThePanelShowsUnusualMatchesForSixSecondsOfRealTime) {
    GameControl& match = PretendMatch(GamePhase::START);
    match.roundNumber = 1;
    auto& panel = AddModsDisplay(GameObject::Create("Camera"));
    settings.OnGameStart();
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::START));
    // A match with nothing unusual brings up no panel, even in its first round.
    EXPECT_FALSE(panel.modCanvas->IsEnabled());

    modifiers.jetpackMode = true;
    // With game time stopped, the panel can fade in and out only if it counts unscaled time.
    Time::SetScale(0);
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::START));
    // Together with the 0.9 seconds below, this brackets the six seconds: fully visible at 5.3,
    // gone by 6.2.
    RunSeconds(5.3);
    EXPECT_TRUE(panel.modCanvas->IsEnabled());
    EXPECT_EQ(panel.modCanvasGroup->alpha, 1);
    EXPECT_EQ(panel.modListText->text, Translate("Modifiers/JetPacksExclamation"));
    EXPECT_FALSE(panel.rulesHeaderText->ActiveSelf());
    RunSeconds(0.9);
    EXPECT_FALSE(panel.modCanvas->IsEnabled());

    // House rules alone list no modifiers under a heading of their own.
    modifiers.jetpackMode = false;
    settings.gameMode = GameMode::PARTY;
    settings.SetMaxScore(settings.MaxScore() + 100);
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::START));
    RunSeconds(0.6);
    EXPECT_TRUE(panel.rulesHeaderText->ActiveSelf());
    EXPECT_FALSE(panel.modsHeaderText->ActiveSelf());
    // Lets the card run out, so that the checks below start with the panel hidden.
    RunSeconds(6);

    // Later rounds begin without it, and in the tree house the rules pages tell of a change themselves.
    match.roundNumber = 2;
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::START));
    RunSeconds(0.1);
    EXPECT_FALSE(panel.modCanvas->IsEnabled()) << "a second round";
    PretendHub();
    GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::PointsToWin));
    RunSeconds(0.1);
    EXPECT_FALSE(panel.modCanvas->IsEnabled()) << "the tree house with no tablet open";
}

TEST_F(RulesTest, ThePanelOfAMatchsStartGivesWayToTheClosingBoxAndToEveryTablet) {
    GameControl& match = PretendMatch(GamePhase::START);
    match.roundNumber = 1;
    auto& panel = AddModsDisplay(GameObject::Create("Camera"));
    auto& book = Instantiate<InventoryBook>(Templates::Get("InventoryBook"), AddUiCamera().SceneObject());
    for (int player = 1; player <= 2; ++player) book.AddPlayer(player, player, nullptr, Animals::NONE);
    match.invBookInstance = book;
    settings.gameMode = GameMode::PARTY;
    settings.SetMaxScore(settings.MaxScore() + 100);
    // Stops game time, so the waits below measure the panel's own real-time clock.
    Time::SetScale(0);

    // The builders need the whole level once the box has closed, however long the card had still to stand.
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::START));
    RunSeconds(1);
    ASSERT_TRUE(panel.modCanvas->IsEnabled());
    GameEventManager::SendEvent(PartyBoxEvent(true));
    RunSeconds(0.1);
    EXPECT_TRUE(panel.modCanvas->IsEnabled()) << "while the box is open";
    GameEventManager::SendEvent(PartyBoxEvent(false));
    // About 1.7 of the card's six seconds have passed, so it is the closing box that hides it and
    // not its own timer.
    RunSeconds(0.6);
    EXPECT_FALSE(panel.modCanvas->IsEnabled()) << "over the level being built";

    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::START));
    RunSeconds(0.6);
    ASSERT_TRUE(panel.modCanvas->IsEnabled());
    GameEventManager::SendEvent(PauseEvent(true, 1));
    RunSeconds(0.5);
    // Makes sure the book has really turned to its tablet page; otherwise the next check would say
    // nothing about pausing.
    ASSERT_EQ(book.currentScreenpage, book.tabletPage);
    EXPECT_FALSE(panel.modCanvas->IsEnabled()) << "over the pause tablet's keys";

    // The rules page lists every value in its own left column, where the card would stand.
    const Ref<Tablet> tablet = book.ShownTablet().As<Tablet>();
    ASSERT_TRUE(tablet && tablet->rulesScreen);
    // A change of rules could bring the card up again, so the event is sent while the rules page
    // is open.
    tablet->GotoScreen(*tablet->rulesScreen);
    GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::PointsToWin));
    RunSeconds(0.6);
    EXPECT_FALSE(panel.modCanvas->IsEnabled()) << "over the rules";
    GameEventManager::SendEvent(PauseEvent(false, 1));
    // Less than four seconds have passed since the card was started, so this also shows that
    // closing the tablet does not bring back a card with time left.
    RunSeconds(2);
    EXPECT_FALSE(panel.modCanvas->IsEnabled());
}

}  // namespace
}  // namespace tarnwick
