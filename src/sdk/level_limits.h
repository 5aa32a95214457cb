#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

/// What no honest run of a level can beat, so that a board holds only what a run can give: the services refuse
/// what lies beyond, and the game sends none of it.
struct LevelLimits {
    /// No run ends sooner than this after its start.
    std::int64_t fastestMilliseconds = 0;
    /// Nor carries more coins to the goal.
    std::int64_t mostCoins = 0;

    bool Allows(std::int64_t milliseconds, std::int64_t coins) const {
        return milliseconds >= fastestMilliseconds && coins <= mostCoins;
    }
    /// What either of two allows, for a board that takes runs of either.
    LevelLimits Or(const LevelLimits& other) const;
};

/// Units a second of the run's clock, which counts real time, that nothing carries an animal faster than: above
/// the top speed that its movement is held to, boosted, with the highest jumps and the largest size, at the fastest
/// game speed (some 140), and above a teleporter's pace over any distance within a level (its travel takes longer
/// the farther its twin is).
inline constexpr float kFastestAnimal = 200;
/// How far from the goal an animal of the largest size, standing anywhere in a start, may already touch it.
inline constexpr float kGoalReach = 9;
/// One physics step: no run ends before the first.
inline constexpr std::int64_t kShortestRun = 20;

/// The block number that a level file gives a coin (the game's table of pieces keeps it).
inline constexpr int kCoinBlock = 10;
/// The classes of a map's objects that each hold a coin.
inline constexpr std::string_view kCoinHolders[] = {"Coin", "IdolAndBoulder"};

/// From the text of a built-in level's map: the straight way from its nearest start to its goal at the fastest an
/// animal moves, and the coins of its own. A map without a start or a goal (whose player places them) gives the
/// shortest run. Throws std::runtime_error for text that is no map.
LevelLimits MapLevelLimits(std::string_view mapText);

/// A built-in level's, by its scene's name, from the game's assets (read once); nothing for a scene that is none of
/// the game's, or a map that cannot be read.
std::optional<LevelLimits> BuiltInLevelLimits(std::string_view scene);

/// A shared level's, from its file: its scene's, with the coins of the pieces placed in it. Nothing for bytes that
/// are no level of one of the game's scenes.
std::optional<LevelLimits> SharedLevelLimits(std::string_view levelFile);

}  // namespace tarnwick
