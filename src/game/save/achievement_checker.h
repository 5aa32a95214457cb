#pragma once

#include <span>
#include <string_view>

namespace tarnwick {

class SaveFileData;

/// Decides which achievements a save has earned; a platform's subclass grants them. Call a family's check right after
/// changing the statistics that it depends on.
class AchievementChecker {
public:
    static constexpr int totalUnlockableOutfits = 44;

    /// This platform has no achievements, so it is a NoAchievementChecker.
    static AchievementChecker& Instance();
    /// Where true, only statistics that changed since the load count.
    static bool PlatformWantsFreshStats() { return false; }

    virtual ~AchievementChecker() = default;

    virtual void SetAchievement(const SaveFileData& saveFileData, std::string_view achievement) = 0;

    void CheckAllAchievements(const SaveFileData& save);
    void BuildingAchievementChecks(const SaveFileData& save);
    void CharacterUnlockedAchievementCheck(const SaveFileData& save);
    void ClutchPerformerAchievementCheck(const SaveFileData& save);
    void DeathAchievementChecks(const SaveFileData& save);
    void DroppinBillsAchievementCheck(const SaveFileData& save);
    void GamesPlayedAchievementCheck(const SaveFileData& save);
    void LevelsUnlockedAchievementCheck(const SaveFileData& save);
    void NeatAndNimbleAchievementChecks(const SaveFileData& save);
    void OnlineGamesPlayedAchievementCheck(const SaveFileData& save);
    void OutfitsUnlockedAchievementCheck(const SaveFileData& save);
    void PointAchievementChecks(const SaveFileData& save);
    void SpaceTimeCadetAchievementCheck(const SaveFileData& save);
    void TrapAchievementCheck(const SaveFileData& save);

    void TakinOnTheWorldAchievementUnlock(const SaveFileData& save) { SetAchievement(save, "Takin_On_the_World"); }
    void BackToTheBasicsAchievementUnlock(const SaveFileData& save) { SetAchievement(save, "Back_to_the_Basics"); }

    /// Grants the achievement of that name when its count has been reached.
    void CheckStatThreshold(const SaveFileData& save, std::string_view achievementName);

private:
    enum class Family;
    struct AchievementThreshold;

    static std::span<const AchievementThreshold> AchievementThresholds();
    void CheckFamily(const SaveFileData& save, Family family);
    void CheckUnlock(const SaveFileData& save, std::string_view stat, int index, std::string_view achievement);
};

class NoAchievementChecker : public AchievementChecker {
public:
    void SetAchievement(const SaveFileData& /*saveFileData*/, std::string_view /*achievement*/) override {}
};

}  // namespace tarnwick
