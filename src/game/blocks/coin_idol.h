#pragma once

#include "game/blocks/coin.h"

namespace tarnwick {

class Boulder;

/// A coin on a pedestal whose first taking sets its stone rolling; the stone lies still again once the coin is back.
class CoinIdol : public Coin {
public:
    Ref<Boulder> boulderTrap;
    bool triggered = false;

    void Pickup(Character& character) override;
    Routine ReturnCoinToSpawn() override;
    void Reset() override;
};

}  // namespace tarnwick
