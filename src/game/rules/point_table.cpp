/*
 * Answers lookups by type, with a default entry, switched off and worth 0, for a missing type.
 */
#include "game/rules/point_table.h"

namespace tarnwick {

bool PointTable::AnyWinnerPointsEnabled() const {
    for (const auto& [type, point] : points) {
        if (point.enabled && point.alwaysAward && point.requiresWin) return true;
    }
    return false;
}

PointData PointTable::Entry(PointBlockType type) const {
    const PointData* point = points.Find(type);
    return point ? *point : PointData{type};
}

}  // namespace tarnwick
