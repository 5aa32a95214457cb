#include "engine/render/triangulation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>
#include <glm/common.hpp>
#include <mutex>
#include <numeric>

namespace tarnwick {
namespace {

/// Outlines shorter than this are cut again each time: it takes less than looking them up.
constexpr std::size_t kShortestKept = 64;
/// The points of the long outlines kept, about 20 bytes each with their triangles: those of the two or three levels
/// played last (a level's run to 5,000).
constexpr std::size_t kPointsKept = 16'000;

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// The points still in the ring, by square cells over the outline's bounds, so that the search for a point in a
/// corner looks only near the corner.
class PointGrid {
public:
    explicit PointGrid(const std::vector<Vec2>& points) : points(points) {
        Rect bounds{points.front(), points.front()};
        for (const Vec2& point : points) bounds.Encapsulate(point);
        // About one point a cell; the margin takes in a point that rounding would put just beyond a corner's bounds.
        const float side = std::max({bounds.Width(), bounds.Height(), 1e-6f});
        margin = side * 1e-4f;
        origin = bounds.min;
        const float cellCount = static_cast<float>(points.size());
        cell = std::max(
            std::sqrt(std::max(bounds.Width(), side * 1e-3f) * std::max(bounds.Height(), side * 1e-3f) / cellCount),
            side * 1e-3f);
        columns = std::max(1, static_cast<int>(bounds.Width() / cell) + 1);
        rows = std::max(1, static_cast<int>(bounds.Height() / cell) + 1);
        cells.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        for (int index = 0; index < static_cast<int>(points.size()); ++index) CellOf(points[index]).push_back(index);
    }

    void Remove(int index) { std::erase(CellOf(points[index]), index); }

    /// Whether `test` holds for a point in the ring within the bounds of a, b and c.
    bool AnyNear(Vec2 a, Vec2 b, Vec2 c, auto test) const {
        const Vec2 low = glm::min(glm::min(a, b), c) - Vec2(margin);
        const Vec2 high = glm::max(glm::max(a, b), c) + Vec2(margin);
        const int left = Column(low.x), right = Column(high.x), bottom = Row(low.y), top = Row(high.y);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                const std::vector<int>& here = cells[static_cast<std::size_t>(row * columns + column)];
                if (std::any_of(here.begin(), here.end(), test)) return true;
            }
        }
        return false;
    }

private:
    /// Clamped, and 0 for a point that is not a number.
    static int Index(float at, int count) {
        return at >= 0 ? static_cast<int>(std::min(at, static_cast<float>(count - 1))) : 0;
    }
    int Column(float x) const { return Index((x - origin.x) / cell, columns); }
    int Row(float y) const { return Index((y - origin.y) / cell, rows); }
    std::vector<int>& CellOf(Vec2 point) {
        return cells[static_cast<std::size_t>(Row(point.y) * columns + Column(point.x))];
    }

    const std::vector<Vec2>& points;
    Vec2 origin;
    float cell = 1, margin = 0;
    int columns = 1, rows = 1;
    std::vector<std::vector<int>> cells;
};

/// Cuts off one corner after another that holds no other point.
std::vector<int> CutIntoTriangles(const std::vector<Vec2>& points) {
    if (points.size() < 3) return {};
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    for (std::size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::reverse(ring.begin(), ring.end());

    PointGrid grid(points);
    std::vector<int> triangles;
    triangles.reserve(3 * (points.size() - 2));
    std::size_t at = 0;
    for (std::size_t misses = 0; ring.size() >= 3 && misses < ring.size(); at %= ring.size()) {
        const int corner[] = {ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]};
        const Vec2 a = points[corner[0]];
        const Vec2 b = points[corner[1]];
        const Vec2 c = points[corner[2]];
        const auto liesInside = [&](int index) {
            const Vec2 p = points[index];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        const float turn = Turn(a, b, c);
        if (turn < 0 || (turn > 0 && grid.AnyNear(a, b, c, liesInside))) {
            ++at;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), std::begin(corner), std::end(corner));
        grid.Remove(corner[1]);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        ++at;  // going on, rather than around one point, keeps the triangles small
        misses = 0;
    }
    return triangles;
}

struct Kept {
    std::vector<Vec2> outline;
    std::shared_future<Triangles> triangles;
};

bool Same(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec2)) == 0;
}

/// The long outlines cut in this run, the one used last at the back.
class KeptOutlines {
public:
    /// Those of `outline`, being cut or cut already, after starting them if they are not.
    std::shared_future<Triangles> Find(const std::vector<Vec2>& outline, std::launch how) {
        const std::scoped_lock lock(mutex);
        const auto found =
            std::find_if(kept.begin(), kept.end(), [&](const Kept& each) { return Same(each.outline, outline); });
        if (found != kept.end()) {
            Kept used = std::move(*found);
            kept.erase(found);
            kept.push_back(std::move(used));
            return kept.back().triangles;
        }
        // The cut has a copy of its own: the one kept here moves when an earlier one is used again.
        kept.push_back({outline, std::async(how, [points = outline] {
                                     return std::make_shared<const std::vector<int>>(CutIntoTriangles(points));
                                 }).share()});
        pointsKept += outline.size();
        while (pointsKept > kPointsKept && kept.size() > 1) {
            pointsKept -= kept.front().outline.size();
            kept.pop_front();
        }
        return kept.back().triangles;
    }

private:
    std::mutex mutex;
    std::deque<Kept> kept;
    std::size_t pointsKept = 0;
};

KeptOutlines& Outlines() {
    static KeptOutlines outlines;
    return outlines;
}

}  // namespace

Triangles Triangulate(const std::vector<Vec2>& outline) {
    if (outline.size() < kShortestKept) return std::make_shared<const std::vector<int>>(CutIntoTriangles(outline));
    return Outlines().Find(outline, std::launch::deferred).get();
}

void PrepareTriangles(const std::vector<Vec2>& outline) {
    if (outline.size() >= kShortestKept) Outlines().Find(outline, std::launch::async);
}

}  // namespace tarnwick
