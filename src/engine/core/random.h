#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace tarnwick {

/// The game's one stream of chance, for the main thread. A seed repeats a run. Not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From 0 up to 1.
    static float Value();
    static float Range(float min, float max);
    /// From `min` up to, but without, `max`; `min` when the range is empty.
    static int Range(int min, int max);

    /// Throws when `items` is empty.
    static const auto& Pick(const auto& items) { return items.at(Range(0, static_cast<int>(std::size(items)))); }

    static void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }
};

/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace tarnwick
