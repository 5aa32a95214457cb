/*
 * Guesses what the player may unlock next and shows its name, refreshed at an interval by a
 * coroutine that Start sets going. GetValue tries the mansion, the further levels, the animals and
 * the outfits in that order and returns the first guess that fits, else "None".
 */
#include "game/save/stats_next_unlock.h"

#include "game/core/enum_names.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

struct AnimalAfterLevel {
    LevelName level;
    Animals animal;
    // The text shown, which may differ from the enumerator: ROBOT reads "Robot Bunny".
    const char* name;
};

/// Each animal is earned once its level is open.
constexpr AnimalAfterLevel kAnimalsAfterLevels[] = {
    {LevelName::OLDMANSION, Animals::SQUIRREL, "Squirrel"}, {LevelName::PYRAMID, Animals::CHAMELEON, "Chameleon"},
    {LevelName::METALPLANT, Animals::ROBOT, "Robot Bunny"}, {LevelName::ICEBERG, Animals::ELEPHANT, "Elephant"},
    {LevelName::JUNGLETEMPLE, Animals::MONKEY, "Monkey"},   {LevelName::CRUMBLINGBRIDGE, Animals::SNAKE, "Snake"},
    {LevelName::NUCLEARPLANT, Animals::HIPPO, "Hippo"},     {LevelName::METRO, Animals::TURTLE, "Turtle"},
};

/// The blank level hangs on no branch, so the pier leads to the temple.
int NextLevelAfter(int level) { return level == static_cast<int>(LevelName::PIER) ? level + 2 : level + 1; }

}  // namespace

void StatsNextUnlock::Start() {
    // The first guess shows after one interval.
    FindText();
    StartRoutine(Refresh());
}

Routine StatsNextUnlock::Refresh() {
    for (;;) {
        // The interval is read anew each round, so a change takes effect after the wait under way.
        co_await Seconds(updateInterval);
        Reload();
    }
}

std::string StatsNextUnlock::GetValue() const {
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    const auto& played = save.Stat<StatCountArray>("LevelsPlayed");
    const auto& levels = save.Stat<StatBoolArray>("LevelsUnlocked");
    const auto& animals = save.Stat<StatBoolArray>("CharactersUnlocked");
    const auto count = [&](const char* name) { return save.Stat<StatCount>(name).count; };
    // An index past the end counts as locked or unplayed, where At alone would throw. For a count
    // array, a number other than 0 is true.
    const auto at = [](const auto& array, int index) {
        return index >= 0 && index < static_cast<int>(array.values.size()) && array.At(index);
    };

    if (at(played, 0) && at(played, 1) && !at(levels, static_cast<int>(LevelName::OLDMANSION))) return "OLDMANSION";
    if (count("GamesSinceLastLevelUnlocked") >= 3) {
        constexpr int kBlank = static_cast<int>(LevelName::BLANKLEVEL);
        // The bound is on the level led to, so METRO is the last one that can be named.
        for (int level = 1; NextLevelAfter(level) <= static_cast<int>(LevelName::METRO); ++level) {
            if (level == kBlank) continue;
            const int next = NextLevelAfter(level);
            // The lowest level that is open and played, with its follower still locked, decides.
            // From the pier the follower is two on, past the blank level.
            if (at(played, level) && !at(levels, next) && at(levels, level)) {
                return EnumName(static_cast<LevelName>(next));
            }
        }
    }
    if (count("GamesSinceLastCharacterLevelUnlocked") >= 3) {
        // The table's order decides when several animals qualify.
        for (const auto& [level, animal, name] : kAnimalsAfterLevels) {
            if (at(levels, static_cast<int>(level)) && !at(animals, static_cast<int>(animal))) return name;
        }
    }
    if (count("GamesPlayed") >= 3) {
        const auto& outfits = save.Stat<StatCountArray>("OutfitsUnlocked");
        // Entry 0 is passed over. One matching entry is enough, and the text does not say which
        // animal it was.
        for (std::size_t animal = 1; animal < outfits.values.size(); ++animal) {
            if (outfits.values[animal] < 3) return "Possible outfit?";
        }
    }
    return "None";
}

}  // namespace tarnwick
