#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Character;

/// Sends what enters it to its twin.
// TODO(blocks): all of it.
class Teleporter : public ActiveBlock {
public:
    /// Its twin.
    Ref<Teleporter> Destination;
    /// The twin that a restored level gives it.
    Ref<Teleporter> startupLinkedTeleporter;
    /// A restored teleporter that had no twin must not find one when it is spawned.
    bool preventAutoConnectOnSpawn = false;

    static void OnCharacterRespawned(Character& /*character*/) {}
};

}  // namespace tarnwick
