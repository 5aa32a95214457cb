#include "game/blocks/coin_idol.h"

#include "game/blocks/boulder.h"

namespace tarnwick {

void CoinIdol::Pickup(Character& character) {
    Coin::Pickup(character);
    if (triggered) return;
    triggered = true;
    if (BoulderTrap) BoulderTrap->TriggerTrap();
}

Routine CoinIdol::returnCoinToSpawn() {
    co_await Coin::returnCoinToSpawn();
    Reset();
    if (BoulderTrap) BoulderTrap->Reset();
}

void CoinIdol::Reset() {
    Coin::Reset();
    triggered = false;
    awarded = false;
}

}  // namespace tarnwick
