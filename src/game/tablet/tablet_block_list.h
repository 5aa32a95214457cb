#pragma once

#include "engine/scene/component.h"
#include "game/blocks/rarity.h"

namespace tarnwick {

/// The tablet's page of block frequencies. A frequency is a step from 0 (never offered) to 9.
// TODO(tablet): the page itself.
class TabletBlockList : public Component {
public:
    /// A block's weight in the party box.
    static constexpr int GetWeightFromStepValue(int step) {
        constexpr int kWeights[] = {0, 100, 200, 500, 700, 1000, 1500, 2000, 3000, 5000};
        return step >= 0 && step < static_cast<int>(std::size(kWeights)) ? kWeights[step] : 1000;
    }

    /// A block's default step.
    static constexpr int GetStepValueFromRarity(Rarity rarity) {
        switch (rarity) {
            case Rarity::NeverPick: return 0;
            case Rarity::Rare: return 2;
            case Rarity::Common: return 7;
            default: return 5;
        }
    }
};

}  // namespace tarnwick
