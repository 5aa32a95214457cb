/*
 * Rounds a rectangle's middle and size separately and builds a new rectangle from the results.
 */
#include "game/debug/snapper.h"

namespace tarnwick {

Rect Snapper::Snap(const Rect& rect, int mult) {
    const float perUnit = static_cast<float>(std::max(mult, 1));
    // With mult 1 the offset is 0.5, so a middle at 2.3 goes to Round(1.8) + 0.5 = 2.5.
    const float offset = mult % 2 != 0 ? 0.5f / perUnit : 0;
    const auto onGrid = [&](float value) { return Round((value - offset) * perUnit) / perUnit + offset; };
    const auto cells = [&](float length) { return std::max(Round(length * perUnit), 1.0f) / perUnit; };
    return Rect::FromCenter({onGrid(rect.Center().x), onGrid(rect.Center().y)},
                            {cells(rect.Width()), cells(rect.Height())});
}

}  // namespace tarnwick
