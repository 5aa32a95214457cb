#pragma once

#include <span>

#include "game/core/tablet_rule.h"

namespace tarnwick {

struct ModSource;

/// How well one modifier goes with another, for drawing sets that play well together. A row or column is a modifier's
/// rule number less 1000.
class ModifierPairMatrix {
public:
    static constexpr int modStartInd = 1000;
    static constexpr int kRows = 27;
    static constexpr int kColumns = 26;

    /// Normalized by the row's sum, so that a row's weights add up to 1 without its diagonal.
    static float GetValue(int row, int column, bool normalize);
    static float GetValue(TabletRule first, TabletRule second, bool normalize) {
        return GetValue(static_cast<int>(first) - modStartInd, static_cast<int>(second) - modStartInd, normalize);
    }

    /// Sets `count` different modifiers of `mods` to other than their defaults.
    static void RandomizeModifiers(ModSource& mods, int count);
    static void DoRandomizeModifier(ModSource& mods, TabletRule rule);
};

}  // namespace tarnwick
