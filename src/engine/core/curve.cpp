/*
 * Evaluates a curve by blending between the keys on either side of a time.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

namespace tarnwick {

Curve Curve::Eased(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.eased = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the two keys blended never share a time; where keys coincide, the last
    // one counts.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    return eased ? SmoothStep(previous.value, next->value, t) : Lerp(previous.value, next->value, t);
}

}  // namespace tarnwick
