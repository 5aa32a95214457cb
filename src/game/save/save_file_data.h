#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/storage/bytes.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"
#include "game/core/level_types.h"
#include "game/input/input_key.h"
#include "game/save/stat.h"

namespace tarnwick {

struct SnapshotInfo;

/// Everything in a save but its statistics: plain values, copied as a whole.
struct SaveRecords {
    /// Rows of an action's number and a key code.
    using KeyGrid = std::array<std::array<int, 2>, 22>;

    struct RecentSnapshotEntry {
        enum class SnapshotType { Uploaded, Downloaded };

        SnapshotType type = SnapshotType::Uploaded;
        std::string code;
        std::string name;
    };
    struct FavoriteSnapshotEntry {
        std::string name;
        std::string code;  // empty for a local level that was never shared
    };
    struct PortalSnapshotEntry {
        std::string name;
        std::string code;
        LevelTypes levelType = LevelTypes::Versus;
    };

    static constexpr double kDefaultSkillMean = 25;
    static constexpr double kDefaultSkillStdDev = 25.0 / 3;

    float soundVolume = 1;
    float musicVolume = 1;
    bool vSync = true;
    bool backgroundAudio = false;
    int afkAutoKickTime = 30;  // seconds
    bool crossPlatformToggle = true;
    /// The player's current bindings, despite their names.
    KeyGrid defaultKeys{};
    KeyGrid defaultAltKeys{};
    bool hideVersion = false;
    double skillMean = kDefaultSkillMean;
    double skillStdDev = kDefaultSkillStdDev;
    std::optional<std::string> language;  // none until the player picks one
    std::string creationDate = "Not set";
    std::string lastSaveDate = "Not set";  // of the document that this was read from

    std::vector<RecentSnapshotEntry> recentSnapshotEntries;  // newest first
    std::vector<FavoriteSnapshotEntry> favoriteSnapshots;    // newest first
    std::map<std::string, int> snapshotSequenceNumbers;      // by scene name
    std::map<std::string, std::string> localSnapshotCodes;   // by file name
    std::vector<PortalSnapshotEntry> portalSnapshotEntries;  // by slot
};

/// One player's profile: statistics, unlocks, settings, key bindings and the levels they shared or liked.
/// The main one is replaced on every return to the main menu: fetch it from StatTracker each time, or hold a Ref.
class SaveFileData : public SaveRecords, public Object {
public:
    static constexpr int numLevels = levelCount;
    static constexpr int maxCodeHistoryLength = 50;

    SaveFileData();

    std::unique_ptr<SaveFileData> Clone() const;
    /// The content of a save file, without its line end.
    Bytes GetSaveFileBytes() const;

    // Statistics and unlocks

    void AddStatCount(std::string_view name);
    void AddStatFloat(std::string_view name);
    void AddStatBool(std::string_view name);
    void AddStatCountArray(std::string_view name, int elements);
    void AddStatFloatArray(std::string_view name, int elements);
    void AddStatBoolArray(std::string_view name, int elements);

    /// Back to zero, with only what a new player has unlocked.
    void ResetStats();
    void ClearAllDirtyFlags();

    StatBase* GetStat(std::string_view name) const;
    /// Null when there is none, and also, with an error line, when it is of another kind.
    template <class Kind>
    Kind* GetStat(std::string_view name) const {
        return static_cast<Kind*>(FindOfKind(name, Kind::kType));
    }
    /// For a statistic that every save has: `save.Stat<StatBoolArray>("LevelsUnlocked").At(level)`. Throws otherwise.
    template <class Kind>
    Kind& Stat(std::string_view name) const {
        return static_cast<Kind&>(RequireOfKind(name, Kind::kType));
    }

    // A wrong name or kind logs an error. An index above 99 (a random or prototype level) is ignored; any other
    // outside the array throws std::out_of_range.
    void IncrementStat(std::string_view name);
    void DecrementStat(std::string_view name);
    void IncrementStat(std::string_view name, int arrayIndex);
    void DecrementStat(std::string_view name, int arrayIndex);
    void IncrementStat(std::string_view name, float incrementValue);
    void IncrementStat(std::string_view name, int arrayIndex, float incrementValue);

    bool CheckStatCountGoalReached(std::string_view name, int threshold) const;
    bool CheckStatBoolArray(std::string_view name, int index) const;
    bool IsCheater() const;

    // Key bindings. An action without a row has none and cannot be given one.

    std::optional<KeyCode> GetKeyBinding(InputKey eventKey) const;
    std::optional<KeyCode> GetAltKeyBinding(InputKey eventKey) const;
    void SetKeyBinding(InputKey inputKey, KeyCode keycode);
    void SetAltKeyBinding(InputKey inputKey, KeyCode keycode);

    // Settings

    static void ApplySoundVolumes(float bgm, float sfx);
    /// Hands the volumes, vertical sync, cross-play, language and key bindings to the running game.
    void ApplySettings() const;

    // Shared levels

    void AddRecentSnapshotCode(RecentSnapshotEntry::SnapshotType type, std::string code, std::string name);

    void AddFavoriteSnapshotCode(std::string name, std::string code);
    void AddCodeToLocalFavorite(std::string_view name, std::string_view code);
    void RemoveFavoriteSnapshotCode(std::string_view name, std::string_view code);
    bool IsFavorite(std::string_view name, std::string_view code) const;

    void AssociateLocalSnapshotCode(const std::string& filename, std::string code);
    void RemoveLocalSnapshotCodeAssociation(const std::string& filename);
    bool IsLocalSnapshotWithCode(const std::string& filename, std::string_view code) const;
    /// Forgets the share codes of local levels whose files are gone. The folder is listed on the worker thread.
    void ForgetMissingLocalSnapshotCodes();

    /// Replaces every slot; a null description leaves its slot empty.
    void SetPortalInfo(std::span<const SnapshotInfo* const> snapshotInfos);
    void SetPortalInfo(int portalIdx, const SnapshotInfo& snapshotInfo);

private:
    void AddStat(std::string_view name, std::unique_ptr<StatBase> stat);
    StatBase* FindOfKind(std::string_view name, StatBase::StatType type) const;
    StatBase& RequireOfKind(std::string_view name, StatBase::StatType type) const;
    template <class Kind>
    Kind* FindToChange(std::string_view name, std::string_view operation) const;

    std::map<std::string, std::unique_ptr<StatBase>, std::less<>> stats;
};

}  // namespace tarnwick
