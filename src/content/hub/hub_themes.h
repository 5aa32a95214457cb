#pragma once

#include <array>

#include "game/hub/party_mode_toggle.h"

namespace tarnwick {

/// The cellar's own colours, which creative mode and free play leave as they are.
inline constexpr Color kCellarWall = Color::Hex(0x4e3340), kCellarBack = Color::Hex(0x3d2836);

/// How the tree house looks in each mode, by the mode's value: creative by day, a party in the evening, a challenge
/// on the night before race day, and free play on a quiet morning. `turf` is the floor's grass by day.
std::array<TreehouseModeTheme, 4> HubThemes(Color turf);

}  // namespace tarnwick
