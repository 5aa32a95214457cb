#pragma once

#include "engine/ui/ui_rect.h"

namespace tarnwick {

/// Sizes or places rectangles after LateUpdate when a rectangle changed in that frame, and otherwise before anything
/// looks (`Ui::LayOutIfDue`): all widths first, then all heights. `Ui::LayOut` does it at once.
class Layout : public UiComponent {
public:
    Role UiRole() const final { return Role::Layout; }

    /// Runs from the leaves up. Axis 0 is x.
    virtual void Measure(int /*axis*/) {}
    /// Runs from the root down.
    virtual void Arrange(int /*axis*/) {}
};

/// How a group treats this child. One without it keeps its own size.
class LayoutItem final : public UiComponent {
public:
    /// An axis below 0 leaves the child's own size.
    Vec2 preferredSize{-1, -1};
    /// Above 0, the child has no length of its own in a row or column but this share of what is left over.
    float grow = 0;
    bool ignored = false;
};

/// Places the active children that have a rectangle.
class LayoutGroup : public Layout {
public:
    Margins padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = align::kTopLeft;

    /// Of the children and the padding.
    virtual float ContentLength(int axis) const = 0;

protected:
    struct Member {
        UiRect* rect;
        Vec2 size;
        float grow;
    };

    std::vector<Member> Members() const;
    float Room(int axis) const;
    /// The start of something of `length` when it is aligned. Starts count from the left, or down from the top.
    float AlignedStart(int axis, float length) const;
    void Put(UiRect& child, int axis, float start, float length) const;
};

/// A row from left to right, or a column from the top down.
class StackLayout final : public LayoutGroup {
public:
    bool vertical = true;
    float spacing = 0;
    /// Children fill the column's width, or the row's height.
    bool stretch = false;

    float ContentLength(int axis) const override;
    void Arrange(int axis) override;

private:
    bool RunsAlong(int axis) const { return vertical == (axis == 1); }
    float LengthOf(const std::vector<Member>& members, int axis) const;
};

/// Cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// With 0, as many as fit.
    int columns = 0;

    float ContentLength(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnCount() const;
    float LengthOf(int memberCount, int axis) const;
};

/// Gives its rectangle the size of what its object holds: a group's children, a text or an image.
class SizeToFit final : public Layout {
public:
    bool width = false;
    bool height = true;
    Vec2 minSize{0, 0};
    Vec2 maxSize{INFINITY, INFINITY};

    void Measure(int axis) override;
};

// These add the component to the object itself.
StackLayout& AddRow(GameObject& object, float spacing, Vec2 alignment = align::kCenter, Margins padding = {});
StackLayout& AddColumn(GameObject& object, float spacing, Vec2 alignment = align::kTop, Margins padding = {});
GridLayout& AddGrid(GameObject& object, Vec2 cellSize, Vec2 spacing, int columns = 0);
SizeToFit& AddSizeToFit(GameObject& object, bool width, bool height);

}  // namespace tarnwick
