/*
 * Finds the colour at a time by blending the two keys around it.
 */
#include "engine/render/gradient.h"

#include "engine/core/math.h"

namespace tarnwick {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return colors::kWhite;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // With keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
        if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return keys.back().color;
}

}  // namespace tarnwick
