#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "game/save/save_file.h"
#include "game/save/save_file_data.h"

namespace tarnwick {

/// Owns the players' saves for the whole run, and loads and writes the main user's. A device has one save: the player
/// on the main controller holds it, and guests fall back to it. What follows play into the saves (the counting of
/// game events, the players' seats) lives with it, made by `followPlay`.
class StatTracker : public Object {
public:
    enum class SaveFileStatus { NONE, READY, LOADING, SAVING, ERROR };

    /// In place of a local player's number.
    static constexpr int kMainUser = -1;

    static StatTracker& Instance();
    static void Initialize() { Instance(); }

    /// Makes what follows play for this tracker, which keeps it for its lifetime. Set once by the game's wiring;
    /// without it the tracker only keeps the saves.
    static inline std::unique_ptr<Object> (*followPlay)(StatTracker& tracker) = nullptr;
    /// What `followPlay` made; absent without it.
    Ref<Object> Follower() const { return follower.get(); }

    SaveFile file;

    /// Makes a blank one, with a warning, when none was loaded.
    SaveFileData& GetSaveFileDataForMainUser();
    SaveFileData& CreateSaveFileDataForMainUser();
    /// A blank profile dated now, which is not yet anybody's.
    static std::unique_ptr<SaveFileData> NewProfile();
    SaveFileData& SetSaveFileDataForMainUser(std::unique_ptr<SaveFileData> saveFileData);

    /// With `fallback` a local player without a save gets the main user's.
    Ref<SaveFileData> GetSaveFileDataForLocalPlayer(int localPlayerNumber, bool fallback);
    std::vector<Ref<SaveFileData>> GetActiveUserSaveFileDatas() const;
    /// -1 when no slot holds it.
    int GetLocalNumberForSaveFileData(const SaveFileData& saveFileData) const;

    /// Replaces the main save by the file's content, else the backup's, else the defaults.
    void LoadGameForMainUser();
    void LoadGameForUser(int playerLocalNumber, SaveFileData& saveFileData);

    /// Does nothing while the main save is loading or being saved, so callers may ask freely.
    void SaveGameForAllUsers();
    /// Writes at once, or after the load from within which it was called. Only the main user has a file.
    void SaveGameForUser(int playerLocalNumber, SaveFileData& saveFileData);

    /// The player holds the main save while on the main controller.
    void OnLocalPlayerAdded(int playerLocalNumber, bool onMainController);
    void OnLocalPlayerRemoved(int playerLocalNumber);
    void OnMainControllerRemoved();

    // Neither of these saves.
    void ClearKeybindings();
    void ClearStatsAndUnlocks(int localPlayerNumber);

    /// The growth stage of the hub's tree.
    int TreehouseLevel();

private:
    static constexpr int kSlotCount = 4;

    struct Slot {
        bool holdsMainSave = false;
    };

    StatTracker();

    Slot* SlotOf(int playerLocalNumber);
    void FinishLoad(SaveFileData& saveFileData);
    void SaveAfterLoad(int playerLocalNumber, Ref<SaveFileData> saveFileData);
    void DoSaveForUser(int playerLocalNumber, Ref<SaveFileData> saveFileData);

    std::unique_ptr<SaveFileData> mainUserSaveFileData;
    SaveFileStatus mainUserSaveStatus = SaveFileStatus::NONE;
    std::array<Slot, kSlotCount> slots;
    std::unique_ptr<Object> follower;

    // The worker thread sees these two.
    std::atomic<bool> saveInProgress = false;
    std::atomic<bool> loadInProgress = false;
};

}  // namespace tarnwick
