#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/match/point_block.h"

namespace tarnwick {

/// The points of a party or creative match.
// TODO(match): taking in the relayed points, totals and streaks.
class ScoreKeeper : public Object {
public:
    static ScoreKeeper& Instance();

    std::vector<PointBlock> newPointBlocks;

    /// False when the rules have that kind of point switched off. Unless `addImmediate`, it goes by way of the host.
    bool AwardPoint(const PointBlock& pointBlock, bool addImmediate);
    bool IsPlayerInLoseStreak(int /*playerNumber*/) const { return false; }
};

}  // namespace tarnwick
