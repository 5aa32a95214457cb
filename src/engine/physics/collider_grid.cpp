#include "engine/physics/collider_grid.h"

#include <cmath>

namespace tarnwick {

std::int32_t ColliderGrid::CellOf(float coordinate) {
    // Well beyond the world's limit, and still far inside what a cell number holds. A search of everywhere is
    // clamped to it too, and clamping keeps the order of coordinates, so it still meets every box.
    constexpr float kReach = 1e8f;
    if (std::isnan(coordinate)) return 0;
    return static_cast<std::int32_t>(std::floor(std::clamp(coordinate, -kReach, kReach) / kCellSize));
}

ColliderGrid::Span ColliderGrid::SpanOf(const b2AABB& box) {
    return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x), CellOf(box.upperBound.y)};
}

ColliderGrid::Span ColliderGrid::Insert(ColliderProxy& proxy, const b2AABB& box) {
    const Span span = SpanOf(box);
    for (std::int32_t x = span.x0; x <= span.x1; ++x) {
        for (std::int32_t y = span.y0; y <= span.y1; ++y) Enter(x, y, {&box, &proxy, span.x0, span.y0});
    }
    return span;
}

ColliderGrid::Span ColliderGrid::Move(ColliderProxy& proxy, const Span& from, const b2AABB& box) {
    // A collider on its way mostly stays in its cells, and otherwise crosses into a row or column of new ones.
    const Span span = SpanOf(box);
    if (span == from) return span;
    const auto within = [](const Span& span, std::int32_t x, std::int32_t y) {
        return x >= span.x0 && x <= span.x1 && y >= span.y0 && y <= span.y1;
    };
    for (std::int32_t x = from.x0; x <= from.x1; ++x) {
        for (std::int32_t y = from.y0; y <= from.y1; ++y) {
            Cell& cell = cells.find(Key(x, y))->second;
            const auto entry =
                std::find_if(cell.begin(), cell.end(), [&](const Entry& e) { return e.proxy == &proxy; });
            if (within(span, x, y)) {
                *entry = {&box, &proxy, span.x0, span.y0};
            } else {
                Leave(cell, entry);
            }
        }
    }
    for (std::int32_t x = span.x0; x <= span.x1; ++x) {
        for (std::int32_t y = span.y0; y <= span.y1; ++y) {
            if (!within(from, x, y)) Enter(x, y, {&box, &proxy, span.x0, span.y0});
        }
    }
    SweepIfEmptied();
    return span;
}

void ColliderGrid::Remove(ColliderProxy& proxy, const Span& from) {
    for (std::int32_t x = from.x0; x <= from.x1; ++x) {
        for (std::int32_t y = from.y0; y <= from.y1; ++y) {
            Cell& cell = cells.find(Key(x, y))->second;
            Leave(cell, std::find_if(cell.begin(), cell.end(), [&](const Entry& e) { return e.proxy == &proxy; }));
        }
    }
    SweepIfEmptied();
}

void ColliderGrid::Enter(std::int32_t x, std::int32_t y, const Entry& entry) {
    const auto [cell, made] = cells.try_emplace(Key(x, y));
    if (!made && cell->second.empty()) --emptyCells;
    cell->second.push_back(entry);
}

void ColliderGrid::Leave(Cell& cell, Cell::iterator entry) {
    // Order within a cell means nothing.
    *entry = cell.back();
    cell.pop_back();
    if (cell.empty()) ++emptyCells;
}

void ColliderGrid::SweepIfEmptied() {
    // Emptied cells are kept for the next collider that comes by, which spares making them again, but not so many
    // that one on a long fall leaves a trail of them.
    if (emptyCells <= 64 || emptyCells * 2 <= cells.size()) return;
    std::erase_if(cells, [](const auto& cell) { return cell.second.empty(); });
    emptyCells = 0;
}

}  // namespace tarnwick
