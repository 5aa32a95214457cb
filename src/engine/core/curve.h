#pragma once

#include <initializer_list>
#include <vector>

namespace tarnwick {

/// A function given by keys in ascending time: `Curve{{0, 0.6f}, {0.15f, 1}}`. It holds its end values outside them,
/// and is 0 everywhere when it has none.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    static Curve Constant(float value) { return {{0, value}}; }
    /// Eases out of each key and into the next, instead of joining them with straight lines.
    static Curve Eased(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
    bool eased = false;
};

}  // namespace tarnwick
