/*
 * Drives the tablet's rule dialog through its click handlers, and feeds rule messages in as if
 * they came from the network, then compares the outcome with the shared RoomRules, Modifiers,
 * RulePresets and GameTuning objects. A dialog test opens a rule, presses or chooses, and then
 * accepts or cancels; picking a choice closes the dialog by itself. Message tests bypass the
 * dialog and check what is clamped, refused or left as it was. The last tests cover the report
 * reason, which uses the same dialog, and the options screen, whose changes must reach both the
 * running game and what is stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/core/events/network_events.h"
#include "game/core/sound_settings.h"
#include "game/frame/game_tuning.h"
#include "game/frame/mod_source.h"
#include "game/frame/modifiers.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/modifier_pair_matrix.h"
#include "game/tablet/rule_messages.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_block_list.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_slider_button.h"
#include "game/tablet/tablet_stats_screen.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggle_button_group.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RuleEditor : public GameTest {
protected:
    // The tablet runs for two frames before its overlay and rules screen are taken from it. The
    // default preset is loaded last, so each test begins from known rules: preset index 0, a score
    // shown as 5 and a placement time of 30 s.
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        RunFrames(2);
        modal = tablet->modalOverlay;
        rules = tablet->rulesScreen;
        RulePresets::Instance().ToDefaultPreset();
    }

    std::string Shown() const { return modal->plusMinusLabel->GetText(); }
    // Just the sign of the direction counts, and 0 would press minus.
    void Press(int direction) { direction > 0 ? modal->OnClickPlus() : modal->OnClickMinus(); }

    Ref<Tablet> tablet;
    Ref<TabletModalOverlay> modal;
    Ref<TabletRulesScreen> rules;
};

// The two lists run in parallel: shown[i] is the text expected right after presses[i], so shown
// needs at least as many entries as presses.
struct StepCase {
    TabletRule rule;
    std::vector<int> presses;
    std::vector<std::string> shown;
};

TEST_F(RuleEditor, PlusAndMinusStepEachRuleAsItsRowSays) {
    // The meteors row counts from Off. Two presses of plus give 0 s and 15 s, two of minus lead
    // back to Off, and one more wraps round to the longest delay, 300 s.
    Modifiers::Instance().doomsdayMeteorsMode = 0;
    // The rows differ in what happens at their ends. The kick time starts at 30 s, climbs over 60,
    // 90 and 120 s to No limit, and the next plus wraps to 15 s. The run time limit grows in steps
    // of 15 s up to 60 s and of 30 s after that, and takes the same steps back down to Off.
    // Placement time moves by 5 s, with No limit below 5 s.
    const StepCase cases[] = {
        {TabletRule::PointsToWin, {1, -1, -1}, {"6", "5", "4"}},
        {TabletRule::RunTimeLimit,
         {1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1},
         {"15 s", "30 s", "45 s", "60 s", "90 s", "120 s", "90 s", "60 s", "45 s", "30 s", "15 s", "Off"}},
        {TabletRule::OnlineSettingsAFKKickTime,
         {1, 1, 1, 1, 1, 1, -1},
         {"60 s", "90 s", "120 s", "No limit", "15 s", "30 s", "15 s"}},
        {TabletRule::PlacementTimer,
         {1, -1, -1, -1, -1, -1, -1, -1},
         {"35 s", "30 s", "25 s", "20 s", "15 s", "10 s", "5 s", "No limit"}},
        {TabletRule::ModifierDoomsdayMeteors,
         {1, 1, -1, -1, -1},
         {"0 s delay", "15 s delay", "0 s delay", "Off", "300 s delay"}},
        {TabletRule::OptionQuality, {1, 1, 1}, {"Low", "Medium", "High"}},
    };
    for (const StepCase& step : cases) {
        SCOPED_TRACE(static_cast<int>(step.rule));
        // The kick time row is written for a start of 30 s, where the first plus shows 60 s, so
        // the value is set again before each rule is opened.
        GameTuning::Instance().afkAutoKickTime = 30;
        rules->OpenModalOverlay(step.rule);
        for (std::size_t index = 0; index < step.presses.size(); ++index) {
            Press(step.presses[index]);
            EXPECT_EQ(Shown(), step.shown[index]) << "after press " << index;
        }
        // The steps were just for show, so the dialog is cancelled rather than accepted before the
        // next rule opens.
        modal->OnCancel();
    }
}

TEST_F(RuleEditor, AcceptingAChangeAppliesItAndMarksTheRulesModifiedButAnUnchangedOneDoesNothing) {
    RulePresets& presets = RulePresets::Instance();
    // The checks below tell an index that stays 0 from one that turns to -1, which means nothing
    // unless it is 0 here.
    ASSERT_EQ(presets.rulesetInd, 0);

    // The current choice again is no change.
    rules->OpenModalOverlay(TabletRule::DoublePartyBox);
    modal->OnSelectChoice(1);
    // Choosing closes the dialog even when nothing changes, and a closed dialog has no model. The
    // preset index and the dirty flag are what tell the two cases apart.
    EXPECT_FALSE(modal->Model());
    EXPECT_EQ(presets.rulesetInd, 0);
    EXPECT_FALSE(rules->rulesDirty);

    rules->OpenModalOverlay(TabletRule::DoublePartyBox);
    modal->OnSelectChoice(2);
    EXPECT_EQ(RoomRules::Instance().doublePartyBox, DoublePartyBox::Always);
    EXPECT_TRUE(rules->rulesDirty);
    // An index of -1 says that the rules no longer belong to a preset, since one of them was
    // changed by hand.
    EXPECT_EQ(presets.rulesetInd, -1);

    // Plus and minus come back to the start, but the player did change something.
    rules->LoadPreset(0, true, true, true, true);
    // The choice made above left the screen dirty. Loading preset 0 has to clear that first, or
    // the check after the accept would pass by itself.
    ASSERT_FALSE(rules->rulesDirty);
    rules->OpenModalOverlay(TabletRule::PointsToWin);
    modal->OnClickPlus();
    modal->OnClickMinus();
    modal->OnAccept();
    // The flag follows the presses and not a comparison of values: the score goes from 5 to 6 and
    // back to 5, is stored as the same 250 as before, and still counts as a change.
    EXPECT_TRUE(rules->rulesDirty);
    EXPECT_EQ(RoomRules::Instance().MaxScore(), 250);
}

TEST_F(RuleEditor, TheDialogWritesEachKindOfRule) {
    RoomRules& settings = RoomRules::Instance();
    Modifiers& mods = Modifiers::Instance();
    const int time = settings.MaxTime();

    rules->OpenModalOverlay(TabletRule::PlacementTimer);
    // From 30 s, six presses bring the time to No limit and the seventh leaves it there. No limit
    // is stored as two values, the timer switched off and a time of 0.
    for (int i = 0; i < 7; ++i) modal->OnClickMinus();
    modal->OnAccept();
    EXPECT_FALSE(settings.usePlaceTimer);
    EXPECT_EQ(settings.placeTime, 0);

    // No limit hides plus and minus, and leaves the time as it was.
    rules->OpenModalOverlay(TabletRule::LengthLimit);
    modal->ModeTogglesOf(TabletRule::LengthLimit)->SelectByValue(0, true);
    EXPECT_FALSE(modal->plusMinusContainer->ActiveSelf());
    modal->OnAccept();
    EXPECT_EQ(settings.gameLimitType, GameLimitType::NONE);
    EXPECT_EQ(settings.MaxTime(), time);

    rules->OpenModalOverlay(TabletRule::RespawnMode);
    // Value 2 is the mode with a number of respawns per round, so unlike No limit above it brings
    // plus and minus into view. One plus then makes the number 4.
    modal->ModeTogglesOf(TabletRule::RespawnMode)->SelectByValue(2, true);
    EXPECT_TRUE(modal->plusMinusContainer->ActiveSelf());
    modal->OnClickPlus();
    modal->OnAccept();
    EXPECT_EQ(settings.respawnMode, RespawnMode::RespawnsPerRound);
    EXPECT_EQ(settings.numRespawns, 4);

    // Wall jumps are offered as allowed, and stored as disabled.
    rules->OpenModalOverlay(TabletRule::ModifierWallJumpsDisabled);
    modal->OnSelectChoice(1);
    EXPECT_TRUE(mods.wallJumpsDisabled);
    rules->OpenModalOverlay(TabletRule::ModifierGravity);
    // Gravity is stored as the index of the choice, without the reversal that wall jumps need.
    modal->OnSelectChoice(1);
    EXPECT_EQ(mods.gravityMode, 1);
    // The labels on the modifier page are refreshed here by hand, before their texts and styles
    // are read below.
    rules->UpdateAllModifierButtons();
    // Finds the value label of a modifier's row by its path below the rules screen. The result is
    // used without a check, so renaming an object on that path in the template calls for the same
    // change here.
    const auto line = [&](const char* name) {
        return rules->SceneObject().FindChild(std::string("Pages/Subdialogs/ModifierPage/List/Contents/") + name +
                                              "/Edit/Value");
    };
    EXPECT_EQ(line("GravityMode")->GetComponent<TabletTextLabel>()->GetText(), "Low");
    EXPECT_EQ(line("GravityMode")->GetComponent<TabletTextLabel>()->labelType,
              TabletTextLabel::LabelType::CustomSizeModified);
    // Jump speed was not touched, so its label keeps the ordinary style while the gravity label
    // carries the modified one. This shows that the style is chosen row by row.
    EXPECT_EQ(line("JumpSpeedMode")->GetComponent<TabletTextLabel>()->labelType,
              TabletTextLabel::LabelType::CustomSize);
}

TEST_F(RuleEditor, BackClosesTheDialogThenLeavesTheModifierPageThenTheScreen) {
    tablet->OnShowTablet();
    RunSeconds(1.5);
    tablet->GotoModifiers();
    RunSeconds(1);
    rules->OpenModalOverlay(TabletRule::ModifierGravity);
    RunSeconds(1);
    // Back returns true as long as it finds something to leave: first the dialog, then the
    // modifier page, then the screen itself. With the empty screen reached, the fourth press has
    // nothing left to do and returns false.
    EXPECT_TRUE(tablet->OnPressBack(nullptr));
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_TRUE(tablet->OnPressBack(nullptr));
    RunSeconds(1);
    EXPECT_TRUE(tablet->OnPressBack(nullptr));
    EXPECT_EQ(tablet->currentScreen, tablet->emptyScreen);
    EXPECT_FALSE(tablet->OnPressBack(nullptr));
}

struct KeysCase {
    TabletRule rule;
    const char* title;
};

// A setting that the dialog offers as a key for each choice styles the one in force, keeps another at once, and
// styles that one when it opens again.
TEST_F(RuleEditor, EachSettingOfferedAsKeysKeepsAnotherChoiceAndShowsItNextTime) {
    using enum TabletRule;
    const KeysCase cases[] = {
        {GameMode, "Game mode"},
        {OptionVsync, "Vertical sync"},
        {OptionShowVersion, "Show version"},
        {OptionBackgroundAudio, "Sound in the background"},
        {OnlineSettingsCameraFollows, "Camera follows"},
        {OnlineSettingsNameDisplay, "Show names"},
        {OnlineSettingsEmotes, "Chat and emotes"},
        {CrossPlatformToggle, "Play with other platforms"},
        {DoublePartyBox, "Second party box"},
        {PartyBoxMode, "Party box"},
    };
    // Collects the indexes of the keys drawn in the style of the chosen one. Inactive keys are
    // skipped, because the dialog has a single list of keys for rules with different numbers of
    // choices.
    const auto styled = [&] {
        std::vector<int> chosen;
        for (int index = 0; index < std::ssize(modal->choiceButtons); ++index) {
            const TabletButton& key = *modal->choiceButtons[static_cast<std::size_t>(index)];
            if (key.SceneObject().ActiveSelf() && key.buttonType == TabletButton::ButtonType::Simple) {
                chosen.push_back(index);
            }
        }
        return chosen;
    };
    for (const KeysCase& each : cases) {
        SCOPED_TRACE(each.title);
        rules->OpenModalOverlay(each.rule);
        EXPECT_EQ(modal->titleText->GetText(), each.title);
        const std::vector<int> before = styled();
        // Exactly one key must be styled before going on, since front() on an empty vector is
        // undefined.
        ASSERT_EQ(before.size(), 1u);
        // Picks an index that differs from the current one and exists for a rule with just two
        // choices: 0 becomes 1, and anything else becomes 0.
        const int other = before.front() == 0 ? 1 : 0;
        modal->OnSelectChoice(other);
        EXPECT_FALSE(modal->Model()) << "the dialog closes";
        rules->OpenModalOverlay(each.rule);
        EXPECT_THAT(styled(), ElementsAre(other));
        // The dialog was opened again merely to look at it, so it is closed without choosing.
        modal->OnCancel();
    }

    // Who may join has no value of its own yet.
    rules->OpenModalOverlay(LobbyOptionsPrivacy);
    EXPECT_EQ(modal->titleText->GetText(), "Who can join");
    EXPECT_THAT(styled(), testing::IsEmpty());
    modal->OnSelectChoice(1);
    EXPECT_FALSE(modal->Model());
}

// Pairs a message with the condition that must hold right after it is applied. The conditions read
// the shared rules at the moment they are called, not when the table is built.
struct ArrivalCase {
    const char* what;
    MsgGameRuleSet message;
    std::function<bool()> holds;
};

TEST_F(RuleEditor, RulesFromPeersAreClampedAndKeepWhatTheyDoNotName) {
    RoomRules& rules = RoomRules::Instance();
    Modifiers& mods = Modifiers::Instance();
    // Taken before any message is applied, so that the cases which must leave the time and the
    // respawns alone have something to compare with.
    const int time = rules.MaxTime();
    const int respawns = rules.numRespawns;
    using P = PointBlockType;
    // Numbers outside a range go to its nearest end: gravity 99 becomes 2 and character size -7
    // becomes 0. For a point type the second field names the type and the third is 0 for off, 1
    // for on and 2 for always awarded. The cases build on each other, so their order matters:
    // switching the trap off comes after always awarding it and must clear both states, and the
    // unknown limit 12 has to turn NONE from the case before into ROUNDS.
    const ArrivalCase cases[] = {
        {"a mode beyond its table", {TabletRule::ModifierGravity, 99}, [&] { return mods.gravityMode == 2; }},
        {"a negative mode", {TabletRule::ModifierCharacterSize, -7}, [&] { return mods.characterSizeMode == 0; }},
        {"a stored flag", {TabletRule::ModifierWallJumpsDisabled, 0, 0, true}, [&] { return mods.wallJumpsDisabled; }},
        {"a point type on",
         {TabletRule::PointEnabled, static_cast<int>(P::Trap), 1},
         [&] { return rules.PointTypeEnabled(P::Trap) && !rules.AlwaysAwardPointType(P::Trap); }},
        {"a point type always awarded",
         {TabletRule::PointEnabled, static_cast<int>(P::Trap), 2},
         [&] { return rules.PointTypeEnabled(P::Trap) && rules.AlwaysAwardPointType(P::Trap); }},
        {"a point type off",
         {TabletRule::PointEnabled, static_cast<int>(P::Trap), 0},
         [&] { return !rules.PointTypeEnabled(P::Trap) && !rules.AlwaysAwardPointType(P::Trap); }},
        {"a point type that does not exist", {TabletRule::PointEnabled, 40, 1}, [] { return true; }},
        {"no length limit",
         {TabletRule::LengthLimit, 0, 999},
         [&] { return rules.gameLimitType == GameLimitType::NONE && rules.MaxTime() == time; }},
        {"an unknown limit",
         {TabletRule::LengthLimit, 12, 5},
         [&] { return rules.gameLimitType == GameLimitType::ROUNDS; }},
        {"respawning off",
         {TabletRule::RespawnMode, 0, 17},
         [&] { return rules.respawnMode == RespawnMode::Off && rules.numRespawns == respawns; }},
        {"a huge score",
         {TabletRule::PointsToWin, 1 << 30},
         [&] { return rules.MaxScore() == GameTuning::Instance().maxMaxScore; }},
        {"a party box mode beyond the list",
         {TabletRule::PartyBoxMode, 5},
         [&] { return rules.partyBoxMode == PartyBoxMode::AutoRandom; }},
    };
    for (const ArrivalCase& arrival : cases) {
        rule_messages::ApplyRule(arrival.message);
        EXPECT_TRUE(arrival.holds()) << arrival.what;
    }
}

TEST_F(RuleEditor, ARandomSetChangesDifferentModifiersAndNeverTheUndrawnOnes) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        // The three counts draw from one seeded sequence, so what is drawn for 10 depends on the
        // draws for 3 and 5 before it. To repeat a failing seed, run the counts in this order.
        for (const int count : {3, 5, 10}) {
            ModSource mods;
            ModifierPairMatrix::RandomizeModifiers(mods, count);
            const ModSource none;
            // Counts the modifiers that left their usual value. A sum equal to the count asked for
            // means that none was drawn twice and none was drawn without effect. A modifier newly
            // added to the draw needs a term here, or the sum falls short.
            const int changed =
                (mods.gravityMode != none.gravityMode) + (mods.jumpSpeedMode != none.jumpSpeedMode) +
                (mods.sprintSpeedMode != none.sprintSpeedMode) + mods.wallJumpsDisabled + (mods.gameSpeedMode != 0) +
                mods.danceInvincibility + (mods.platformSpeedMode != 0) + (mods.rateOfFireMode != 0) +
                (mods.multiJumpMode != 0) + (mods.projectileExplosionMode != 0) + (mods.characterSizeMode != 0) +
                mods.jetpackMode + (mods.postDeathBehaviorMode != 0) + (mods.cameraFlipMode != 0) +
                (mods.doomsdayMeteorsMode != 0) + (mods.doomsdayLavaMode != 0) + mods.playerPlayerCollisions +
                (mods.projectileSpeedMode != 0) + (mods.invisibilityMode != 0) + mods.frictionless;
            EXPECT_EQ(changed, count) << "seed " << seed;
            EXPECT_FALSE(mods.wallSlidesDisabled || mods.mirrorControls || mods.previewModsInTreehouse ||
                         mods.forceLobbyModifiers);
            // The largest explosion is never drawn.
            EXPECT_LT(mods.projectileExplosionMode, 4);
        }
    }
    EXPECT_FLOAT_EQ(ModifierPairMatrix::GetValue(TabletRule::ModifierGravity, TabletRule::ModifierJumpSpeed, false),
                    0.7146f);
    EXPECT_EQ(ModifierPairMatrix::GetValue(27, 0, true), 0);
    float sum = 0;
    // Column 0 is left out of the sum. The other columns of row 0 add up to 1, with a small
    // tolerance for rounding in the float additions.
    for (int column = 1; column < ModifierPairMatrix::kColumns; ++column)
        sum += ModifierPairMatrix::GetValue(0, column, true);
    EXPECT_NEAR(sum, 1, 1e-4);
}

TEST_F(RuleEditor, BlockStepsFromPeersAreClampedAndAnUnknownBlockIsRefused) {
    RulePresets& presets = RulePresets::Instance();
    TabletBlockList& list = *rules->tabletBlockList;
    // The first block is used throughout, and front() needs a list that is not empty.
    ASSERT_FALSE(list.tabletBlocks.empty());
    const TabletBlock& first = *list.tabletBlocks.front();
    const int count = static_cast<int>(presets.defaultRuleset->blocks.size());
    // Wraps a message under its own id in a received event and hands it straight to the block
    // list, so no connection is needed.
    const auto arrive = [&](auto message) {
        list.PassRuleEvent(NetworkMessageReceivedEvent(NetMessage{decltype(message)::kId}, message));
    };

    // The highest step is 9, so 99 ends there, both on the tablet's block and in the room's rules.
    arrive(MsgSetBlockFrequency{first.blockIndex, 99});
    EXPECT_EQ(first.currentProbStep, 9);
    EXPECT_EQ(RoomRules::Instance().GetBlockFrequency(first.blockIndex), 9);
    // An index of count + 5 lies past the last block. The next message names every block with -4,
    // which is clamped to 0, and with each block at 0 none is available.
    arrive(MsgSetBlockFrequency{count + 5, 3});
    arrive(MsgSendAllBlockFrequencies{std::vector<int>(static_cast<std::size_t>(count), -4)});
    EXPECT_EQ(RoomRules::Instance().AvailableBlocks(), 0);
    EXPECT_EQ(first.currentProbStep, 0);

    // Back on the item page with nothing left to offer stays there.
    tablet->GotoScreen(*rules);
    rules->EnterSubdialog(rules->blockSettingsSubdialog);
    RunSeconds(1);
    EXPECT_TRUE(rules->OnPressBack(nullptr));
    // The press counts as handled although the page does not change, which differs from the false
    // that Back gives on the empty screen.
    EXPECT_EQ(rules->subdialogController->currentSubdialog, rules->blockSettingsSubdialog);

    // Here -1 is not clamped like the -4 above: it returns the blocks to their initial steps,
    // after which the default ruleset counts as applied again.
    arrive(MsgSetAllBlockFrequencies{-1});
    EXPECT_EQ(first.currentProbStep, first.initialStepValue);
    EXPECT_TRUE(presets.defaultRuleset->IsCurrentlyApplied(false, false, true, false));
}

// The dedicated host has no tablet, and keeps the room's rules by hearing the same messages.
TEST_F(RuleEditor, WithoutATabletStepsAreKeptClampedAndTheOwnersOwnRulesAreNotAppliedTwice) {
    RoomRules& settings = RoomRules::Instance();
    // The tablet merely lends a valid block index. The messages below go to the free function Hear
    // and not through the tablet's list.
    const int block = rules->tabletBlockList->tabletBlocks.front()->blockIndex;
    const int count = static_cast<int>(RulePresets::Instance().defaultRuleset->blocks.size());
    const auto hear = [](auto message) {
        rule_messages::Hear(NetworkMessageReceivedEvent(NetMessage{decltype(message)::kId}, message));
    };
    hear(MsgSetBlockFrequency{block, 99});
    EXPECT_EQ(settings.GetBlockFrequency(block), 9);
    hear(MsgSetBlockFrequency{count + 5, 3});
    // Unlike -1, which restores the initial steps in the test above, -7 is treated as a step that
    // is too low and becomes 0 for every block.
    hear(MsgSetAllBlockFrequencies{-7});
    EXPECT_EQ(settings.AvailableBlocks(), 0);

    // With no room, this machine is the one whose rules they are.
    const int score = settings.MaxScore();
    hear(MsgGameRuleSet{TabletRule::PointsToWin, score + 10});
    EXPECT_EQ(settings.MaxScore(), score);
    // The kick time is taken even without a room, while the score above is ignored. It goes into a
    // field for the current lobby, apart from the afkAutoKickTime that the dialog steps through.
    hear(MsgGameRuleSet{TabletRule::OnlineSettingsAFKKickTime, 42});
    EXPECT_EQ(GameTuning::Instance().currentLobbyAfkAutoKickTime, 42);
}

TEST_F(RuleEditor, TheReportReasonStartsFromTheOneChosenBefore) {
    // The tablet has not been shown in this test, so the search has to include inactive objects.
    TabletOnlinePlayersScreen& players =
        *tablet->GetComponentInChildren<TabletOnlinePlayersScreen>(Search::IncludeInactive);
    using Reason = UserReports::ReportReason;
    // The report is optional and must be created before its reason can be set or read.
    players.reportInformation.emplace();
    players.reportInformation->reportReason = Reason::Cheating;
    players.OpenModalOverlay(TabletRule::PlayerReportReason);
    modal->OnSelectChoice(0);
    EXPECT_EQ(players.reportInformation->reportReason, Reason::OffensiveMessage);
    players.OpenModalOverlay(TabletRule::PlayerReportReason);
    // Choice 0 is now the reason the dialog starts from, so picking it again is no change and must
    // leave the reason as it is.
    modal->OnSelectChoice(0);
    EXPECT_EQ(players.reportInformation->reportReason, Reason::OffensiveMessage);
}

TEST_F(RuleEditor, OptionsTakeEffectAtOnceAndAreKept) {
    auto options = tablet->GetComponentInChildren<TabletOptionsScreen>(Search::IncludeInactive);
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    // One move of the slider has to arrive in two places, the save data and the sound settings in
    // use.
    options->musicSlider->SetValue(0.25f, true);
    EXPECT_FLOAT_EQ(save.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(SoundSettings::Instance().music, 0.25f);

    // Lists each language button with its style, in the order of the screen. The objects bear the
    // same names that OnClickLanguage takes.
    const auto buttonTypes = [&] {
        std::vector<std::pair<std::string, TabletButton::ButtonType>> types;
        for (const auto& button : options->languageButtons)
            types.emplace_back(button->SceneObject().Name(), button->buttonType);
        return types;
    };
    const std::string chinese(LocalizationManager::kSimplifiedChinese);
    tablet->GotoScreen(*options);
    RunSeconds(1);
    using enum TabletButton::ButtonType;
    EXPECT_THAT(buttonTypes(), ElementsAre(Pair("English", Simple), Pair(chinese, Transparent)));
    options->OnClickLanguage(chinese);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), chinese);
    EXPECT_EQ(save.language, chinese);
    // While the texts settle in the new language, the buttons take no press.
    EXPECT_TRUE(options->languageButtons[0]->disabled);
    // This press falls in the time when the buttons are disabled, so it is dropped and Chinese
    // stays. The same press after six frames works.
    options->OnClickLanguage("English");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), chinese);
    RunFrames(6);
    EXPECT_FALSE(options->languageButtons[0]->disabled);
    EXPECT_THAT(buttonTypes(), ElementsAre(Pair("English", Transparent), Pair(chinese, Simple)));
    options->OnClickLanguage("English");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");

    options->SetWindowed(false);
    options->SetQuality(2);
    // The fallback of 1 differs from the expected 0, so a key that was never written would fail
    // the check.
    EXPECT_EQ(StoredSettings::GetInt(TabletOptionsScreen::kWindowedKey, 1), 0);
    EXPECT_EQ(StoredSettings::GetInt(TabletOptionsScreen::kQualityKey), 2);
}

}  // namespace
}  // namespace tarnwick
