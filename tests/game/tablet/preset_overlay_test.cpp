/*
 * Plays through the dialog that saves, loads, overwrites, deletes and resets rule presets, from
 * the rules screen's buttons to the files in the data folder. The overlay moves between a paged
 * list, a prompt and a name entry, and the helpers walk through these in the order a player would.
 * Results are checked in the rows shown, in the RulePresets list, in RoomRules, which holds the
 * rules in force, and on disk. Half a second passes after most steps so that the dialog has
 * finished changing before the next press.
 */
#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/storage/file.h"
#include "engine/ui/input_field.h"
#include "game/core/worker_thread_manager.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_preset_entry.h"
#include "game/tablet/tablet_preset_select_overlay.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggles.h"
#include "support/engine_input_fixture.h"
#include "support/engine_sdl_events.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Overlay = TabletPresetSelectOverlay;

class PresetOverlay : public WithInput<GameTest> {
protected:
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        RunFrames(2);
        rules = tablet->rulesScreen;
        overlay = tablet->presetOverlay;
        // The row lists and page counts below assume that nothing but the premade sets is there at
        // the start.
        presets.ResetToPremadeRulesets();
    }

    // Row objects that are not needed on the current page stay in the list but are inactive, so
    // they are skipped. A trailing " x" marks a row that can be deleted.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> names;
        for (const auto& row : overlay->presetEntries) {
            if (!row->SceneObject().ActiveSelf()) continue;
            const bool deletable = row->deleteButton->SceneObject().ActiveSelf();
            names.push_back(row->nameLabel->GetText() + (deletable ? " x" : ""));
        }
        return names;
    }

    /// Saves the rules in force as a new preset through the dialog.
    void SaveNew(const std::string& name, const std::string& description = "") {
        rules->OnClickSaveRuleset();
        RunSeconds(0.5);
        // -1 stands for the row that makes a new preset, not for a place in the preset list.
        overlay->OnSelectPreset(-1);
        RunSeconds(0.5);
        overlay->rulesetNameInput->SetValue(name, false);
        overlay->rulesetDescriptionInput->SetValue(description, false);
        overlay->OnClickNameEntryConfirm();
        RunSeconds(0.5);
    }

    /// Opens the saved preset of that name for overwriting, and confirms.
    void StartOverwrite(const std::string& name) {
        rules->OnClickSaveRuleset();
        RunSeconds(0.5);
        // The overlay takes an index into the preset list, not a row on the page. The preset must
        // already be saved, since the result of Saved is used without a check.
        overlay->OnSelectPreset(presets.GetRulesetIndex(*Saved(name)));
        RunSeconds(0.5);
        EXPECT_EQ(overlay->CurrentPrompt(), Overlay::PromptMode::AreYouSureOverwrite);
        overlay->OnClickPromptConfirm();
        RunSeconds(0.5);
        // The name entry opens with the old name filled in. The helper stops here, so the caller
        // can still edit the fields and has to confirm.
        EXPECT_EQ(overlay->rulesetNameInput->Value(), name);
    }

    // Returns null when no saved preset has exactly this name. Premade sets are passed over even
    // if the name matches.
    GameRulePreset::Ptr Saved(const std::string& name) const {
        for (const auto& preset : presets.rulePresetList) {
            if (!preset->isPremade && preset->name == name) return preset;
        }
        return nullptr;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& path : File::List(dataFolder / "rules")) names.push_back(fs::path(path).filename());
        // Sorted, so that comparisons do not depend on the order in which the folder is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Bound when the fixture is constructed, before SetUp boots the scene, so RulePresets has to
    // stay the same object throughout.
    RulePresets& presets = RulePresets::Instance();
    Ref<Tablet> tablet;
    Ref<TabletRulesScreen> rules;
    Ref<Overlay> overlay;
};

TEST_F(PresetOverlay, OpenListsPremadeFirstAndSaveOnlyTheSavedOnesAfterANewRow) {
    ASSERT_EQ(overlay->EntriesPerPage(), 5);
    // Saved in reverse order, so that Apple before Zebra below shows the rows are sorted by name.
    SaveNew("Zebra");
    SaveNew("Apple");
    EXPECT_FALSE(overlay->IsOpen());

    rules->OnClickLoadRuleset();
    RunSeconds(0.5);
    EXPECT_EQ(overlay->CurrentMode(), Overlay::Mode::Open);
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"Standard", "Featherweight", "Long evening", "Quick match", "Second chances"}));
    // Five premade and two saved sets make seven rows, which at five a page need two pages. The
    // save list has one new row and two saved ones, so it fits on one.
    EXPECT_EQ(overlay->NumPages(), 2);
    EXPECT_TRUE(overlay->pageLabel->SceneObject().ActiveSelf());
    EXPECT_EQ(overlay->pageLabel->GetText(), "1/2");
    EXPECT_TRUE(overlay->prevPageButton->disabled);
    overlay->OnClickNextPage();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Apple x", "Zebra x"}));
    overlay->OnPressBack(nullptr);
    RunSeconds(0.5);
    EXPECT_FALSE(overlay->IsOpen());

    rules->OnClickSaveRuleset();
    RunSeconds(0.5);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"A new set of rules", "Apple x", "Zebra x"}));
    EXPECT_FALSE(overlay->pageLabel->SceneObject().ActiveSelf()) << "one page shows no page keys";
}

