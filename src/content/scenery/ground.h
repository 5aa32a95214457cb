#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tarnwick {

class GameObject;

struct GroundPalette {
    Color turf = Color::Hex(0x6db452);
    Color turfLight = Color::Hex(0xa3d977);
    Color tufts = Color::Hex(0x569e48);                                                           // clear for none
    std::array<Color, 3> soil{Color::Hex(0x9c6548), Color::Hex(0x87533f), Color::Hex(0x6e4436)};  // from the top
    std::array<Color, 2> pebbles{Color::Hex(0xc48f66), Color::Hex(0xb3988f)};
};

/// Which sides of a block of ground are its own edges. An open side meets a neighbouring block, and is drawn without
/// an outline, a shadow or a rounded lid, so that the two read as one ground.
struct GroundSides {
    bool left = true;
    bool right = true;
};

/// Adds the picture of a block of layered soil under a scalloped lid of turf, filling `area`. It has no collider.
GameObject& AddTurfGround(GameObject& parent, const Rect& area, const GroundPalette& palette = {},
                          GroundSides sides = {});
/// The two halves of it, for blocks that meet side by side under one lid: each block's soil with its open sides, and
/// then a lid across them all, whose top is the blocks' top.
GameObject& AddSoilGround(GameObject& parent, const Rect& area, const GroundPalette& palette = {},
                          GroundSides sides = {});
GameObject& AddTurfLid(GameObject& parent, const Rect& area, const GroundPalette& palette = {});

}  // namespace tarnwick
