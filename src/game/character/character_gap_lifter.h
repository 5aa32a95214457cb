#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Feels for floor ahead of and behind a character's feet, so that a sprinter can run over a narrow gap.
class CharacterGapLifter : public Component {
public:
    std::vector<Ref<GameObject>> rayOrigins;
    LayerMask layerMask = 0;
    float raycastLength = 0.2f;
    float margin = 0.2f;          // the height of the origins above the floor
    bool speedCheck = true;       // only a sprinter floats
    bool insideWallCheck = true;  // an origin inside a wall has found no floor

    // What the last CanFloat found.
    float lastCollisionDistance = 0;
    bool obstacleStraightDown = false;
    bool bothCollidersHitting = false;

    /// Whether there is floor on both sides and none in the middle.
    bool CanFloat();
};

}  // namespace tarnwick
