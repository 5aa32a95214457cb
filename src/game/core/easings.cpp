/*
 * Eases a progress value by splitting the enumerator into a family and a shape, then evaluating
 * that family's ease-in curve, directly or mirrored. The table and the enumeration must therefore
 * keep the same order.
 */
#include "game/core/easings.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace tarnwick::Easings {
namespace {

// Four parabolas that join up: at 4/11 the first two both give 1.
float BounceOut(float p) {
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    if (p < 8 / 11.0f) return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    if (p < 9 / 10.0f) return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}

/// The ease-in curve of each family, in the order of Functions. Its other two curves are mirror images of this one.
constexpr auto kEaseIns = std::to_array<float (*)(float)>({
    [](float p) { return p * p; },
    [](float p) { return p * p * p; },
    [](float p) { return p * p * p * p; },
    [](float p) { return p * p * p * p * p; },
    [](float p) { return 1 - std::cos(p * kPi / 2); },
    [](float p) { return 1 - std::sqrt(std::fmax(0.0f, 1 - p * p)); },
    [](float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); },
    [](float p) { return std::sin(13 * kPi / 2 * p) * std::exp2(10 * (p - 1)); },
    [](float p) { return p * p * p - p * std::sin(p * kPi); },
    [](float p) { return 1 - BounceOut(1 - p); },
});

enum class Shape { In, Out, InOut };
constexpr int kShapesPerFamily = 3;

}  // namespace

float Interpolate(float p, Functions function) {
    if (function <= Functions::Linear || function > Functions::BounceEaseInOut) return p;

    // Linear has no table entry, hence the minus one: CubicEaseOut is 5, so index 4 gives family 1
    // and shape 1, Out.
    const int index = static_cast<int>(function) - 1;
    const auto easeIn = kEaseIns[index / kShapesPerFamily];
    const auto shape = static_cast<Shape>(index % kShapesPerFamily);
    if (shape == Shape::In) return easeIn(p);
    if (shape == Shape::Out) return 1 - easeIn(1 - p);
    // The halves meet at 0.5. Quadratic at 0.75 takes the second: 1 - 0.25 / 2 = 0.875.
    return p < 0.5f ? easeIn(2 * p) / 2 : 1 - easeIn(2 - 2 * p) / 2;
}

}  // namespace tarnwick::Easings
