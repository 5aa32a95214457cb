#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace tarnwick {
namespace {

float Square(float value) { return value * value; }

/// A fall and two bounces under one gravity, each lasting half as long as the flight before it.
float Bounce(float t) {
    const float time = t * 2.5f;  // in falls
    if (time < 1) return Square(time);
    if (time < 2) return 0.75f + Square(time - 1.5f);
    return 0.9375f + Square(time - 2.25f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return Square(t);
        case Ease::Out: return 1 - Square(left);
        case Ease::InOut: return (1 - std::cos(t * kPi)) / 2;
        case Ease::Back: return 1 + Square(left) * (1.7f - 2.7f * left);
        case Ease::Elastic: return 1 - Square(left) * left * std::cos(t * 5 * kPi);
        case Ease::Bounce: return Bounce(t);
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace tarnwick
