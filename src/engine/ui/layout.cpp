#include "engine/ui/layout.h"

#include "engine/core/collections.h"
#include "engine/ui/graphic.h"

namespace tarnwick {

std::vector<LayoutGroup::Member> LayoutGroup::Members() const {
    std::vector<Member> members;
    for (int i = 0; i < SceneObject().ChildCount(); ++i) {
        const GameObject& child = SceneObject().Child(i);
        const auto rect = child.GetComponent<UiRect>();
        const auto item = child.GetComponent<LayoutItem>();
        if (!child.ActiveSelf() || !rect || (item && item->ignored)) continue;

        Member member{rect.Get(), rect->Size(), item ? item->grow : 0};
        for (const int axis : {0, 1}) {
            if (item && item->preferredSize[axis] >= 0) member.size[axis] = item->preferredSize[axis];
        }
        members.push_back(member);
    }
    return members;
}

float LayoutGroup::Room(int axis) const { return (Area().Size() - padding.Total())[axis]; }

float LayoutGroup::AlignedStart(int axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == 0 ? padding.low.x + spare * alignment.x : padding.high.y + spare * (1 - alignment.y);
}

void LayoutGroup::Put(UiRect& child, int axis, float start, float length) const {
    Placement placement = child.GetPlacement();
    placement.anchorMin[axis] = placement.anchorMax[axis] = align::kTopLeft[axis];
    placement.size[axis] = length;
    placement.position[axis] = (axis == 0 ? start : -start - length) + length * placement.pivot[axis];
    child.SetPlacement(placement);
}

float StackLayout::LengthOf(const std::vector<Member>& members, int axis) const {
    float length = RunsAlong(axis) ? spacing * static_cast<float>(std::max(0, Count(members) - 1)) : 0;
    for (const Member& member : members) {
        if (!RunsAlong(axis)) {
            length = std::max(length, member.size[axis]);
        } else if (member.grow <= 0) {
            length += member.size[axis];
        }
    }
    return length;
}

float StackLayout::ContentLength(int axis) const { return LengthOf(Members(), axis) + padding.Total()[axis]; }

void StackLayout::Arrange(int axis) {
    const std::vector<Member> members = Members();
    if (!RunsAlong(axis)) {
        for (const Member& member : members) {
            const float length = stretch ? Room(axis) : member.size[axis];
            Put(*member.rect, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    float shares = 0;
    for (const Member& member : members) shares += std::max(0.0f, member.grow);
    const float fixed = LengthOf(members, axis);
    const float leftOver = shares > 0 ? std::max(0.0f, Room(axis) - fixed) : 0;
    float start = AlignedStart(axis, fixed + leftOver);
    for (const Member& member : members) {
        const float length = member.grow > 0 ? leftOver * member.grow / shares : member.size[axis];
        Put(*member.rect, axis, start, length);
        start += length + spacing;
    }
}

int GridLayout::ColumnCount() const {
    return columns > 0 ? columns : std::max(1, FloorToInt((Room(0) + spacing.x) / (cellSize.x + spacing.x) + 0.001f));
}

float GridLayout::LengthOf(int memberCount, int axis) const {
    if (memberCount == 0) return 0;
    const int cells = axis == 0 ? std::min(memberCount, ColumnCount()) : (memberCount - 1) / ColumnCount() + 1;
    return static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

float GridLayout::ContentLength(int axis) const { return LengthOf(Count(Members()), axis) + padding.Total()[axis]; }

void GridLayout::Arrange(int axis) {
    const std::vector<Member> members = Members();
    const int columnCount = ColumnCount();
    const float start = AlignedStart(axis, LengthOf(Count(members), axis));
    for (int i = 0; i < Count(members); ++i) {
        const int cell = axis == 0 ? i % columnCount : i / columnCount;
        Put(*members[i].rect, axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

void SizeToFit::Measure(int axis) {
    if (!(axis == 0 ? width : height)) return;
    float length = 0;
    if (const auto group = GetComponent<LayoutGroup>()) {
        length = group->ContentLength(axis);
    } else if (const auto graphic = GetComponent<Graphic>()) {
        length = graphic->PreferredLength(axis);
    }
    Area().SetSizeAlong(axis, Clamp(length, minSize[axis], maxSize[axis]));
}

StackLayout& AddColumn(GameObject& object, float spacing, Vec2 alignment, Margins padding) {
    auto& stack = object.AddComponent<StackLayout>();
    stack.spacing = spacing;
    stack.alignment = alignment;
    stack.padding = padding;
    return stack;
}

StackLayout& AddRow(GameObject& object, float spacing, Vec2 alignment, Margins padding) {
    StackLayout& stack = AddColumn(object, spacing, alignment, padding);
    stack.vertical = false;
    return stack;
}

GridLayout& AddGrid(GameObject& object, Vec2 cellSize, Vec2 spacing, int columns) {
    auto& grid = object.AddComponent<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.columns = columns;
    return grid;
}

SizeToFit& AddSizeToFit(GameObject& object, bool width, bool height) {
    auto& fit = object.AddComponent<SizeToFit>();
    fit.width = width;
    fit.height = height;
    return fit;
}

}  // namespace tarnwick
