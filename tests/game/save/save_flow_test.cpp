/*
 * Follows a save through StatTracker and SaveFile to disk and back. The jump count serves as a
 * marker: SaveWithJumps writes a known number, and JumpsAfterLoading tells which file was really
 * read. The file is base64 around the XML, and a save keeps the previous good file as a backup
 * that loading can fall back on. One test works without the game fixture and kills a child process
 * at successive points of a write. The rest cover what a load applies and when a save is
 * triggered.
 */
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/storage/encoding.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "game/core/save_folders.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller_monitor.h"
#include "game/input/touch_controller.h"
#include "game/save/save_file_reader.h"
#include "game/save/save_game_on_disable.h"
#include "game/save/stat_tracker.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class SaveFlow : public GameTest {
public:
    SaveFlow() {
        // Keeps the search for an older save inside the test's own folder. It is set before
        // booting, so the boot already runs with it.
        tracker.file.oldFolder = dataFolder / "old";
        BootToEmptyScene();
    }

    SaveFileData& Main() { return tracker.GetSaveFileDataForMainUser(); }
    // Hands out the count itself, so tests read and assign through it. The save is looked up anew
    // on each call.
    int& Jumps() { return Main().Stat<StatCount>("Jumps").count; }

    void SaveWithJumps(int jumps) {
        Jumps() = jumps;
        tracker.SaveGameForAllUsers();
    }
    int JumpsAfterLoading() {
        tracker.LoadGameForMainUser();
        return Jumps();
    }

    StatTracker& tracker = StatTracker::Instance();
    const std::filesystem::path path = dataFolder / "saveData.twk";
    const std::filesystem::path backup = dataFolder / "saveData.twk.bak";
};

TEST_F(SaveFlow, AFirstRunStartsBlankAndEachLaterSaveBacksUpTheOneBefore) {
    EXPECT_EQ(JumpsAfterLoading(), 0);
    // A first run is no fault of anybody's, and reads as none.
    EXPECT_EQ(Logged("Could not load"), 0);
    EXPECT_EQ(Logged("No save file yet at"), 1);

    SaveWithJumps(1);
    // The first save finds no earlier file, so there is nothing to back up yet.
    EXPECT_FALSE(File::Exists(backup));
    const std::string first = File::ReadText(path);
    const std::string xml(AsText(FromBase64(first).value()));
    // Encoding the decoded text again must give the same file, which is one run of base64 closed
    // by a single line break.
    EXPECT_EQ(first, ToBase64(xml) + "\n");
    EXPECT_THAT(xml, testing::StartsWith("<TWKSave version="));

    SaveWithJumps(2);
    EXPECT_EQ(File::ReadText(backup), first);
    EXPECT_EQ(JumpsAfterLoading(), 2);
}

TEST_F(SaveFlow, ADamagedFileGivesWayToTheBackupAndNeverReplacesIt) {
    SaveWithJumps(1);
    const std::string good = File::ReadText(path);
    const std::string badNumber = ToBase64("<TWKSave><settings><sound>loud</sound></settings></TWKSave>");
    // The cuts differ: 4000 is a multiple of four and ends on a whole base64 group, while 4001
    // does not. The last two decode well but fail later, one as XML and the other on a word where
    // a number belongs.
    const std::string damaged[]{
        "", good.substr(0, 4000), good.substr(0, 4001), "\x89\xFE\x01 noise", ToBase64("noise"), badNumber};
    for (const std::string& content : damaged) {
        File::Write(backup, good);
        File::Write(path, content);
        // The log runs on through all the cases, so each one counts from where it began.
        const int errorsBefore = Logged("Could not load save file: (");
        EXPECT_EQ(JumpsAfterLoading(), 1);
        EXPECT_EQ(Logged("Could not load save file: ("), errorsBefore + 1);

        // The damaged file is overwritten without becoming the backup. After that a good file is
        // in place, so the next save does replace the backup.
        SaveWithJumps(2);
        EXPECT_EQ(File::ReadText(backup), good);
        SaveWithJumps(3);
        EXPECT_NE(File::ReadText(backup), good);
    }
    EXPECT_EQ(Logged("Failed to load save file with both Invariant and current culture"), 1);
}

/// Runs `work` in a child process and kills that as it enters or leaves its nth system call. False if it ended before.
bool KillAtSystemCall(int nth, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // The child asks to be traced and then stops itself, which gives the parent control before
        // any of the work has run.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        raise(SIGSTOP);
        work();
        // Leaves without running exit handlers or destructors, since those belong to the test
        // process that was copied by the fork.
        _exit(0);
    }
    int status = 0;
    // Stop 0 is the child's own SIGSTOP, and each later one is the entry to or return from a
    // system call. With nth 3 the child is resumed three times and killed at the fourth stop. The
    // wait after the kill reports a signal instead of a stop, which ends the loop.
    for (int stop = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); ++stop) {
        if (stop < nth) {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        } else {
            kill(child, SIGKILL);
        }
    }
    return WIFSIGNALED(status);
}

