#pragma once

#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class BeeSwarm;
class Character;

/// Sends its swarm after the first character that touches it.
// TODO(blocks): all of it.
class Beehive : public ActiveBlock {
public:
    Ref<BeeSwarm> bees;
    Ref<Character> followedCharacter;

    static Ref<Beehive> GetBeehiveFromSurrogateID(NetId /*id*/) { return nullptr; }
    void SetFollowedCharacter(Character& /*character*/) {}
};

}  // namespace tarnwick
