/*
 * Runs the level terminal's delete, share and report dialogs, with levels shared on a content
 * service that runs for the test. Opening a dialog switches the static menu state to that dialog's
 * screen, and closing it returns to the pane beneath. The dialogs work on a list entry, which the
 * tests build and select by hand. A delete that the service accepts reaches further than the
 * dialog: into the favourites, the door slots and the selection.
 */
#include "engine/input/desktop.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/browser/delete_dialog.h"
#include "game/browser/level_terminal.h"
#include "game/browser/report_dialog.h"
#include "game/browser/share_dialog.h"
#include "game/browser/snapshot_entry.h"
#include "game/cursors/pickable_button.h"
#include "game/hub/custom_level_portal.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "sdk/launch.h"
#include "sdk/ugc_sdk.h"
#include "support/engine_running_service.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

// The smallest level text that the tests upload and put into slots. It must not be empty, because
// an empty text is how SlotHolds recognises a cleared slot.
constexpr char kLevel[] = R"(<?xml version="1.0"?><scene levelSceneName="Farm" saveFormatVersion="1"/>)";

/// The terminal with its dialogs, three door slots, and a level of Ann's on the real service.
struct TerminalDialogsTest : GameTest {
    // The service member is constructed before this body, so its settings can be loaded, and only
    // then is the SDK started and signed in. The doors are added before Initialize so that the
    // terminal has them when it sets itself up. The menu state is set last, so that each test
    // starts on the featured pane whatever came before.
    TerminalDialogsTest() : service(dataFolder / "service") {
        BootToEmptyScene();
        EXPECT_FALSE(SettingsFile::Load(service.settings));
        UgcSdk::Init();
        SignInAs("ann");
        terminal = &Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
        for (int i = 0; i < 3; ++i) terminal->doors.portals.emplace_back(Spawn<CustomLevelPortal>("Door"));
        terminal->Initialize();
        PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    }
    // The menu state and the selected entry are static and would carry over into the next test,
    // where the entry's object no longer belongs to the scene.
    ~TerminalDialogsTest() override {
        PickableBuildButton::buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
        PickableBuildButton::selectedEntry = nullptr;
        UgcSdk::Init();
        SettingsFile::Clear();
    }

    /// Signs the content service in as the account that the test calls `name`, as the game does at start-up.
    static void SignInAs(std::string_view name) {
        const ServiceAccount account = AccountNamed(name);
        UgcSdk::Login({"Quib", "test", account.id, account.token});
    }

    template <class T>
    T Await(const std::shared_ptr<UgcSdk::Task<T>>& task) {
        // Waits for the task to end and not for it to succeed, so a failed call stops the wait as
        // well and its error is printed. The result is returned even then, so callers go on with
        // whatever it holds.
        RunUntilInRealTime([&] { return task->Ended(); });
        EXPECT_TRUE(task->done) << task->error;
        return task->result;
    }
    // The order matters: creating the item gives the id that serves as the level's code, and both
    // the upload and the version need that id. Each step is awaited before the next begins.
    std::string Share(const std::string& name) {
        const std::string code = Await(UgcSdk::CreateItem(name, "Ann", "")).id;
        Await(UgcSdk::UploadItemFile(code, name, kLevel));
        Await(UgcSdk::SubmitVersion(code, "1.0.0", ""));
        return code;
    }

    /// An entry of the list, selected, as a press on it leaves it.
    PickableBuildButton& Select(const std::string& code, const std::string& name, const std::string& author) {
        // An empty code makes the entry a local level, one that exists only on this device. The
        // selection is kept in two places, the static selectedEntry and the button's own flag, and
        // both are set here.
        GameObject& object = GameObject::Create("Entry");
        auto& button = object.AddComponent<PickableBuildButton>();
        button.job = BuildButtonJobs::FeaturedLevelSave;
        auto& entry = object.AddComponent<SnapshotEntry>();
        entry.featuredLevelData.name = name;
        entry.featuredLevelData.code = code;
        entry.featuredLevelData.authorId = author;
        entry.featuredLevelData.isLocal = code.empty();
        entry.SetInfoInternal(code, name, code.empty());
        PickableBuildButton::selectedEntry = button;
        button.selected = true;
        return button;
    }
    // Fills the slot's fields directly, without a download. The code and name say which level it
    // is, and a delete later finds the slot by them.
    void PutInSlot(int slot, const std::string& code, const std::string& name) {
        const auto& portal = terminal->doors.portals[static_cast<std::size_t>(slot)];
        portal->snapshotInfo = SnapshotInfo{.code = code, .snapshotName = name};
        portal->snapshotXml = kLevel;
        portal->populated = true;
    }
    // Looks at the level's text and not at the populated flag, so a slot counts as empty once its
    // text is gone.
    bool SlotHolds(int slot) const {
        return !terminal->doors.portals[static_cast<std::size_t>(slot)]->snapshotXml.empty();
    }
    // Needs the delete dialog to be open already. All buttons must be masked as soon as the delete
    // is submitted, so that nothing else can be pressed while the service is answering.
    void DeleteAndWait() {
        terminal->dialogs.deletion->OnClickSubmit();
        EXPECT_TRUE(PickableButton::maskAll);
        RunUntilInRealTime([&] { return !terminal->dialogs.deletion->Deleting(); });
    }
    SaveFileData& Save() { return *StatTracker::Instance().GetSaveFileDataForLocalPlayer(1, true); }

