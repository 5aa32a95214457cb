#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/math.h"
#include "engine/storage/bytes.h"
#include "game/core/animals.h"

namespace tarnwick {

/// A recorded run of one character. A copy is independent of its original.
class GhostData {
public:
    enum class GhostEvent { Invalid, Position, AnimState, SecondaryAnim, Flipped, Zombie, Jetpack, Coin, Stopwatch };
    /// Animation states are kept as their numbers.
    using Value = std::variant<bool, int, Vec3>;
    enum class ValueType { Bool, Int, Vector };

    struct GhostDataPoint {
        float timestamp = 0;
        float frameTimestamp = 0;  // of the stored point at or before this one
        Vec3 position{0, 0, 0};
        Vec3 framePosition{0, 0, 0};
        bool valid = false;
        bool interpolated = false;
        /// What changed at this moment.
        OrderedMap<GhostEvent, Value> eventVals;

        static GhostDataPoint At(float time, Vec3 position) {
            return {time, time, position, position, true, false, {}};
        }
        /// Throws when the event has a value already.
        void AddData(GhostEvent event, Value value);
        std::string ToString() const;
    };

    std::vector<GhostDataPoint> dataPoints;  // in ascending time
    Animals animal = Animals::NONE;
    std::vector<int> outfits;
    std::string playerName;

    void SetCharacterInfo(Animals recorded, std::vector<int> outfitsWorn, std::string username);
    void AddGhostData(GhostDataPoint point) { dataPoints.push_back(std::move(point)); }
    void Reset() { dataPoints.clear(); }
    GhostDataPoint LastDataPoint() const { return dataPoints.empty() ? GhostDataPoint() : dataPoints.back(); }
    /// Not valid before the first point; from the last point on, that one.
    GhostDataPoint GetDataForTime(float time, bool interpolate) const;

    std::string PrintData() const;
    /// A compressed XML document.
    Bytes Serialize() const;
};

}  // namespace tarnwick
