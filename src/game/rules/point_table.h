#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "game/core/point_block_type.h"

namespace tarnwick {

struct PointData {
    pointBlockType type = pointBlockType::win;
    bool enabled = false;
    int Value = 0;             // in fiftieths of a point
    bool AlwaysAward = false;  // also in a round that everybody or nobody finished
    bool requiresWin = false;
    bool hotseatAllowed = false;

    bool operator==(const PointData&) const = default;
};

/// What each type of point is worth, in a preset or in the current rules. A type without an entry is off and worthless.
class PointTable {
public:
    OrderedMap<pointBlockType, PointData> points;

    bool PointTypeEnabled(pointBlockType type) const { return Entry(type).enabled; }
    bool AlwaysAwardPointType(pointBlockType type) const { return Entry(type).AlwaysAward; }
    int PointTypeValue(pointBlockType type) const { return Entry(type).Value; }
    /// Whether reaching the goal can earn something even in a round that everybody finished.
    bool AnyWinnerPointsEnabled() const;

private:
    PointData Entry(pointBlockType type) const;
};

}  // namespace tarnwick
