#include "game/rules/point_table.h"

namespace tarnwick {

std::vector<pointBlockType> PointTable::PointTypes() const {
    std::vector<pointBlockType> types;
    for (const auto& [type, point] : points) types.push_back(type);
    return types;
}

bool PointTable::AnyWinnerPointsEnabled() const {
    for (const auto& [type, point] : points) {
        if (point.enabled && point.AlwaysAward && point.requiresWin) return true;
    }
    return false;
}

PointData PointTable::Entry(pointBlockType type) const {
    const PointData* point = points.Find(type);
    return point ? *point : PointData{type};
}

}  // namespace tarnwick
