#pragma once

#include "game/blocks/placeable.h"
#include "game/character/goal_flag.h"

namespace tarnwick {

/// A goal flag that players place. Touching it is the character's business.
class GoalBlock : public Placeable, public GoalFlag {
public:
    /// Where those who reached it stand.
    std::vector<Ref<GameObject>> spectatorPositions;

    int FlagID() const override { return id; }
};

}  // namespace tarnwick