TEST_F(PresetOverlay, LoadingAsksFirstWhenTheRulesWereChangedAndTakesOnlyTheTickedParts) {
    // Marks the rules as changed without altering a value: the mark alone is enough to bring up
    // the question.
    rules->MarkRulesDirty(false);
    rules->OnClickLoadRuleset();
    RunSeconds(0.5);
    EXPECT_EQ(overlay->CurrentPrompt(), Overlay::PromptMode::AreYouSureOpen);
    overlay->OnClickPromptConfirm();
    RunSeconds(0.5);

    // The list holds the preset's own name, "QuickMatch", where the row shows "Quick match". The
    // search has no end check, so the preset has to exist.
    int quick = 0;
    while (presets.rulePresetList[static_cast<std::size_t>(quick)]->name != "QuickMatch") ++quick;
    overlay->OnSelectPreset(quick);
    RunSeconds(0.5);
    const auto boxes = {overlay->selectElementsRulesCheckbox, overlay->selectElementsPointsCheckbox,
                        overlay->selectElementsBlocksCheckbox, overlay->selectElementsModifiersCheckbox};
    for (const auto& box : boxes) box->SetValue(false, true);
    EXPECT_TRUE(overlay->selectElementsConfirmDisableGroup->disabled);
    // Called past the disabled button, so the handler itself has to refuse an empty selection.
    overlay->OnClickSelectElementConfirm();
    EXPECT_TRUE(overlay->IsOpen()) << "nothing ticked loads nothing";
    overlay->selectElementsRulesCheckbox->SetValue(true, true);
    EXPECT_FALSE(overlay->selectElementsConfirmDisableGroup->disabled);
    overlay->OnClickSelectElementConfirm();
    RunSeconds(0.5);
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_EQ(RoomRules::Instance().MaxScore(), presets.rulePresetList[static_cast<std::size_t>(quick)]->maxScore);
    EXPECT_TRUE(presets.HasDirtyRuleset()) << "a part of a preset leaves the rules as one's own";
    EXPECT_TRUE(rules->rulesDirty);
}

