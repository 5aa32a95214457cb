#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/triangulation.h"

namespace tarnwick {

/// Draws a filled and outlined polygon that stays sharp at any size and takes no atlas space: ground, hills, sky.
class ShapeRenderer : public Renderer {
public:
    Color topColor{1, 1, 1, 1};  // the fill blends from the highest point to the lowest
    Color bottomColor{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    /// The outline in either direction. It may be concave but must not cross itself.
    void SetPoints(std::vector<Vec2> outline);
    const std::vector<Vec2>& Points() const { return points; }
    void SetColor(Color color) { topColor = bottomColor = color; }

    void Draw(Painter& painter) override;

private:
    std::vector<Vec2> points;
    Triangles triangles;  // made when first drawn
    Rect bounds;
};

/// Adds a child of `parent` that shows a polygon in one colour.
ShapeRenderer& AddShape(GameObject& parent, std::vector<Vec2> outline, Color color, SortingLayer layer = {},
                        int order = 0);

}  // namespace tarnwick
