#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Character;

/// Bees that chase a character.
// TODO(blocks): the chase.
class BeeSwarm : public Component {
public:
    std::string KillType;
    int placedByPlayerNumber = 0;

    void Release(Character& /*character*/) {}
};

}  // namespace tarnwick
