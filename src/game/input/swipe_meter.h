#pragma once

#include <optional>

#include "engine/input/input.h"

namespace tarnwick {

/// Follows a lone finger sideways. Ask it once in every frame.
class SwipeMeter {
public:
    /// Pixels to the right since the last frame; 0 unless exactly one finger is down.
    float Delta() {
        if (Input::TouchCount() != 1) {
            lastX.reset();
            return 0;
        }
        const Touch& touch = Input::Touches().front();
        const float moved = lastX && touch.phase != TouchPhase::Began ? touch.position.x - *lastX : 0;
        lastX = touch.position.x;
        return moved;
    }

    /// 1 for the next page or -1 for the one before, whenever the moves have added up to a swipe; otherwise 0. Short
    /// drags the same way add up, lifted finger or not, but a move back starts afresh: what a long swipe left over
    /// beyond its page would otherwise swallow the swipe back.
    int PagesTurned() {
        constexpr float kSwipePixels = 150;
        const float moved = Delta();
        if (moved * sum < 0) sum = 0;
        sum += moved;
        if (std::abs(sum) <= kSwipePixels) return 0;
        return std::exchange(sum, 0) > 0 ? -1 : 1;
    }

private:
    std::optional<float> lastX;
    float sum = 0;
};

}  // namespace tarnwick
