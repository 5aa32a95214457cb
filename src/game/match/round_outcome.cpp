/*
 * Works out what a run is worth as two separate lists, one for reaching the goal and one for the
 * order of arrival, reading the outcome's fields without changing them.
 */
#include "game/match/round_outcome.h"

#include <array>

#include "engine/core/collections.h"

namespace tarnwick {

std::vector<PointBlock> RoundOutcome::FinishPoints() const {
    using enum PointBlockType;
    std::vector<PointBlock> points;
    for (const Finisher& finisher : finishers) {
        points.push_back({finisher.postMortem ? WinDead : Win, finisher.networkNumber});
        // One player who finishes also counts as AllWin(), so this returns before the filter below
        // can drop the win.
        if (playerCount == 1) return points;
        if (finishers.size() == 1 && playerCount > 2) points.push_back({SoloWin, finisher.networkNumber});
        if (finisher.earnsComeback) points.push_back({Comeback, finisher.networkNumber});
    }
    if (!IsNormal()) std::erase_if(points, [](const PointBlock& point) { return !point.AlwaysAward(); });
    return points;
}

std::vector<PointBlock> RoundOutcome::RacePoints() const {
    using enum PointBlockType;
    constexpr std::array kByPlace{First, Second, Third, Fourth};
    std::vector<PointBlock> points;
    if (playerCount == 1) return points;

    // Two players, or a single finisher, make no race: then the placings bring in just the blocks
    // whose AlwaysAward() holds.
    const bool wasARace = playerCount > 2 && finishers.size() > 1;
    for (int place = 0; place < std::min(Count(placings), Count(kByPlace)); ++place) {
        const PointBlock point{kByPlace[place], placings[place]};
        if (wasARace || point.AlwaysAward()) points.push_back(point);
    }
    return points;
}

}  // namespace tarnwick
