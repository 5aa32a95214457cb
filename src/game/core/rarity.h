#pragma once

#include <iterator>

namespace tarnwick {

/// A block's weight in the party box under the default rules.
enum class Rarity { NeverPick = 0, Rare = 200, Normal = 1000, Common = 2000 };

// The rules give each block a frequency, a step from 0 (never offered) to 9.

/// A block's weight in the party box at a frequency step.
constexpr int GetWeightFromStepValue(int step) {
    constexpr int kWeights[] = {0, 100, 200, 500, 700, 1000, 1500, 2000, 3000, 5000};
    return step >= 0 && step < static_cast<int>(std::size(kWeights)) ? kWeights[step] : 1000;
}

/// A block's default step on the item filter.
constexpr int StepOfRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::NeverPick: return 0;
        case Rarity::Rare: return 2;
        case Rarity::Common: return 7;
        default: return 5;
    }
}

}  // namespace tarnwick
