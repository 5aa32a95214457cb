#pragma once

// Private to the physics module.

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tarnwick {

struct ColliderProxy;

/// Colliders, in square cells of a fixed size. Triggers lie thick and overlap one another (a piece carries several,
/// each reaching past its neighbours), which makes a tree of boxes wade through many nodes for the few it finds; a
/// look in the handful of cells around a small area finds them at once, and a move within its cells only rewrites a
/// box. A box is kept once in every cell it reaches, and a search offers it only from the first of those cells that
/// lies in the searched area, so it is offered once without marking anything.
class ColliderGrid {
public:
    /// Wider than most colliders, so that each lies in a few cells and a search looks in a few. Units.
    static constexpr float kCellSize = 2;
    /// A box that would reach more cells than this is not taken.
    static constexpr int kMostCells = 64;

    /// The cells that a box reaches.
    struct Span {
        std::int32_t x0, y0, x1, y1;
        bool operator==(const Span&) const = default;
        std::int64_t Count() const { return (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1); }
    };

    static Span SpanOf(const b2AABB& box);
    /// Whether a box is small enough to be taken.
    static bool Fits(const b2AABB& box) { return SpanOf(box).Count() <= kMostCells; }

    // Each gives where the proxy now lies, for the next move or removal. The box is read where it lies (it is the
    // proxy's own), so a move within the same cells leaves the grid as it is.
    Span Insert(ColliderProxy& proxy, const b2AABB& box);
    Span Move(ColliderProxy& proxy, const Span& from, const b2AABB& box);
    void Remove(ColliderProxy& proxy, const Span& from);

    /// Offers each proxy whose box meets `area` once, in no order, for as long as `visit(proxy)` answers true.
    /// Answers false when stopped.
    template <class Visit>
    bool Visit(const b2AABB& area, Visit&& visit) const;

private:
    struct Entry {
        const b2AABB* box;
        ColliderProxy* proxy;
        std::int32_t x0, y0;  // its first cell
    };
    using Cell = std::vector<Entry>;

    static std::int32_t CellOf(float coordinate);
    static std::uint64_t Key(std::int32_t x, std::int32_t y) {
        return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
    }
    void Enter(std::int32_t x, std::int32_t y, const Entry& entry);
    void Leave(Cell& cell, Cell::iterator entry);
    void SweepIfEmptied();
    template <class Visit>
    static bool VisitCell(const Cell& cell, std::int32_t x, std::int32_t y, const Span& span, const b2AABB& area,
                          Visit& visit);

    std::unordered_map<std::uint64_t, Cell> cells;
    std::size_t emptyCells = 0;
};

template <class Visit>
bool ColliderGrid::VisitCell(const Cell& cell, std::int32_t x, std::int32_t y, const Span& span, const b2AABB& area,
                             Visit& visit) {
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const Entry& entry = cell[i];
        // Offered from the first of its cells within the span: a box that meets the area has exactly one.
        if (x != std::max(entry.x0, span.x0) || y != std::max(entry.y0, span.y0)) continue;
        if (b2TestOverlap(area, *entry.box) && !visit(entry.proxy)) return false;
    }
    return true;
}

template <class Visit>
bool ColliderGrid::Visit(const b2AABB& area, Visit&& visit) const {
    const Span span = SpanOf(area);
    // A search wider than the grid itself (a long ray, the whole world) goes through the cells there are.
    if (span.Count() > static_cast<std::int64_t>(cells.size())) {
        for (const auto& [key, cell] : cells) {
            const auto x = static_cast<std::int32_t>(key >> 32), y = static_cast<std::int32_t>(key & 0xffffffff);
            if (x < span.x0 || x > span.x1 || y < span.y0 || y > span.y1) continue;
            if (!VisitCell(cell, x, y, span, area, visit)) return false;
        }
        return true;
    }
    for (std::int32_t x = span.x0; x <= span.x1; ++x) {
        for (std::int32_t y = span.y0; y <= span.y1; ++y) {
            const auto found = cells.find(Key(x, y));
            if (found != cells.end() && !VisitCell(found->second, x, y, span, area, visit)) return false;
        }
    }
    return true;
}

}  // namespace tarnwick
