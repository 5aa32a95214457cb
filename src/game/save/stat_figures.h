#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "game/save/save_file_data.h"

/// The figures that the statistics show, read from a save the one way: 0, or nothing, for a statistic that the save
/// lacks and for an entry outside its array. The statistics screen's readers and the book's sheets both read here.
namespace tarnwick::StatFigures {

int CountOf(const SaveFileData& save, std::string_view name);
float AmountOf(const SaveFileData& save, std::string_view name);
/// The entries of a count array, added up.
int SumOf(const SaveFileData& save, std::string_view name);

template <class Array>
auto EntryOf(const SaveFileData& save, std::string_view name, int index) {
    const auto* stat = save.GetStat<Array>(name);
    using Value = std::decay_t<decltype(stat->At(0))>;
    if (!stat || index < 0 || index >= static_cast<int>(stat->values.size())) return Value{};
    return stat->At(index);
}

// The counts, in the order in which the statistics screen lists them.

inline constexpr std::array kGamesPlayed{"GamesPlayed",
                                         "OnlineGamesPlayed",
                                         "PartyModeGamesPlayed",
                                         "CreativeModeGamesPlayed",
                                         "SandboxModeGamesPlayed",
                                         "GamesSinceLastLevelUnlocked",
                                         "GamesSinceLastCharacterLevelUnlocked"};
inline constexpr std::array kDeaths{"TotalDeaths",
                                    "DeathsByTrap",
                                    "DeathsBySuicide",
                                    "DeathsByFalling",
                                    "DeathsByHazard",
                                    "DeathsBySpikeBall",
                                    "DeathsByBarbedWire",
                                    "DeathsByArrow",
                                    "DeathsByTennisBall",
                                    "DeathsBySpinningSaw",
                                    "DeathsByLinearSaw",
                                    "DeathsByPropeller",
                                    "DeathsByFlippingBlock",
                                    "DeathsByBlackHole",
                                    "DeathsByHockeyPuck",
                                    "DeathsByPunchingPlant",
                                    "DeathsByPressureTriggerSpikes",
                                    "DeathsByWreckingBall"};
inline constexpr std::array kPieces{
    "PiecesPlaced",         "PiecesDestroyed",      "TrapsPlaced",           "TrapsDestroyed",
    "PlatformsPlaced",      "PlatformsDestroyed",   "MovingPlatformsPlaced", "MovingPlatformsDestroyed",
    "AttachmentsPlaced",    "AttachmentsDestroyed", "BombsPlaced",           "SpecialPlaced",
    "SpecialDestroyed",     "ItemsPlaced",          "ItemsDestroyed",        "PiecesGlued",
    "LargeContraptionsMade"};
inline constexpr std::array kActions{"Jumps", "WallJumps", "TimesTeleported", "SpringBounces"};
inline constexpr std::array kDistances{"DistanceRun", "DistanceSlid"};
inline constexpr std::array kPoints{"CoinsCollected",       "CoinsLost",        "CoinsStolen",
                                    "ComebackPointsEarned", "SoloPointsEarned", "TrapPointsEarned",
                                    "PostmortemVictories"};

}  // namespace tarnwick::StatFigures
