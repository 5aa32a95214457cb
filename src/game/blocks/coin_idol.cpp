/*
 * Starts the boulder trap on the first pickup only; the flag that blocks repeats stays set until a
 * reset or the coin's return clears it.
 */
#include "game/blocks/coin_idol.h"

#include "game/blocks/boulder.h"

namespace tarnwick {

void CoinIdol::Pickup(Character& character) {
    Coin::Pickup(character);
    if (triggered) return;
    triggered = true;
    if (boulderTrap) boulderTrap->TriggerTrap();
}

Routine CoinIdol::ReturnCoinToSpawn() {
    co_await Coin::ReturnCoinToSpawn();
    Reset();
    if (boulderTrap) boulderTrap->Reset();
}

void CoinIdol::Reset() {
    Coin::Reset();
    triggered = false;
    awarded = false;
}

}  // namespace tarnwick
