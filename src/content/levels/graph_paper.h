#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class Graphpaper;

/// A new root with the grid of the cells in `area`, whose edges lie between cells.
Graphpaper& AddGraphPaper(const Rect& area);

}  // namespace tarnwick
