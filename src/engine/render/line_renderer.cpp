/*
 * Turns the positions into stroke points with blended width and colour, and hands them to the
 * painter as one stroke.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace tarnwick {

void LineRenderer::Draw(Painter& painter) {
    if (positions.size() < 2) return;
    if (useWorldSpace) painter.SetTransform({.origin = {0, 0, positions.front().z}});
    std::vector<Painter::StrokePoint> stroke;
    for (const Vec3& position : positions) {
        // `stroke.size()` is the index of the point being added: four positions give 0, 1/3, 2/3
        // and 1.
        const float along = static_cast<float>(stroke.size()) / static_cast<float>(positions.size() - 1);
        stroke.push_back(
            {XY(position), Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along) * materialColor});
    }
    painter.Stroke(stroke, loop);
}

}  // namespace tarnwick
