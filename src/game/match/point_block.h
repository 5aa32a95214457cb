#pragma once

#include "game/match/point_block_type.h"

namespace tarnwick {

/// One awarded point.
// TODO(match): its value under the current rules.
struct PointBlock {
    pointBlockType type{};
    int playerNumber = 0;  // a network number
};

}  // namespace tarnwick
