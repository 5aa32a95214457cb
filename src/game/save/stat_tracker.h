#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "game/core/game_event.h"
#include "game/save/save_file.h"
#include "game/save/save_file_data.h"

namespace tarnwick {

/// Owns the players' saves for the whole run, loads and writes the main user's, and counts game events into them.
/// A device has one save: the player on the main controller holds it, and guests fall back to it.
class StatTracker : public Object, public IGameEventListener {
public:
    enum class SaveFileStatus { NONE, READY, LOADING, SAVING, ERROR };

    /// In place of a local player's number.
    static constexpr int kMainUser = -1;

    static StatTracker& Instance();
    static void Initialize() { Instance(); }

    SaveFile file;

    /// Makes a blank one, with a warning, when none was loaded.
    SaveFileData& GetSaveFileDataForMainUser();
    SaveFileData& CreateSaveFileDataForMainUser();
    /// A blank profile dated now, which is not yet anybody's.
    static std::unique_ptr<SaveFileData> NewProfile();
    SaveFileData& SetSaveFileDataForMainUser(std::unique_ptr<SaveFileData> saveFileData);

    // With `fallback` a local player without a save gets the main user's. Remote players have none here.
    Ref<SaveFileData> GetSaveFileDataForLocalPlayer(int localPlayerNumber, bool fallback);
    Ref<SaveFileData> GetSaveFileDataFromNetworkNumber(int playerNetworkNumber, bool fallback);
    Ref<SaveFileData> GetSaveFileDataForAnimal(Animals animal, bool fallback);
    std::vector<Ref<SaveFileData>> GetActiveUserSaveFileDatas() const;
    /// -1 when no slot holds it.
    int GetLocalNumberForSaveFileData(const SaveFileData& saveFileData) const;

    /// Replaces the main save by the file's content, else the backup's, else the defaults.
    void LoadGameForMainUser();
    void LoadGameForUser(int playerLocalNumber, SaveFileData& saveFileData);

    bool CanSave() const { return true; }
    /// Does nothing while the main save is loading or being saved, so callers may ask freely.
    void SaveGameForAllUsers();
    /// Writes at once, or after the load from within which it was called. Only the main user has a file.
    void SaveGameForUser(int playerLocalNumber, SaveFileData& saveFileData);
    void SaveGameForAnimal(Animals animal, SaveFileData& saveFileData);

    void OnLocalPlayerAdded(int playerLocalNumber);
    void OnLocalPlayerRemoved(int playerLocalNumber);
    void OnMainControllerRemoved();

    // Neither of these saves.
    void ClearKeybindings();
    void ClearStatsAndUnlocks(int localPlayerNumber);

    /// The growth stage of the hub's tree.
    int TreehouseLevel();

    void handleEvent(GameEvent& e) override;

private:
    static constexpr int kSlotCount = 4;

    struct Slot {
        bool holdsMainSave = false;
    };

    StatTracker();

    Slot* SlotOf(int playerLocalNumber);
    void FinishLoad(SaveFileData& saveFileData);
    void SaveAfterLoad(int playerLocalNumber, Ref<SaveFileData> saveFileData);
    void doSaveForUser(int playerLocalNumber, Ref<SaveFileData> saveFileData);

    std::unique_ptr<SaveFileData> mainUserSaveFileData;
    SaveFileStatus mainUserSaveStatus = SaveFileStatus::NONE;
    std::array<Slot, kSlotCount> slots;

    // The worker thread sees these two.
    std::atomic<bool> saveInProgress = false;
    std::atomic<bool> loadInProgress = false;
};

}  // namespace tarnwick
