#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarnwick {

/// Draws a line through its positions; width and colour blend from the first to the last.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void Draw(Painter& painter) override;
};

}  // namespace tarnwick
