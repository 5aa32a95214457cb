#pragma once

#include <vector>

#include "game/rules/point_block.h"

namespace tarnwick {

/// How a round's run went, and what that is worth. Trap and coin points are not here: characters earn those as they
/// run.
struct RoundOutcome {
    struct Finisher {
        int networkNumber = 0;
        /// It reached the goal dead, dying or undead.
        bool postMortem = false;
        bool earnsComeback = false;
    };

    int playerCount = 0;
    /// In the order of the queue. Everybody else has died.
    std::vector<Finisher> finishers;
    /// Network numbers, in the order they reached the goal; empty when the players ran by turns.
    std::vector<int> placings;

    bool NoWin() const { return finishers.empty(); }
    bool AllWin() const { return static_cast<int>(finishers.size()) == playerCount; }
    /// Somebody made it and somebody did not. Any other round gives only the kinds that are always awarded.
    bool IsNormal() const { return !NoWin() && !AllWin(); }

    // These leave it to the score keeper to refuse kinds that are switched off.
    std::vector<PointBlock> FinishPoints() const;
    std::vector<PointBlock> RacePoints() const;
};

}  // namespace tarnwick
