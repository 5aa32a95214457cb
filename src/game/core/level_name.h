/*
 * Numbers the levels and ties each number to its text name and, for the run from 0 to METRO, to a
 * row of scene, title and sound names. The value of a LevelName doubles as an index into kLevels,
 * so the enum's order, the table's order and levelCount have to change together; a compile-time
 * check compares them. FactsOf is the bounds-checked way into the table, and RANDOM and the
 * prototypes sit from 100 up, outside it.
 */
#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// The numbers are stored in saves and sent to peers.
enum class LevelName {
    // Counting starts at 0 and goes up by one, so METRO is 19. A level inserted in the middle
    // would renumber those after it, and numbers already stored would then mean other levels.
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
    // The jump to 100 leaves 20 to 99 free for further numbered levels; the prototypes count on
    // from here, 101 to 106.
    RANDOM = 100,
    PROTOTYPE1,
    PROTOTYPE2,
    PROTOTYPE3,
    PROTOTYPE4,
    PROTOTYPE5,
    PROTOTYPE6,
};

// The parameter has no name because only its type matters: it picks this overload among the
// EnumMembers of other enums.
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
inline constexpr int levelCount = static_cast<int>(LevelName::METRO) + 1;

/// Everything a level is called. Its scene names it in level files and on the boards, and its map is
/// `levels/<scene>.tmj`; the title is a localisation term. The sound events are matched exactly.
struct LevelFacts {
    // Repeats the row's own index, so that the check below the table can prove the order.
    LevelName level;
    // Need not resemble the enumerator: OLDMANSION has the scene "RicketyHouse".
    const char* scene;
    const char* title;
    // Cannot be composed from a pattern: SPACELEVEL and BALLROOM begin with "Mus_", the other rows
    // with "MUS_".
    const char* music;
    const char* ambience;
    /// What its door plays while the first voter stands before it.
    const char* doorHover;
};

/// One row for each numbered level, in the order of LevelName.
inline constexpr LevelFacts kLevels[levelCount] = {
    {LevelName::FARM, "Farm", "LevelNames/The Farm", "MUS_Level_Farm", "SFX_Level_Farm_Ambiance",
     "UI_Hover_Level_Farm_Ambiance"},
    {LevelName::ROOFTOPS, "Rooftops", "LevelNames/Rooftops", "MUS_Level_Rooftop", "SFX_Level_Rooftops",
     "UI_Hover_Level_Rooftops"},
    {LevelName::OLDMANSION, "RicketyHouse", "LevelNames/Old House", "MUS_Level_Oldhouse", "SFX_Level_OldHouse",
     "UI_Hover_Level_OldHouse"},
    {LevelName::WATERFALL, "Waterfall", "LevelNames/Waterfall", "MUS_Level_WaterFall", "SFX_Level_Waterfall",
     "UI_Hover_Level_Waterfall"},
    {LevelName::PYRAMID, "Pyramid", "LevelNames/Desert", "MUS_Level_Pyramid", "SFX_Level_Pyramid",
     "UI_Hover_Level_Pyramid"},
    {LevelName::WINDMILL, "WindMill", "LevelNames/Windmill", "MUS_Level_Windmill", "SFX_Level_Windmill",
     "UI_Hover_Level_Windmill"},
    {LevelName::METALPLANT, "MetalPlant", "LevelNames/Metal Plant", "MUS_Level_Metal_Plant", "SFX_Level_Metal_Plant",
     "UI_Hover_Level_Rooftops"},
    {LevelName::ICEBERG, "Iceberg", "LevelNames/Iceberg", "MUS_Level_Iceberg", "SFX_Level_Iceberg",
     "UI_Hover_Level_Rooftops"},
    {LevelName::DANCEPARTY, "DanceParty", "LevelNames/Dance Party", "MUS_Level_DanceParty", "SFX_Level_DanceParty",
     "UI_Hover_Level_Rooftops"},
    {LevelName::PIER, "Pier", "LevelNames/The Pier", "MUS_Level_Pier", "SFX_Level_Pier", "UI_Hover_Level_Rooftops"},
    {LevelName::BLANKLEVEL, "BlankLevel", "LevelNames/Blank Level", "MUS_Menu_Start", "SFX_Level_BlankLevel",
     "UI_Hover_Level_Lobby_Ambiance"},
    {LevelName::JUNGLETEMPLE, "JungleTemple", "LevelNames/Jungle", "MUS_Level_JungleTemple", "SFX_Level_Jungle_Temple",
     "UI_Hover_Level_Rooftops"},
    {LevelName::VOLCANO, "Volcano", "LevelNames/Volcano", "MUS_Level_Volcano", "SFX_Level_Volcano",
     "UI_Hover_Level_Rooftops"},
    {LevelName::CRUMBLINGBRIDGE, "CrumblingBridge", "LevelNames/CrumblingBridge", "MUS_Crumbling_Bridge",
     "SFX_Level_Crumbling_Bridge", "UI_Hover_Crumbling_Bridge"},
    {LevelName::NUCLEARPLANT, "NuclearPlant", "LevelNames/NuclearPlant", "MUS_Nuclear_Plant", "SFX_Level_Nuclear_Plant",
     "UI_Hover_Level_Rooftops"},
    {LevelName::TRONLEVEL, "TronLevel", "LevelNames/TronLevel", "MUS_Light_Bridge", "SFX_Level_Light_Bridge",
     "UI_Hover_Level_Rooftops"},
    {LevelName::SPACELEVEL, "SpaceLevel", "LevelNames/SpaceLevel", "Mus_Level_Space", "SFX_Level_Space",
     "UI_Hover_Level_Rooftops"},
    {LevelName::BALLROOM, "Ballroom", "LevelNames/TheBallroom", "Mus_Level_Ballroom", "SFX_Level_Ballroom",
     "UI_Hover_Level_Rooftops"},
    {LevelName::ROLLERCOASTER, "RollerCoaster", "LevelNames/RollerCoaster", "MUS_Level_RollerCoaster",
     "SFX_Level_RollerCoaster", "UI_Hover_Level_RollerCoaster"},
    {LevelName::METRO, "Metro", "LevelNames/Metro", "MUS_Level_Subway", "SFX_Level_Subway", "UI_Hover_Level_Rooftops"},
};

// Fails the build when a row is out of place or missing. With the last row left out, entry 19
// would be zero-initialised, its level would read as FARM (0), and 0 is not 19.
static_assert([] {
    for (int number = 0; number < levelCount; ++number) {
        if (static_cast<int>(kLevels[number].level) != number) return false;
    }
    return true;
}());

/// The row of a numbered level; none for RANDOM and the prototypes.
constexpr const LevelFacts* FactsOf(LevelName level) {
    const int number = static_cast<int>(level);
    // METRO (19) gives the last row; RANDOM (100) gives null, so callers must test the result
    // before using it. The pointer leads into the constant table and stays valid for the whole
    // run.
    return number >= 0 && number < levelCount ? &kLevels[number] : nullptr;
}

// Relies on the prototypes being declared in one unbroken run: 101 to 106 pass, RANDOM at 100 does
// not.
constexpr bool IsPrototypeLevel(LevelName level) {
    return level >= LevelName::PROTOTYPE1 && level <= LevelName::PROTOTYPE6;
}

}  // namespace tarnwick
