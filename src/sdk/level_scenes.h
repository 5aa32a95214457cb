#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tarnwick {

/// The scenes of the built-in levels, by the names that level files and boards give them. A level file for any other
/// scene is none of this game's, and the services and the game both turn it away. A new level adds its scene here.
inline constexpr std::array<std::string_view, 9> kLevelScenes = {"Farm",       "Rooftops",        "RicketyHouse",
                                                                 "Waterfall",  "Pyramid",         "WindMill",
                                                                 "BlankLevel", "CrumblingBridge", "RollerCoaster"};

inline bool IsLevelScene(std::string_view scene) {
    return std::find(kLevelScenes.begin(), kLevelScenes.end(), scene) != kLevelScenes.end();
}

}  // namespace tarnwick
