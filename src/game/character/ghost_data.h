#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/math.h"

namespace tarnwick {

/// A recorded run of one character.
// TODO(character): recording, editing and the serialised form.
class GhostData {
public:
    enum class GhostEvent { Invalid, Position, AnimState, SecondaryAnim, Flipped, Zombie, Jetpack, Coin, Stopwatch };
    using Value = std::variant<bool, int, Vec3>;

    struct GhostDataPoint {
        float timestamp = 0;
        float frameTimestamp = 0;  // of the stored point at or before this one
        Vec3 position;
        Vec3 framePosition;
        bool valid = false;
        OrderedMap<GhostEvent, Value> eventVals;
    };

    std::vector<GhostDataPoint> dataPoints;  // in ascending time
    std::vector<int> outfits;
    std::string playerName;

    /// Not valid before the first point; from the last point on, that one.
    GhostDataPoint GetDataForTime(float time, bool interpolate) const;
};

}  // namespace tarnwick
