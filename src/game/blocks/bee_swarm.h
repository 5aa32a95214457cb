#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// Bees that chase a character.
// TODO(blocks): the chase.
class BeeSwarm : public Component {
public:
    std::string KillType;
    int placedByPlayerNumber = 0;
};

}  // namespace tarnwick
