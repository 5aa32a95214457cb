#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "game/core/point_block_type.h"

namespace tarnwick {

struct PointData {
    PointBlockType type = PointBlockType::Win;
    bool enabled = false;
    int value = 0;             // in fiftieths of a point
    bool alwaysAward = false;  // also in a round that everybody or nobody finished
    bool requiresWin = false;
    bool hotseatAllowed = false;

    bool operator==(const PointData&) const = default;
};

/// What each type of point is worth, in a preset or in the current rules. A type without an entry is off and worthless.
class PointTable {
public:
    OrderedMap<PointBlockType, PointData> points;

    bool PointTypeEnabled(PointBlockType type) const { return Entry(type).enabled; }
    bool AlwaysAwardPointType(PointBlockType type) const { return Entry(type).alwaysAward; }
    int PointTypeValue(PointBlockType type) const { return Entry(type).value; }
    /// Whether reaching the goal can earn something even in a round that everybody finished.
    bool AnyWinnerPointsEnabled() const;

private:
    PointData Entry(PointBlockType type) const;
};

}  // namespace tarnwick