    RunningService service;
    LevelTerminal* terminal = nullptr;
};

TEST_F(TerminalDialogsTest, ARefusedDeleteChangesNothingAndAnAcceptedOneTakesTheLevelFromEverySlot) {
    const std::string barn = Share("Barn");
    Save().AddFavoriteSnapshotCode("Barn", barn);
    PutInSlot(0, barn, "Barn");
    PutInSlot(1, "", "Barn");  // this device's own file of that name: another level
    PutInSlot(2, barn, "Barn");
    // The entry names Ann as its author and stays the same for both attempts; only the account
    // that is signed in changes.
    PickableBuildButton& entry = Select(barn, "Barn", AccountNamed("ann").id);

    terminal->dialogs.OpenDelete(entry);
    ASSERT_EQ(PickableBuildButton::buildMenuCurrentState, BuildScreenStates::DeleteDialog);
    EXPECT_TRUE(terminal->dialogs.deletion->SceneObject().ActiveSelf());
    EXPECT_EQ(terminal->dialogs.deletion->levelNameText->text, "Barn");

    // The service refuses another player: the dialog closes, and the favourite, the slots and the selection stay.
    SignInAs("bob");
    DeleteAndWait();
    EXPECT_EQ(PickableBuildButton::buildMenuCurrentState, BuildScreenStates::FeaturedLevelTab);
    EXPECT_FALSE(PickableButton::maskAll);
    EXPECT_FALSE(terminal->CurrentlyLoading());
    EXPECT_TRUE(Save().IsFavorite("Barn", barn));
    EXPECT_TRUE(SlotHolds(0) && SlotHolds(1) && SlotHolds(2));
    // The address is compared, so it must be this very entry and not another one for the same
    // level.
    EXPECT_EQ(PickableBuildButton::selectedEntry.Get(), &entry);

    SignInAs("ann");
    // The refusal closed the dialog, so it has to be opened again before the second attempt.
    terminal->dialogs.OpenDelete(entry);
    DeleteAndWait();
    EXPECT_EQ(PickableBuildButton::buildMenuCurrentState, BuildScreenStates::FeaturedLevelTab);
    EXPECT_FALSE(terminal->dialogs.deletion->SceneObject().ActiveSelf());
    EXPECT_FALSE(PickableButton::maskAll);
    EXPECT_FALSE(Save().IsFavorite("Barn", barn));
    EXPECT_FALSE(SlotHolds(0));
    // Slot 1 holds a level of the same name but without a code. Clearing slots by name alone would
    // have emptied it too.
    EXPECT_TRUE(SlotHolds(1));
    EXPECT_FALSE(SlotHolds(2));
    EXPECT_FALSE(PickableBuildButton::selectedEntry);
    const auto lookup = UgcSdk::GetPublishedItem(barn);
    // Await is not used here because it counts a failed task as a test failure, and this lookup
    // has to fail: the level is gone from the service.
    RunUntilInRealTime([&] { return lookup->Ended(); });
    EXPECT_TRUE(lookup->failed);

    // Only a shared level can be deleted from the service.
    terminal->dialogs.OpenDelete(Select("", "Mine", AccountNamed("ann").id));
    // The call leaves the menu on its pane, so no dialog opens for a level without a code.
    EXPECT_EQ(PickableBuildButton::buildMenuCurrentState, BuildScreenStates::FeaturedLevelTab);
}

