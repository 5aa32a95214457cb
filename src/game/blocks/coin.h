#pragma once

#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Character;

/// Worth a point to whoever carries it to the goal.
// TODO(blocks): all of it.
class Coin : public ActiveBlock {
public:
    Ref<Character> carrier;

    static Ref<Coin> GetCoinFromSurrogateID(NetId /*id*/) { return nullptr; }
    void SetCarrier(Character& /*character*/) {}
    void Drop(float /*x*/, float /*y*/, bool /*returnToRespawn*/) {}
    void DoAwardAnimation() {}
};

}  // namespace tarnwick
