#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Character;

/// Swallows a character and fires it.
// TODO(blocks): all of it.
class AnimalCannon : public ActiveBlock {
public:
    static void OnCharacterRespawned(Character& /*character*/) {}
};

}  // namespace tarnwick