TEST_F(TerminalDialogsTest, TheShareDialogShowsTheCodeOrOffersToGetOneAndShareCopiesTheCode) {
    const std::string barn = Share("Barn");
    // The entry's author is Bob while Ann is signed in, so showing and copying a code does not
    // depend on being the author.
    PickableBuildButton& shared = Select(barn, "Barn", AccountNamed("bob").id);
    terminal->dialogs.OpenShare(shared);
    ShareDialog& dialog = *terminal->dialogs.share;
    ASSERT_EQ(PickableBuildButton::buildMenuCurrentState, BuildScreenStates::ShareDialog);
    EXPECT_TRUE(dialog.codeAreaContainer->ActiveSelf());
    EXPECT_EQ(dialog.codeText->text, barn);
    EXPECT_EQ(dialog.levelNameText->text, "Barn");
    EXPECT_EQ(dialog.codeInfoText->text, Translate("Snapshot/CodeInstructions"));
    EXPECT_EQ(dialog.generateCodeButtonText->text, Translate("Snapshot/CopyCode"));

    // Emptied first, so that a code left on the clipboard cannot make the check pass.
    Desktop::SetClipboardText("");
    terminal->Share();
    EXPECT_EQ(Desktop::ClipboardText(), barn);

    // A level of this device that was shared before shows its old code, says so, and offers to share it again;
    // beside a code the words never call the level one that is only on this device.
    StatTracker::Instance().GetSaveFileDataForMainUser().localSnapshotCodes["Mine"] = "K7Q2P";
    // With an empty code the dialog looks the name up in localSnapshotCodes: "Mine" finds K7Q2P,
    // while "Never Shared" finds nothing and leaves the code blank.
    dialog.DisplayLevelData("", "Mine");
    EXPECT_EQ(dialog.codeText->text, "K7Q2P");
    EXPECT_EQ(dialog.codeInfoText->text, Translate("Snapshot/SharedBeforeInstructions"));
    EXPECT_EQ(dialog.generateCodeButtonText->text, Translate("Snapshot/GetCode"));
    dialog.DisplayLevelData("", "Never Shared");
    EXPECT_EQ(dialog.codeText->text, "");
    EXPECT_EQ(dialog.codeInfoText->text, Translate("Snapshot/GetCodeinstructions"));
    // So does its entry in the list, which carries that code.
    PickableBuildButton& mine = Select("", "Mine", "");
    // Select got an empty code, so isLocal stays true even though a code is added now. That is why
    // the button offers to get a code and not to copy this one.
    mine.Entry()->featuredLevelData.code = "K7Q2P";
    mine.Entry()->SetInfoInternal("K7Q2P", "Mine", true);
    terminal->dialogs.OpenShare(mine);
    EXPECT_EQ(dialog.codeText->text, "K7Q2P");
    EXPECT_EQ(dialog.generateCodeButtonText->text, Translate("Snapshot/GetCode"));
    // Selecting "Mine" moved the selection, so it is put back to check that closing the dialog
    // leaves it alone.
    PickableBuildButton::selectedEntry = shared;

    // Back closes the dialog onto the pane it was opened from.
    terminal->BackOutOfSubmenu(false);
    EXPECT_EQ(PickableBuildButton::buildMenuCurrentState, BuildScreenStates::FeaturedLevelTab);
    EXPECT_FALSE(dialog.SceneObject().ActiveSelf());
    EXPECT_EQ(PickableBuildButton::selectedEntry.Get(), &shared);
}

TEST_F(TerminalDialogsTest, EachDialogOverThePaneShowsAloneKeepsTheListBeneathAndClosesBackOntoIt) {
    using Screen = BuildScreenStates;
    // Pairs each screen with the member functions that open and close its dialog, so one loop can
    // put all three through the same checks.
    struct Dialog {
        Screen screen;
        void (TerminalPaneDialogs::*open)(Ref<PickableBuildButton>);
        void (TerminalPaneDialogs::*close)();
    };
    using Dialogs = TerminalPaneDialogs;
    const Dialog kDialogs[] = {
        {Screen::ShareDialog, &Dialogs::OpenShare, &Dialogs::CloseShare},
        {Screen::DeleteDialog, &Dialogs::OpenDelete, &Dialogs::CloseDelete},
        {Screen::ReportDialog, &Dialogs::OpenReport, &Dialogs::CloseReport},
    };
    Dialogs& dialogs = terminal->dialogs;
    // This code was not shared on the service by the test: opening and closing the dialogs needs
    // only the entry.
    PickableBuildButton& entry = Select("K7Q2P", "Barn", AccountNamed("bob").id);
    for (const Dialog& dialog : kDialogs) {
        // Adds the screen's number to any failure message, since the checks below are the same
        // lines for each dialog.
        SCOPED_TRACE(static_cast<int>(dialog.screen));
        // A different pane from the one the fixture sets, so a way back that was fixed to the
        // featured pane would show up here.
        PickableBuildButton::buildMenuCurrentState = Screen::LevelCodesTab;
        // A second press opens it over itself, which must not make it its own way back.
        (dialogs.*dialog.open)(entry);
        (dialogs.*dialog.open)(entry);
        ASSERT_EQ(PickableBuildButton::buildMenuCurrentState, dialog.screen);
        // While a dialog is open the menu state names the dialog, so the pane beneath has to be
        // asked for separately.
        EXPECT_EQ(terminal->ListedScreen(), Screen::LevelCodesTab);
        // The three comparisons together demand that the open dialog is active and the other two
        // are not.
        EXPECT_EQ(dialogs.share->SceneObject().ActiveSelf(), dialog.screen == Screen::ShareDialog);
        EXPECT_EQ(dialogs.deletion->SceneObject().ActiveSelf(), dialog.screen == Screen::DeleteDialog);
        EXPECT_EQ(dialogs.report->SceneObject().ActiveSelf(), dialog.screen == Screen::ReportDialog);
        (dialogs.*dialog.close)();
        // One close is enough after two openings. Had the second one stored the dialog's own
        // screen as the way back, the menu would still be on it here.
        EXPECT_EQ(PickableBuildButton::buildMenuCurrentState, Screen::LevelCodesTab);
        EXPECT_FALSE(dialogs.share->SceneObject().ActiveSelf() || dialogs.deletion->SceneObject().ActiveSelf() ||
                     dialogs.report->SceneObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace tarnwick
