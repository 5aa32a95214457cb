/*
 * Holds the fixed tables that tie each statistic's name in a profile to its element in the save
 * document, and makes the text form of save dates. A row gives the element, the statistic and,
 * unless it is a single count, its kind; array rows add the element of their entries and the index
 * that numbers them. Unlocks form a group of their own, outside those returned by StatGroups. Both
 * tables are built on the first call and then shared by every caller.
 */
#include "game/save/save_layout.h"

#include <array>
#include <ctime>

#include "engine/core/time.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"

namespace tarnwick::SaveLayout {
namespace {

using enum StatBase::StatType;

// One Index serves every row counted by level, so gamesPerLevel, totalLevelTime, totalLevelRounds
// and levelsUnlocked agree on attribute and length.
constexpr Index kPerLevel{"level", levelCount};
constexpr Index kPerAnimal{"character", animalCount};

}  // namespace

// The row gamesPerLevel, for example, puts LevelsPlayed into levelCount elements, each numbered by
// a level attribute. Element and statistic names are separate keys and need not match, as
// deathsByBlackhole and DeathsByBlackHole show. Renaming an element moves the place where both
// writer and reader look, so values in existing files stay behind under the old name.
const std::vector<Group>& StatGroups() {
    static const std::vector<Group> groups{
        {"gamesPlayed",
         {
             {"totalGames", "GamesPlayed"},
             {"onlineGames", "OnlineGamesPlayed"},
             {"partyGames", "PartyModeGamesPlayed"},
             {"creativeGames", "CreativeModeGamesPlayed"},
             {"sandboxGames", "SandboxModeGamesPlayed"},
             {"gamesSinceLevel", "GamesSinceLastLevelUnlocked"},
             {"gamesSinceCharacterLevel", "GamesSinceLastCharacterLevelUnlocked"},
             {"gamesPerLevel", "LevelsPlayed", CountArray, "levelCount", kPerLevel},
         }},
        {"piecesPlaced",
         {
             {"totalPieces", "PiecesPlaced"},
             {"piecesDestroyed", "PiecesDestroyed"},
             {"trapsPlaced", "TrapsPlaced"},
             {"trapsDestroyed", "TrapsDestroyed"},
             {"platformsPlaced", "PlatformsPlaced"},
             {"platformsDestroyed", "PlatformsDestroyed"},
             {"movingPlatformsPlaced", "MovingPlatformsPlaced"},
             {"movingPlatformsDestroyed", "MovingPlatformsDestroyed"},
             {"attachmentsPlaced", "AttachmentsPlaced"},
             {"attachmentsDestroyed", "AttachmentsDestroyed"},
             {"bombsPlaced", "BombsPlaced"},
             {"specialPlaced", "SpecialPlaced"},
             {"specialDestroyed", "SpecialDestroyed"},
             {"itemsPlaced", "ItemsPlaced"},
             {"itemsDestroyed", "ItemsDestroyed"},
             {"piecesGlued", "PiecesGlued"},
             {"largeContraptionsPlaced", "LargeContraptionsMade"},
         }},
        {"playerActions",
         {
             {"jumps", "Jumps"},
             {"wallJumps", "WallJumps"},
             {"timesTeleported", "TimesTeleported"},
             {"springBounces", "SpringBounces"},
             {"distanceRun", "DistanceRun", Float},
             {"distanceSlid", "DistanceSlid", Float},
         }},
        {"deaths",
         {
             {"totalDeaths", "TotalDeaths"},
             {"deathsByTrap", "DeathsByTrap"},
             {"deathsBySuicide", "DeathsBySuicide"},
             {"deathsByFalling", "DeathsByFalling"},
             {"deathsByHazard", "DeathsByHazard"},
             {"deathsBySpikeBall", "DeathsBySpikeBall"},
             {"deathsByBarbedWire", "DeathsByBarbedWire"},
             {"deathsByArrow", "DeathsByArrow"},
             {"deathsByTennisBall", "DeathsByTennisBall"},
             {"deathsBySpinningSaw", "DeathsBySpinningSaw"},
             {"deathsByLinearSaw", "DeathsByLinearSaw"},
             {"deathsByPropeller", "DeathsByPropeller"},
             {"deathsByFlippingBlock", "DeathsByFlippingBlock"},
             {"deathsByBlackhole", "DeathsByBlackHole"},
             {"deathsByHockeyPuck", "DeathsByHockeyPuck"},
             {"deathsByPunchingPlant", "DeathsByPunchingPlant"},
             {"deathsByPressureTriggerSpikes", "DeathsByPressureTriggerSpikes"},
             {"deathsByWreckingBall", "DeathsByWreckingBall"},
             {"characterDeaths", "CharacterDeaths", CountArray, "charDeaths", kPerAnimal},
         }},
        {"points",
         {
             {"coinsCollected", "CoinsCollected"},
             {"coinsLost", "CoinsLost"},
             {"coinsStolen", "CoinsStolen"},
             {"comebackPoints", "ComebackPointsEarned"},
             {"soloPoints", "SoloPointsEarned"},
             {"trapPoints", "TrapPointsEarned"},
             {"postmortemVictories", "PostmortemVictories"},
             {"characterWins", "CharacterWins", CountArray, "charWins", kPerAnimal, false},
             {"characterSuccess", "CharacterSuccess", CountArray, "charSuccess", kPerAnimal, false},
         }},
        {"timePlayed",
         {
             {"totalMatchTime", "TotalMatchTime", Float},
             {"totalRounds", "TotalRounds"},
             {"totalSuddenDeaths", "TotalSuddenDeaths"},
             {"totalLevelTime", "TotalLevelTime", FloatArray, "levelTime", kPerLevel},
             {"totalLevelRounds", "TotalLevelRounds", CountArray, "levelRounds", kPerLevel},
         }},
    };
    return groups;
}

// CodeUsed fills the statistic Cheater and is the only single value here; the others are arrays.
// OutfitsUnlocked holds counts rather than bools because each animal's number is a mask of
// outfits: 5 has bits 1 and 4 set.
const Group& Unlocks() {
    static const Group group{"unlocks",
                             {
                                 {"charactersUnlocked", "CharactersUnlocked", BoolArray, "charUnlock", kPerAnimal},
                                 {"outfitsUnlocked", "OutfitsUnlocked", CountArray, "charOutfit", kPerAnimal},
                                 {"levelsUnlocked", "LevelsUnlocked", BoolArray, "levelUnlock", kPerLevel},
                                 {"CodeUsed", "Cheater", Bool},
                             }};
    return group;
}

// The month comes first, so comparing two of these strings does not compare their times:
// "01/01/2031" sorts before "12/31/2030".
std::string DateNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Date());
    std::tm utc{};
    // gmtime_r fills the caller's own tm, so threads do not share a buffer as they would with
    // gmtime.
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    // The text takes 19 characters and a terminating zero, 20 of the 32 available.
    std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", &utc);
    return text.data();
}

}  // namespace tarnwick::SaveLayout
