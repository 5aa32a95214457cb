#pragma once

#include "engine/core/math.h"

namespace tarnwick {

/// Points of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right: anchors, pivots and alignments.
namespace align {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace align

struct Margins {
    Margins(float all = 0) : Margins(all, all) {}
    Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    Margins(float left, float top, float right, float bottom) : low(left, bottom), high(right, top) {}

    Vec2 Total() const { return low + high; }

    Vec2 low;   // left and bottom
    Vec2 high;  // right and top
};

/// Where a rectangle lies in its parent's, with y up. The anchors mark a box in the parent (often a mere point); the
/// rectangle is `size` larger than that box, and its pivot lies `position` away from the same point of the box.
struct Placement {
    Vec2 anchorMin = align::kCenter;
    Vec2 anchorMax = align::kCenter;
    Vec2 pivot = align::kCenter;
    Vec2 position{0, 0};
    Vec2 size{100, 100};

    /// Its centre lies at `position` from the parent's centre.
    static Placement Centered(Vec2 position, Vec2 size) { return At(align::kCenter, position, size); }
    /// Its centre lies at `position` from that point of the parent.
    static Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
        return {anchor, anchor, align::kCenter, position, size};
    }
    /// Its own `corner` lies at `offset` from the same corner of the parent.
    static Placement Corner(Vec2 corner, Vec2 offset, Vec2 size) { return {corner, corner, corner, offset, size}; }
    /// For a child that a layout will move.
    static Placement Sized(float width, float height) { return Centered({0, 0}, {width, height}); }
    /// Covers the parent but for the margins.
    static Placement Fill(Margins margins = {}) {
        return {{0, 0}, {1, 1}, align::kCenter, (margins.low - margins.high) / 2.0f, -margins.Total()};
    }
    /// A band across the parent, `gap` away from its top or bottom edge and `inset` from its sides.
    static Placement Top(float height, float gap = 0, float inset = 0) {
        return {{0, 1}, {1, 1}, align::kTop, {0, -gap}, {-2 * inset, height}};
    }
    static Placement Bottom(float height, float gap = 0, float inset = 0) {
        return {{0, 0}, {1, 0}, align::kBottom, {0, gap}, {-2 * inset, height}};
    }

    bool operator==(const Placement&) const = default;
};

}  // namespace tarnwick
