#pragma once

#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Character;

/// A jetpack that lies in the level until somebody puts it on.
// TODO(blocks): all of it.
class Jetpack : public ActiveBlock {
public:
    Ref<Character> carrier;

    static Ref<Jetpack> GetJetpackFromSurrogateID(NetId /*id*/) { return nullptr; }
    void SetCarrier(Character& /*character*/) {}
};

}  // namespace tarnwick
