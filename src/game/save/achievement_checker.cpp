/*
 * Tests a save's statistics against fixed goals and hands the names of those reached to
 * SetAchievement, which a subclass implements. Counted goals stand in one table: a public check
 * picks a family, CheckFamily walks its rows, and CheckStatThreshold asks the save whether the
 * count is high enough. Characters, levels and outfits are judged from arrays instead, and grant
 * nothing to a save marked as a cheater. Nothing here remembers what was granted, so a subclass
 * must expect the same name more than once.
 */
#include "game/save/achievement_checker.h"

#include <bit>

#include "engine/core/log.h"
#include "game/save/save_file_data.h"

namespace tarnwick {

// Ties rows of the table to the public check that tests them together.
enum class AchievementChecker::Family {
    Building,
    SuddenDeaths,
    Deaths,
    LostCoins,
    Games,
    WallJumps,
    OnlineGames,
    Points,
    Teleports,
    Traps
};

// The views refer to string literals, so they stay valid for the whole run. `statName` has to name
// a StatCount, because the goal check looks for that kind and logs an error otherwise.
struct AchievementChecker::AchievementThreshold {
    Family family;
    std::string_view achievement;
    std::string_view statName;
    int threshold;
};

// One statistic may have several rows: GamesPlayed has goals at 10, 30 and 100, and a save with 30
// games meets the first two. A new row in an existing family needs no other code, and the order of
// rows doesn't matter, since the lookups walk the whole table.
std::span<const AchievementChecker::AchievementThreshold> AchievementChecker::AchievementThresholds() {
    static constexpr AchievementThreshold kTable[]{
        {Family::Building, "Craftsperson", "PiecesGlued", 1},
        {Family::Building, "Engineer", "LargeContraptionsMade", 1},
        {Family::SuddenDeaths, "Clutch_Performer", "TotalSuddenDeaths", 20},
        {Family::Deaths, "Quistrel_Audition", "DeathsByFalling", 100},
        {Family::Deaths, "Animal_Cruelty", "DeathsByTrap", 100},
        {Family::Deaths, "Archer", "DeathsByArrow", 100},
        {Family::Deaths, "Goon", "DeathsByHockeyPuck", 100},
        {Family::Deaths, "Not_So_Sharp", "DeathsByBarbedWire", 10},
        {Family::Deaths, "Spaghetti_Award", "DeathsByBlackHole", 50},
        {Family::LostCoins, "Droppin_Bills", "CoinsLost", 10},
        {Family::Games, "Gettin_the_Hang_of_It", "GamesPlayed", 10},
        {Family::Games, "Seasoned_Vet", "GamesPlayed", 30},
        {Family::Games, "Zarvel_Expert", "GamesPlayed", 100},
        {Family::WallJumps, "Neat_and_Nimble", "WallJumps", 1000},
        {Family::OnlineGames, "Techie", "OnlineGamesPlayed", 10},
        {Family::OnlineGames, "Showoff", "OnlineGamesPlayed", 50},
        {Family::Points, "Necromancer_Dancer", "PostmortemVictories", 10},
        {Family::Points, "Greedy_McGreedster", "CoinsCollected", 50},
        {Family::Points, "Comeback_Kid", "ComebackPointsEarned", 50},
        {Family::Points, "Solo_Master", "SoloPointsEarned", 100},
        {Family::Teleports, "Space_Time_Cadet", "TimesTeleported", 50},
        {Family::Traps, "Trappist", "TrapsPlaced", 200},
        {Family::Traps, "Threat_to_Public_Security", "TrapsPlaced", 1000},
    };
    return kTable;
}

AchievementChecker& AchievementChecker::Instance() {
    // The lambda runs only on the first call, so the message is logged once however often the
    // checker is asked for.
    static NoAchievementChecker instance = [] {
        // Ordinary on every machine that runs this game, so no warning.
        Log::Info("The selected platform does not support achievements.");
        return NoAchievementChecker();
    }();
    return instance;
}

void AchievementChecker::CheckStatThreshold(const SaveFileData& save, std::string_view achievementName) {
    // A name that no row has falls through without a message.
    for (const AchievementThreshold& goal : AchievementThresholds()) {
        if (goal.achievement == achievementName && save.CheckStatCountGoalReached(goal.statName, goal.threshold)) {
            SetAchievement(save, achievementName);
        }
    }
}

void AchievementChecker::CheckFamily(const SaveFileData& save, Family family) {
    for (const AchievementThreshold& goal : AchievementThresholds()) {
        // Looks the row up again by its name. The names are unique, so a row is tested once; two
        // rows of a family that shared a name would both be tested twice.
        if (goal.family == family) CheckStatThreshold(save, goal.achievement);
    }
}

// Runs the ten families of the table and the three unlock checks, so a new family needs a call
// here too. Takin_On_the_World and Back_to_the_Basics are absent because no statistic is tested
// for them: the callers of their own methods decide.
void AchievementChecker::CheckAllAchievements(const SaveFileData& save) {
    GamesPlayedAchievementCheck(save);
    OnlineGamesPlayedAchievementCheck(save);
    TrapAchievementCheck(save);
    CharacterUnlockedAchievementCheck(save);
    LevelsUnlockedAchievementCheck(save);
    OutfitsUnlockedAchievementCheck(save);
    DeathAchievementChecks(save);
    NeatAndNimbleAchievementChecks(save);
    BuildingAchievementChecks(save);
    DroppinBillsAchievementCheck(save);
    PointAchievementChecks(save);
    SpaceTimeCadetAchievementCheck(save);
    ClutchPerformerAchievementCheck(save);
}

void AchievementChecker::BuildingAchievementChecks(const SaveFileData& save) { CheckFamily(save, Family::Building); }

void AchievementChecker::ClutchPerformerAchievementCheck(const SaveFileData& save) {
    CheckFamily(save, Family::SuddenDeaths);
}

void AchievementChecker::DeathAchievementChecks(const SaveFileData& save) { CheckFamily(save, Family::Deaths); }

void AchievementChecker::DroppinBillsAchievementCheck(const SaveFileData& save) {
    CheckFamily(save, Family::LostCoins);
}

void AchievementChecker::GamesPlayedAchievementCheck(const SaveFileData& save) { CheckFamily(save, Family::Games); }

void AchievementChecker::NeatAndNimbleAchievementChecks(const SaveFileData& save) {
    CheckFamily(save, Family::WallJumps);
}

void AchievementChecker::OnlineGamesPlayedAchievementCheck(const SaveFileData& save) {
    CheckFamily(save, Family::OnlineGames);
}

void AchievementChecker::PointAchievementChecks(const SaveFileData& save) { CheckFamily(save, Family::Points); }

void AchievementChecker::SpaceTimeCadetAchievementCheck(const SaveFileData& save) {
    CheckFamily(save, Family::Teleports);
}

void AchievementChecker::TrapAchievementCheck(const SaveFileData& save) { CheckFamily(save, Family::Traps); }

void AchievementChecker::CheckUnlock(const SaveFileData& save, std::string_view stat, int index,
                                     std::string_view achievement) {
    // CheckStatBoolArray answers false for an index above 99, so such an entry grants nothing.
    if (!save.IsCheater() && save.CheckStatBoolArray(stat, index)) SetAchievement(save, achievement);
}

void AchievementChecker::CharacterUnlockedAchievementCheck(const SaveFileData& save) {
    // The enum's value is the index in the array, so renumbering Animals would make these lines
    // test other characters.
    CheckUnlock(save, "CharactersUnlocked", static_cast<int>(Animals::CHAMELEON), "A_New_Friend_Appears");
    CheckUnlock(save, "CharactersUnlocked", static_cast<int>(Animals::TURTLE), "Building_A_Community");
}

void AchievementChecker::LevelsUnlockedAchievementCheck(const SaveFileData& save) {
    CheckUnlock(save, "LevelsUnlocked", static_cast<int>(LevelName::OLDMANSION), "Young_Explorer");
    CheckUnlock(save, "LevelsUnlocked", static_cast<int>(LevelName::METRO), "Farrowden");
}

void AchievementChecker::OutfitsUnlockedAchievementCheck(const SaveFileData& save) {
    // Only the lowest four bits of a mask count as outfits: 0b10110 is cut to 0b0110 and adds two.
    // Being unsigned, the constant also makes the masked value unsigned, which std::popcount
    // requires.
    constexpr unsigned kUnlockableBits = 0b1111;
    if (save.IsCheater()) return;
    int outfits = 0;
    for (const int mask : save.Stat<StatCountArray>("OutfitsUnlocked").values)
        outfits += std::popcount(mask & kUnlockableBits);
    if (outfits > 0) SetAchievement(save, "Gettin_Fancy");
    // Not an alternative to the line above: a full set passes both tests and earns both
    // achievements in one call. At four outfits a mask, 44 takes at least eleven masks.
    if (outfits >= totalUnlockableOutfits) SetAchievement(save, "Full_Wardrobe");
}

}  // namespace tarnwick
