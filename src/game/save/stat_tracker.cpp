/*
 * Keeps the main save in memory and moves it between the file and the game. A load puts a blank
 * save in place, fills it from the file and then applies its settings; a save is written at once
 * or, when asked for during a load, after a job has waited for the load to end. mainUserSaveStatus
 * lets SaveGameForAllUsers turn away requests at the wrong moment, while two atomic flags tell the
 * waiting job how things stand. The player slots hold no save of their own, just a mark for who
 * has the main one.
 */
#include "game/save/stat_tracker.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/core/events/progress_events.h"
#include "game/core/worker_thread_manager.h"
#include "game/input/controller_monitor.h"
#include "game/input/keyboard_input.h"
#include "game/platform/analytic_event.h"
#include "game/rules/game_rule_preset.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_layout.h"

namespace tarnwick {
namespace {

using enum StatTracker::SaveFileStatus;

// The main user's save data, which a new engine reads again from its own data folder.
std::unique_ptr<StatTracker> statTracker;
// The constant exists to run Resets::Add during static initialisation. After an engine reset the
// next Instance call builds a new tracker.
const bool forgetsStatTracker = Resets::Add(Resets::Engine, [] { statTracker.reset(); });

std::string_view StatusName(StatTracker::SaveFileStatus status) {
    // Must keep the order of SaveFileStatus, whose number is the index. The returned view points
    // at a string literal, so it outlives this array.
    constexpr std::array kNames{"NONE", "READY", "LOADING", "SAVING", "ERROR"};
    return kNames.at(static_cast<std::size_t>(status));
}

/// Holds a flag up for its lifetime, and wakes whoever waits for it to fall.
class RaisedFlag {
public:
    explicit RaisedFlag(std::atomic<bool>& flag) : flag(flag) { flag = true; }
    // A copy would lower the flag a second time, perhaps while another holder has it up.
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() {
        // The flag falls before the wake-up, since a waiter checks the value again and would sleep
        // on if it still read true. Being in a destructor, this also runs when the load throws.
        flag = false;
        flag.notify_all();
    }

private:
    std::atomic<bool>& flag;
};

}  // namespace

StatTracker& StatTracker::Instance() {
    // The constructor is private, so std::make_unique cannot be used.
    if (!statTracker) statTracker.reset(new StatTracker);
    return *statTracker;
}

StatTracker::StatTracker() {
    // followPlay must be set before the first Instance call. It gets the tracker as an argument
    // because Instance does not return it yet; calling Instance from there would start another
    // construction.
    if (followPlay) follower = followPlay(*this);
}

SaveFileData& StatTracker::GetSaveFileDataForMainUser() {
    if (mainUserSaveFileData) return *mainUserSaveFileData;
    Log::Warning("GetSaveFileDataForMainUser ERROR: main user save file data is null. Creating new save file data.");
    return CreateSaveFileDataForMainUser();
}

SaveFileData& StatTracker::CreateSaveFileDataForMainUser() { return SetSaveFileDataForMainUser(NewProfile()); }

std::unique_ptr<SaveFileData> StatTracker::NewProfile() {
    auto profile = std::make_unique<SaveFileData>();
    profile->creationDate = SaveLayout::DateNow();
    return profile;
}

// Destroys the former save, so references to it dangle from here on. The status becomes READY even
// if nothing was read from the file. The pointer must not be null, as it is dereferenced on
// return.
SaveFileData& StatTracker::SetSaveFileDataForMainUser(std::unique_ptr<SaveFileData> saveFileData) {
    mainUserSaveFileData = std::move(saveFileData);
    mainUserSaveStatus = READY;
    return *mainUserSaveFileData;
}

StatTracker::Slot* StatTracker::SlotOf(int playerLocalNumber) {
    // Local players count from 1: number 4 is the last slot, at index 3, while 0, 5 and kMainUser
    // give null.
    return playerLocalNumber >= 1 && playerLocalNumber <= kSlotCount ? &slots[playerLocalNumber - 1] : nullptr;
}

Ref<SaveFileData> StatTracker::GetSaveFileDataForLocalPlayer(int localPlayerNumber, bool fallback) {
    const Slot* slot = SlotOf(localPlayerNumber);
    // An illegal number gives null even with fallback. A guest gets the main user's own object, so
    // what is changed through it changes the main save.
    return slot && (slot->holdsMainSave || fallback) ? &GetSaveFileDataForMainUser() : nullptr;
}

std::vector<Ref<SaveFileData>> StatTracker::GetActiveUserSaveFileDatas() const {
    // Tests the pointer itself, as GetSaveFileDataForMainUser would make a blank save.
    if (!mainUserSaveFileData) return {};
    return {mainUserSaveFileData.get()};
}

int StatTracker::GetLocalNumberForSaveFileData(const SaveFileData& saveFileData) const {
    for (int i = 0; i < kSlotCount; ++i) {
        // Saves are compared by address, and the lowest slot that holds the main save wins.
        if (slots[i].holdsMainSave && &saveFileData == mainUserSaveFileData.get()) return i + 1;
    }
    return -1;
}

// Installing the blank save also sets the status to READY, which lets LoadGameForUser pass its
// check.
void StatTracker::LoadGameForMainUser() { LoadGameForUser(kMainUser, CreateSaveFileDataForMainUser()); }

void StatTracker::LoadGameForUser(int playerLocalNumber, SaveFileData& saveFileData) {
    if (playerLocalNumber != kMainUser) {
        Log::Error("Tried to load save file for non-main user!");
        return;
    }
    if (mainUserSaveStatus == LOADING || mainUserSaveStatus == SAVING) return;
    mainUserSaveStatus = LOADING;
    // Stays up until the function returns, so it covers FinishLoad as well.
    const RaisedFlag loading(loadInProgress);
    file.Load(saveFileData);
    FinishLoad(saveFileData);
}

void StatTracker::FinishLoad(SaveFileData& saveFileData) {
    Log::Info("Save file loading finished. Checking achievements...");
    AchievementChecker::Instance().CheckAllAchievements(saveFileData);
    // A save that is not the main one must not put its settings over the main user's.
    if (&saveFileData != mainUserSaveFileData.get()) {
        Log::Error("Likely a problem loading the main user's save file. Status is: {}", StatusName(mainUserSaveStatus));
        return;
    }
    saveFileData.ApplySettings();
    saveFileData.ForgetMissingLocalSnapshotCodes();
    mainUserSaveStatus = READY;
    // The status is READY by now but loadInProgress is still up, so a SaveGameForAllUsers made
    // from here is accepted and then waits for the load to end.
    GameRulePreset::LoadAllSavedRulesets(true);
}

void StatTracker::SaveGameForAllUsers() {
    // Creating a save sets READY, so a call without one goes on to write a blank profile.
    if (!mainUserSaveFileData) CreateSaveFileDataForMainUser();
    if (mainUserSaveStatus != READY) return;
    mainUserSaveStatus = SAVING;
    SaveGameForUser(kMainUser, *mainUserSaveFileData);
}

void StatTracker::SaveGameForUser(int playerLocalNumber, SaveFileData& saveFileData) {
    Log::Info("Saving the game, local player {0}", playerLocalNumber);
    // Up just for a save that waits for a load. That one writes the object as it stands at the
    // time of writing, so changes made to it meanwhile are included.
    if (saveInProgress) return;
    if (loadInProgress) {
        SaveAfterLoad(playerLocalNumber, saveFileData);
    } else {
        DoSaveForUser(playerLocalNumber, saveFileData);
    }
}

// Takes a Ref, as the save may be gone by the time the job gets to it; DoSaveForUser tests for
// that.
void StatTracker::SaveAfterLoad(int playerLocalNumber, Ref<SaveFileData> saveFileData) {
    // The waiting is left to a job because the load may be further up the caller's own stack,
    // where a wait would never end.
    const auto waitForLoad = [this] {
        saveInProgress = true;
        Log::Info("There is a load attempt in progress. Waiting before trying to save.");
        // Returns at once if the load has already ended; otherwise RaisedFlag wakes it.
        loadInProgress.wait(true);
    };
    WorkerThreadManager::Instance().AddFileOpJob(waitForLoad, [this, playerLocalNumber, saveFileData] {
        Log::Info("Load done, saving file...");
        DoSaveForUser(playerLocalNumber, saveFileData);
        saveInProgress = false;
    });
}

void StatTracker::DoSaveForUser(int playerLocalNumber, Ref<SaveFileData> saveFileData) {
    Log::Info("Writing the save");
    if (playerLocalNumber != kMainUser) {
        Log::Error("Tried to save data for non-main user!");
        return;
    }
    // A save that waited for a load may have been replaced by the next load.
    if (saveFileData) file.Write(*saveFileData);
    // Reached even when the save is gone, or SAVING would go on blocking SaveGameForAllUsers.
    mainUserSaveStatus = READY;
}

void StatTracker::OnLocalPlayerAdded(int playerLocalNumber, bool onMainController) {
    if (Slot* slot = SlotOf(playerLocalNumber)) {
        // Adding a player again off the main controller also takes the mark away.
        slot->holdsMainSave = onMainController;
    } else {
        Log::Error("ERROR: Illegal player local number ({})", playerLocalNumber);
    }
}

void StatTracker::OnLocalPlayerRemoved(int playerLocalNumber) {
    if (Slot* slot = SlotOf(playerLocalNumber)) slot->holdsMainSave = false;
}

// The main save stays: without it the next lookup would make a blank one, and the next save write that to the file.
void StatTracker::OnMainControllerRemoved() { slots = {}; }

void StatTracker::ClearKeybindings() {
    if (!ControllerMonitor::Instance().IsMainControllerSet() || !mainUserSaveFileData) return;
    mainUserSaveFileData->defaultKeys = KeyboardInput::defaultKeys;
    mainUserSaveFileData->defaultAltKeys = KeyboardInput::defaultAltKeys;
    mainUserSaveFileData->ApplySettings();
}

void StatTracker::ClearStatsAndUnlocks(int localPlayerNumber) {
    // kMainUser is no slot number, so the slot lookup would find nothing for it. For other
    // players, false keeps a guest from clearing the main user's progress through the fallback.
    const Ref<SaveFileData> save = localPlayerNumber == kMainUser
                                       ? Ref<SaveFileData>(mainUserSaveFileData.get())
                                       : GetSaveFileDataForLocalPlayer(localPlayerNumber, false);
    if (!save) {
        Log::Error("Could not find save file data for local player {}", localPlayerNumber);
        return;
    }
    // Sent before the reset, so that it reports the match time and the cheater's mark as they
    // were.
    AnalyticEvent::ProgressResetEvent(save->Stat<StatFloat>("TotalMatchTime").value, save->IsCheater());
    save->ResetStats();
    GameEventManager::SendEvent(ResetDataEvent());
}

int StatTracker::TreehouseLevel() {
    // The blank level hangs on no branch, so the levels after it count one lower.
    constexpr int kBlank = static_cast<int>(LevelName::BLANKLEVEL);
    const auto& unlocked = GetSaveFileDataForMainUser().Stat<StatBoolArray>("LevelsUnlocked");
    // Searches from the highest level down, so gaps below the first hit do not matter. Level 0
    // needs no test, as it yields 0 either way. LevelsUnlocked must have numLevels entries, since
    // At throws beyond the end.
    for (int level = SaveFileData::numLevels - 1; level > 0; --level) {
        // The level right after the blank one gives kBlank + 1 - 1, the blank's own number, so the
        // stages run on without a gap.
        if (level != kBlank && unlocked.At(level)) return level > kBlank ? level - 1 : level;
    }
    return 0;
}

}  // namespace tarnwick
