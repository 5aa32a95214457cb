#include "engine/render/shape_renderer.h"

#include <numeric>

#include "engine/render/painter.h"

namespace tarnwick {
namespace {

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts off one corner after another that holds no other point.
std::vector<int> Triangulate(const std::vector<Vec2>& points) {
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    for (std::size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::reverse(ring.begin(), ring.end());

    std::vector<int> triangles;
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
        if (turn < 0 || (turn > 0 && std::any_of(ring.begin(), ring.end(), liesInside))) {
            ++at;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), std::begin(corner), std::end(corner));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        ++at;  // going on, rather than around one point, keeps the triangles small
        misses = 0;
    }
    return triangles;
}

}  // namespace

void ShapeRenderer::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    triangles.clear();
    bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
    for (const Vec2& point : points) bounds.Encapsulate(point);
}

void ShapeRenderer::Draw(Painter& painter) {
    if (points.size() < 3 || !painter.IsVisible(bounds.Expanded({outlineWidth, outlineWidth}))) return;

    if (topColor.a > 0 || bottomColor.a > 0) {
        if (triangles.empty()) triangles = Triangulate(points);
        std::vector<Color> fill;
        fill.reserve(points.size());
        for (const Vec2& point : points) {
            fill.push_back(Lerp(bottomColor, topColor, InverseLerp(bounds.min.y, bounds.max.y, point.y)) * materialColor);
        }
        painter.FillPolygon(points, fill, triangles);
    }
    if (outlineWidth > 0) {
        std::vector<Painter::StrokePoint> stroke;
        stroke.reserve(points.size());
        for (const Vec2& point : points) stroke.push_back({point, outlineWidth, outlineColor * materialColor});
        painter.Stroke(stroke, true);
    }
}

ShapeRenderer& AddShape(GameObject& parent, std::vector<Vec2> outline, Color color, SortingLayer layer, int order) {
    auto& shape = parent.AddChild("Shape").AddComponent<ShapeRenderer>();
    shape.SetPoints(std::move(outline));
    shape.SetColor(color);
    shape.sortingLayer = layer;
    shape.sortingOrder = order;
    return shape;
}

}  // namespace tarnwick
