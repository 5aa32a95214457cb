#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace tarnwick {

/// Chance for laying out decoration: the same on every machine, and apart from the game's own.
class Scatter {
public:
    explicit Scatter(int seed) : state(static_cast<std::uint32_t>(seed) * 2654435761u) {}

    float Between(float min, float max) {
        state = state * 1664525u + 1013904223u;
        return Lerp(min, max, static_cast<float>(state >> 8) / (1 << 24));
    }
    Vec2 Within(const Rect& area) { return {Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)}; }

private:
    std::uint32_t state;
};

}  // namespace tarnwick
