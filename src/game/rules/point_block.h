#pragma once

#include "game/core/point_block_type.h"

namespace tarnwick {

/// One awarded point.
struct PointBlock {
    using PointBlockType = tarnwick::PointBlockType;

    PointBlockType type{};
    int playerNumber = 0;  // a network number

    // Both go by the rules as they are now.
    int PointValue() const;
    bool AlwaysAward() const;

    bool operator==(const PointBlock&) const = default;
};

}  // namespace tarnwick
