#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// For whoever lays out a scene: the rule by which its object's rectangle sits on a grid of 1 / `mult`. The running
/// game has no use for it, and it switches itself off as soon as it wakes.
class Snapper : public Component {
public:
    int mult = 1;

    /// The rectangle on the grid: its middle rounded half to even to the grid, which an odd `mult` shifts by half a
    /// cell, and its size to whole cells, one at least.
    static Rect Snap(const Rect& rect, int mult);

private:
    void Awake() override { SetEnabled(false); }
};

}  // namespace tarnwick
