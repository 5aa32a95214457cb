#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/level_types.h"

namespace tarnwick {

/// Which list the terminal shows, and how it is narrowed. The terminal always holds a copy: the filters that the
/// terminal's controls carry are never changed.
struct SortingFilter {
    enum class FilterTypes { Featured, Trending, Sorted, Local, Recent, Favourites };
    enum class InfoLineTypes { None, Author, TimeSinceCreation, LevelType, Difficulty, Points, PlayCount };
    enum class UgcTypes { None, New, MyLevel };

    FilterTypes filterType = FilterTypes::Sorted;
    LevelTypes levelType = LevelTypes::Versus;
    /// The account whose levels are listed.
    std::string restrictToUserId;
    bool allowUnpublished = false;
    /// Only levels of the last n days; 0 for any age.
    int cutoffDays = 0;
    /// The band of finished shares of attempts.
    float lowerDifficultyBound = 0;
    float upperDifficultyBound = 1;
    std::string searchTerms;
    InfoLineTypes infoLine1 = InfoLineTypes::Author;
    InfoLineTypes infoLine2 = InfoLineTypes::TimeSinceCreation;
    /// 0 every level, 1 only those with modifiers, 2 only those without.
    int showMods = 0;
    UgcTypes ugcType = UgcTypes::None;

    bool IsSpecialFilterType() const {
        return filterType == FilterTypes::Local || filterType == FilterTypes::Recent ||
               filterType == FilterTypes::Favourites;
    }
    bool IsOnline() const { return !IsSpecialFilterType(); }
};

enum class SpecialFilterType { Local, Recent, Favourites };

/// The ready-made list of an entry of the main dropdown.
class FeaturedQuickFilter : public Component {
public:
    SortingFilter sortingFilter;
};

/// Marks an entry of the main dropdown that lists this device's levels, the looked-up code or the favourites.
class FeaturedSpecialFilter : public Component {
public:
    SpecialFilterType type = SpecialFilterType::Local;
};

class FeaturedLevelTypeDropdownData : public Component {
public:
    LevelTypes levelType = LevelTypes::Any;
};

class FeaturedDateCutoffDropdownData : public Component {
public:
    int days = 0;
};

/// Set up from the game's settings, but for the first entry, which takes every level.
class FeaturedDifficultyDropdownData : public Component {
public:
    float lowerLimit = 0;
    float upperLimit = 1;
};

}  // namespace tarnwick
