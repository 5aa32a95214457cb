#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

using Triangles = std::shared_ptr<const std::vector<int>>;

/// Triangles that fill an outline which does not cross itself, in either direction: three indices into `outline`
/// for each, every one anticlockwise. A long outline is cut once in a run of the program: a level
/// built again gets the triangles of the same points from the first time.
Triangles Triangulate(const std::vector<Vec2>& outline);

/// Starts cutting a long outline on a thread of its own, which Triangulate then waits for if it has to: a level's
/// outlines are cut while the rest of it is built and its pictures are rasterised.
void PrepareTriangles(const std::vector<Vec2>& outline);

}  // namespace tarnwick
