#include "game/character/ghost_data.h"

namespace tarnwick {

GhostData::GhostDataPoint GhostData::GetDataForTime(float time, bool interpolate) const {
    const auto next = std::partition_point(dataPoints.begin(), dataPoints.end(),
                                           [time](const GhostDataPoint& point) { return point.timestamp <= time; });
    if (next == dataPoints.begin()) return {};
    GhostDataPoint point = *std::prev(next);
    if (interpolate && next != dataPoints.end() && point.valid && next->valid) {
        point.position = Lerp(point.position, next->position, InverseLerp(point.timestamp, next->timestamp, time));
        point.timestamp = time;
    }
    return point;
}

}  // namespace tarnwick
