#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Character;

/// Sends what enters it to its twin.
// TODO(blocks): all of it.
class Teleporter : public ActiveBlock {
public:
    static void OnCharacterRespawned(Character& /*character*/) {}
};

}  // namespace tarnwick
