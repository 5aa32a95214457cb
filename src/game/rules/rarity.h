#pragma once

namespace tarnwick {

/// A block's weight in the party box under the default rules.
enum class Rarity { NeverPick = 0, Rare = 200, Normal = 1000, Common = 2000 };

/// A block's default step on the item filter, from 0 (never offered) up.
constexpr int StepOfRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::NeverPick: return 0;
        case Rarity::Rare: return 2;
        case Rarity::Common: return 7;
        default: return 5;
    }
}

}  // namespace tarnwick