TEST_F(PresetOverlay, OverwritingKeepsTheOldPresetUntilTheNewFileIsWritten) {
    SaveNew("Mine", "first");
    const int before = RoomRules::Instance().MaxScore();

    // Under the same name the file is replaced, and no numbered copy appears.
    RoomRules::Instance().SetMaxScore(before + 50);
    StartOverwrite("Mine");
    overlay->OnClickNameEntryConfirm();
    RunSeconds(0.5);
    EXPECT_EQ(Files(), std::vector<std::string>{"Mine.ruleset"});
    ASSERT_TRUE(Saved("Mine"));
    EXPECT_EQ(Saved("Mine")->maxScore, before + 50);
    // The current ruleset has to be the new preset object, not the one that was replaced.
    EXPECT_EQ(presets.GetCurrentRuleset(), Saved("Mine"));

    // A write that fails keeps the old preset, its file and the dialog.
    const Bytes written = File::ReadBytes(dataFolder / "rules/Mine.ruleset");
    RoomRules::Instance().SetMaxScore(before + 100);
    StartOverwrite("Mine");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // the write simply fails with an error that the saving code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Tries the failure both for replacing the file in place and for moving to a new name, where
    // the old file must not be removed before the new one exists.
    for (const char* name : {"Mine", "Other"}) {
        SCOPED_TRACE(name);
        overlay->rulesetNameInput->SetValue(name, false);
        // Only the soft limit is lowered, to 60 bytes. The hard limit stays, because an ordinary
        // process could not raise it again.
        const rlimit tiny{60, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        overlay->OnClickNameEntryConfirm();
        // Put back straight after the click, before other files are written. The save has to
        // happen within the click for the limit to reach it.
        setrlimit(RLIMIT_FSIZE, &usual);
        RunSeconds(0.5);
        EXPECT_EQ(Files(), std::vector<std::string>{"Mine.ruleset"});
        EXPECT_EQ(File::ReadBytes(dataFolder / "rules/Mine.ruleset"), written);
        ASSERT_TRUE(Saved("Mine"));
        EXPECT_EQ(Saved("Mine")->maxScore, before + 50);
        // The dialog staying open is also what lets the next round, and the save after the loop,
        // go on without opening it again.
        EXPECT_TRUE(overlay->IsOpen());
    }

    // A new name moves the preset there.
    overlay->rulesetNameInput->SetValue("Other", false);
    overlay->OnClickNameEntryConfirm();
    RunSeconds(0.5);
    EXPECT_EQ(Files(), std::vector<std::string>{"Other.ruleset"});
    EXPECT_FALSE(Saved("Mine"));
    ASSERT_TRUE(Saved("Other"));
    EXPECT_EQ(Saved("Other")->maxScore, before + 100);
    // The description was not typed again, so it was carried over from the preset being
    // overwritten.
    EXPECT_EQ(Saved("Other")->description, "first");
}

TEST_F(PresetOverlay, ATooLongNameIsRefusedAndTabMovesToTheDescription) {
    rules->OnClickSaveRuleset();
    RunSeconds(0.5);
    overlay->OnSelectPreset(-1);
    RunSeconds(0.5);
    // One character over the limit, the shortest name that has to be refused.
    overlay->rulesetNameInput->SetValue(std::string(static_cast<std::size_t>(overlay->nameCharacterLimit) + 1, 'a'),
                                        false);
    overlay->OnClickNameEntryConfirm();
    RunSeconds(0.5);
    EXPECT_TRUE(Files().empty());
    // The refusal leaves the player at the name entry instead of closing the dialog.
    EXPECT_EQ(overlay->subdialogController->currentSubdialog, overlay->nameEntrySubdialog);

    overlay->OnClickNameEntryNameField();
    Play(1);
    ASSERT_TRUE(overlay->rulesetNameInput->IsFocused());
    sdl_events::Key("Tab", true);
    Play(2);
    sdl_events::Key("Tab", false);
    Play(1);
    EXPECT_TRUE(overlay->rulesetDescriptionInput->IsFocused());
}

TEST_F(PresetOverlay, DeletingTheLastRowOfThePageGoesBackAPageAndTheShownPresetLeavesItsName) {
    // The new row and five saved ones make six, so E stands alone on the second page. E was also
    // saved last, which makes it the current ruleset.
    for (const char* name : {"A", "B", "C", "D", "E"}) SaveNew(name);
    rules->OnClickSaveRuleset();
    RunSeconds(0.5);
    overlay->OnClickNextPage();
    ASSERT_EQ(ShownRows(), std::vector<std::string>{"E x"});
    ASSERT_EQ(presets.GetCurrentRuleset(), Saved("E"));
    // Rows are filled anew for each page, so the first entry now carries E's index in the preset
    // list.
    overlay->OnClickDeletePreset(overlay->presetEntries[0]->presetIdx);
    RunSeconds(0.5);
    overlay->OnClickPromptConfirm();
    RunSeconds(0.5);
    // The five remaining rows fill a single page, so the second no longer exists and the overlay
    // has to step back.
    EXPECT_EQ(overlay->CurrentPage(), 0);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"A new set of rules", "A x", "B x", "C x", "D x"}));
    // The rules in force no longer belong to a saved preset, so the screen falls back to its
    // general name.
    EXPECT_EQ(rules->rulesetNameText->GetText(), "My rules");
    EXPECT_FALSE(File::Exists(dataFolder / "rules/E.ruleset"));
}

TEST_F(PresetOverlay, ResetAsksAndThenPutsTheDefaultRulesBack) {
    RoomRules::Instance().SetMaxScore(RoomRules::Instance().MaxScore() + 50);
    rules->MarkRulesDirty(false);
    rules->OnClickResetRuleset();
    RunSeconds(0.5);
    EXPECT_EQ(overlay->CurrentPrompt(), Overlay::PromptMode::ResetAll);
    overlay->OnClickPromptCancel();
    RunSeconds(0.5);
    EXPECT_FALSE(overlay->IsOpen());
    // Cancelling must leave the changed rules and their mark alone.
    EXPECT_TRUE(presets.HasDirtyRuleset());

    rules->OnClickResetRuleset();
    RunSeconds(0.5);
    overlay->OnClickPromptConfirm();
    RunSeconds(0.5);
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_EQ(RoomRules::Instance().MaxScore(), presets.defaultRuleset->maxScore);
    // The default set is the first in the preset list, and a reset selects it again.
    EXPECT_EQ(presets.rulesetInd, 0);
}

}  // namespace
}  // namespace tarnwick
