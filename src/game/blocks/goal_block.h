#pragma once

#include "game/blocks/placeable.h"

namespace tarnwick {

/// A goal flag that players place. Touching it is the character's business.
class GoalBlock : public Placeable {
public:
    /// Where those who reached it stand.
    std::vector<Ref<GameObject>> SpectatorPositions;
};

}  // namespace tarnwick
