/*
 * Keeps a polygon's outline together with its bounds and its triangles, and draws the fill first
 * and the outline over it. The bounds serve both to skip shapes out of view and to spread the
 * fill's two colours over the height.
 */
#include "engine/render/shape_renderer.h"

#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/triangulation.h"

namespace tarnwick {

void ShapeRenderer::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    // The old triangles index the old outline and must go with it.
    triangles.reset();
    // Starting from the first point keeps the origin out of the bounds unless the shape reaches
    // it.
    bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
    for (const Vec2& point : points) bounds.Encapsulate(point);
    // With nothing to draw on, a shape is never cut.
    if (Device::Current()) PrepareTriangles(points);
}

void ShapeRenderer::Draw(Painter& painter) {
    if (points.size() < 3 || !painter.IsVisible(bounds.Expanded({outlineWidth, outlineWidth}))) return;

    if (topColor.a > 0 || bottomColor.a > 0) {
        // Cut once and kept until `SetPoints` drops them.
        if (!triangles) triangles = Triangulate(points);
        std::vector<Color> fill;
        fill.reserve(points.size());
        for (const Vec2& point : points) {
            // On a shape from y 0 to 10, a point at 2.5 is a quarter of the way from the bottom
            // colour to the top one.
            fill.push_back(Lerp(bottomColor, topColor, InverseLerp(bounds.min.y, bounds.max.y, point.y)) *
                           materialColor);
        }
        painter.FillPolygon(points, fill, *triangles);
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
