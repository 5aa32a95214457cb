#pragma once

namespace tarnwick {

/// A hub portal's identity on the wire. It agrees with LevelName only up to the custom slots.
enum class PortalID {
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
    CUSTOMA,
    CUSTOMB,
    CUSTOMC,
    CUSTOMD,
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

}  // namespace tarnwick
