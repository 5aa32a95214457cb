#pragma once

#include <span>
#include <string_view>

namespace tarnwick {

class SaveFileData;

/// Decides which achievements a save has earned; a platform's subclass grants them. Call a family's check right after
/// changing the statistics that it depends on.
class AchievementChecker {
public:
    static constexpr int TotalUnlockableOutfits = 44;

    /// This platform has no achievements, so it is a NoAchievementChecker.
    static AchievementChecker& Instance();
    /// Where true, only statistics that changed since the load count.
    static bool PlatformWantsFreshStats() { return false; }

    virtual ~AchievementChecker() = default;

    virtual void SetAchievement(const SaveFileData& saveFileData, std::string_view achievement) = 0;

    void CheckAllAchievements(const SaveFileData& save);
    void Building_AchievementChecks(const SaveFileData& save);
    void Character_Unlocked_AchievementCheck(const SaveFileData& save);
    void Clutch_Performer_AchievementCheck(const SaveFileData& save);
    void Death_AchievementChecks(const SaveFileData& save);
    void Droppin_Bills_AchievementCheck(const SaveFileData& save);
    void GamesPlayed_AchievementCheck(const SaveFileData& save);
    void Levels_Unlocked_AchievementCheck(const SaveFileData& save);
    void Neat_and_Nimble_AchievementChecks(const SaveFileData& save);
    void OnlineGamesPlayed_AchievementCheck(const SaveFileData& save);
    void Outfits_Unlocked_AchievementCheck(const SaveFileData& save);
    void Point_AchievementChecks(const SaveFileData& save);
    void Space_Time_Cadet_AchievementCheck(const SaveFileData& save);
    void Trap_AchievementCheck(const SaveFileData& save);

    void Takin_On_the_World_AchievementUnlock(const SaveFileData& save) { SetAchievement(save, "Takin_On_the_World"); }
    void Back_to_the_Basics_AchievementUnlock(const SaveFileData& save) { SetAchievement(save, "Back_to_the_Basics"); }

    /// Grants the achievement of that name when its count has been reached.
    void CheckStatThreshold(const SaveFileData& save, std::string_view achievementName);

private:
    enum class Family;
    struct AchievementThreshold;

    static std::span<const AchievementThreshold> achievementThresholds();
    void CheckFamily(const SaveFileData& save, Family family);
    void CheckUnlock(const SaveFileData& save, std::string_view stat, int index, std::string_view achievement);
};

class NoAchievementChecker : public AchievementChecker {
public:
    void SetAchievement(const SaveFileData& /*saveFileData*/, std::string_view /*achievement*/) override {}
};

}  // namespace tarnwick
