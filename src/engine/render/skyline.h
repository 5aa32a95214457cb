#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

/// Places rectangles on a sheet of a fixed size, rows counted from the top, and never takes one back: each goes where
/// its bottom edge ends highest, leftmost among equals, on the outline of what is taken.
class Skyline {
public:
    explicit Skyline(Int2 size) : whole(size), spans{{.x = 0, .top = 0, .width = size.x}} {}

    /// The top left corner of a place for `size`; nothing once there is none.
    std::optional<Int2> Reserve(Int2 size);
    /// Makes the sheet `height` high, at least as high as it was; what is placed stays where it is.
    void Lengthen(int height) { whole.y = std::max(whole.y, height); }

private:
    /// A stretch of the width that is free from `top` down.
    struct Span {
        int x;
        int top;
        int width;
    };

    Int2 whole;
    std::vector<Span> spans;  // left to right, across the whole width
};

}  // namespace tarnwick
