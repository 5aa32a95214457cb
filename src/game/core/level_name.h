#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// The numbers are stored in saves and sent to peers.
enum class LevelName {
    FARM,
    ROOFTOPS,
    OLDMANSION,
    WATERFALL,
    PYRAMID,
    WINDMILL,
    METALPLANT,
    ICEBERG,
    DANCEPARTY,
    PIER,
    BLANKLEVEL,
    JUNGLETEMPLE,
    VOLCANO,
    CRUMBLINGBRIDGE,
    NUCLEARPLANT,
    TRONLEVEL,
    SPACELEVEL,
    BALLROOM,
    ROLLERCOASTER,
    METRO,
    RANDOM = 100,
    PROTOTYPE1,
    PROTOTYPE2,
    PROTOTYPE3,
    PROTOTYPE4,
    PROTOTYPE5,
    PROTOTYPE6,
};

constexpr auto EnumMembers(LevelName) {
    using enum LevelName;
    return std::to_array<EnumMember<LevelName>>({
        {FARM, "FARM"},
        {ROOFTOPS, "ROOFTOPS"},
        {OLDMANSION, "OLDMANSION"},
        {WATERFALL, "WATERFALL"},
        {PYRAMID, "PYRAMID"},
        {WINDMILL, "WINDMILL"},
        {METALPLANT, "METALPLANT"},
        {ICEBERG, "ICEBERG"},
        {DANCEPARTY, "DANCEPARTY"},
        {PIER, "PIER"},
        {BLANKLEVEL, "BLANKLEVEL"},
        {JUNGLETEMPLE, "JUNGLETEMPLE"},
        {VOLCANO, "VOLCANO"},
        {CRUMBLINGBRIDGE, "CRUMBLINGBRIDGE"},
        {NUCLEARPLANT, "NUCLEARPLANT"},
        {TRONLEVEL, "TRONLEVEL"},
        {SPACELEVEL, "SPACELEVEL"},
        {BALLROOM, "BALLROOM"},
        {ROLLERCOASTER, "ROLLERCOASTER"},
        {METRO, "METRO"},
        {RANDOM, "RANDOM"},
        {PROTOTYPE1, "PROTOTYPE1"},
        {PROTOTYPE2, "PROTOTYPE2"},
        {PROTOTYPE3, "PROTOTYPE3"},
        {PROTOTYPE4, "PROTOTYPE4"},
        {PROTOTYPE5, "PROTOTYPE5"},
        {PROTOTYPE6, "PROTOTYPE6"},
    });
}

/// The levels numbered from 0, which have statistics, names and music.
inline constexpr int LevelCount = static_cast<int>(LevelName::METRO) + 1;

}  // namespace tarnwick