TEST(SaveFile, BeingKilledAtAnyMomentOfASaveLeavesTheOldOneOrTheNew) {
    // No worker thread runs here, so forking is safe.
    struct Bare : EngineTest {
        // A gtest fixture is abstract until it has a body. The empty one lets it be created as a
        // local object for its environment and its log.
        void TestBody() override {}
    } engine;
    SaveFile file;
    SaveFileData older;
    SaveFileData newer;
    older.afkAutoKickTime = 1;
    newer.afkAutoKickTime = 2;
    // A kill at stop 0 needs nothing but tracing, so a false here means that the system refused
    // it.
    if (!KillAtSystemCall(0, [] {})) GTEST_SKIP() << "this system does not let a process be traced";

    std::set<int> outcomes;
    bool killed = true;
    // Moves the kill one stop later each round, until the child gets through its write and the
    // loop ends.
    for (int moment = 0; killed; ++moment) {
        // Puts the old save back first, because the child works on the same files and the round
        // before may have left the new one.
        file.Write(older);
        killed = KillAtSystemCall(moment, [&] { file.Write(newer); });
        SaveFileData loaded;
        file.Load(loaded);
        // The round that ran to its end is left out, so a 2 can only come from a kill that fell
        // after the new file had taken its place.
        if (killed) outcomes.insert(loaded.afkAutoKickTime);
    }
    // Both values must turn up and no third one, which also proves that the kills fell on either
    // side of the switch.
    EXPECT_THAT(outcomes, testing::ElementsAre(1, 2));
    EXPECT_EQ(engine.Logged("Could not load"), 0);
}

TEST_F(SaveFlow, AFileInTheOldFolderIsLoadedAndBecomesTheFirstBackup) {
    SaveWithJumps(7);
    const std::string old = File::ReadText(path);
    File::Write(tracker.file.oldFolder / "saveData.twk", old);
    File::Delete(path);

    EXPECT_EQ(JumpsAfterLoading(), 7);
    SaveWithJumps(8);
    // The first save in the new folder finds no file there, so the backup must hold the old
    // folder's text.
    EXPECT_EQ(File::ReadText(backup), old);
    EXPECT_EQ(JumpsAfterLoading(), 8);
}

TEST_F(SaveFlow, AFailedWriteIsReportedAndTheNextOneIsStillTried) {
    // A folder in the file's place makes the write fail.
    File::CreateFolder(path);
    SaveWithJumps(1);
    EXPECT_EQ(Logged("Problem saving game: (FileError)"), 1);
    std::filesystem::remove(path);
    SaveWithJumps(2);
    EXPECT_EQ(JumpsAfterLoading(), 2);
}

TEST_F(SaveFlow, LoadingAppliesSettingsAndKeysAndForgetsCodesOfDeletedLevels) {
    auto& touch = Spawn<TouchController>();
    Main().musicVolume = 0.25f;
    Main().afkAutoKickTime = 90;
    Main().language = "Chinese (Simplified)";
    Main().SetKeyBinding(InputKey::Jump, KeyCode::X);
    Main().SetKeyBinding(InputKey::Up, KeyCode::U);
    // Only "Kept" gets a file below, so loading has to drop the code of "Deleted".
    Main().localSnapshotCodes = {{"Kept", "A"}, {"Deleted", "B"}};
    File::Write(SaveFolders::LocalSavesFolder() + "/Kept.c.snapshot", "");
    tracker.SaveGameForAllUsers();

    tracker.LoadGameForMainUser();
    FinishFileJobs();
    GameTuning::Instance().ApplySavedAFKAutoKickTime(tracker.GetSaveFileDataForMainUser().afkAutoKickTime);
    EXPECT_EQ(GameTuning::Instance().currentLobbyAfkAutoKickTime, 90);
    // The saved volume runs from 0 to 1 and the audio parameter in hundredths, so 0.25 arrives as
    // 25.
    EXPECT_EQ(Audio::GetParameter("MUS_volume"), 25);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "zh-CN");
    // One saved key can serve several inputs: the one for Jump also answers for Accept, and the
    // one for Up for OrthoUp. Back was not saved and has Backspace.
    EXPECT_EQ(touch.GetKeyBinding(InputKey::Accept), KeyCode::X);
    EXPECT_EQ(touch.GetKeyBinding(InputKey::OrthoUp), KeyCode::U);
    EXPECT_EQ(touch.GetKeyBinding(InputKey::Back), KeyCode::Backspace);
    EXPECT_THAT(Main().localSnapshotCodes, testing::ElementsAre(testing::Key("Kept")));

    ControllerMonitor::Instance().SetMainMenuController(touch);
    tracker.ClearKeybindings();
    EXPECT_EQ(touch.GetKeyBinding(InputKey::Jump), KeyCode::Space);
}

TEST_F(SaveFlow, LosingTheMainControllerKeepsTheSave) {
    SaveWithJumps(5);
    tracker.OnMainControllerRemoved();
    // Saving with no main controller must still write the progress, not a blank save over it.
    tracker.SaveGameForAllUsers();
    EXPECT_EQ(JumpsAfterLoading(), 5);
}

TEST_F(SaveFlow, TheReaderTakesAFileOnlyWhenAllOfItLoads) {
    SaveWithJumps(5);
    Jumps() = 0;
    auto& reader = Spawn<SaveFileReader>();
    // The reader loads by itself once frames run, so the zero set above is replaced from the file.
    RunFrames();
    EXPECT_EQ(Jumps(), 5);

    // The jumps are valid and come before the bad value, so a loader that stored as it read would
    // leave 9 behind.
    File::Write(path, ToBase64("<TWKSave><stats><playerActions><jumps>9</jumps><wallJumps>?</wallJumps></"
                               "playerActions></stats></TWKSave>"));
    reader.LoadSave();
    EXPECT_EQ(Logged("Could not load save file: ("), 1);
    EXPECT_EQ(Jumps(), 5);
}

TEST_F(SaveFlow, LeavingASceneSavesOnceThereIsAMainController) {
    Spawn<SaveGameOnDisable>();
    EnterScene("Empty");
    // No main controller has been set yet, so leaving the scene must not create a file.
    EXPECT_FALSE(File::Exists(path));

    ControllerMonitor::Instance().SetMainMenuController(Spawn<TouchController>());
    Spawn<SaveGameOnDisable>();
    Jumps() = 4;
    EnterScene("Empty");
    EXPECT_EQ(JumpsAfterLoading(), 4);
}

}  // namespace
}  // namespace tarnwick
