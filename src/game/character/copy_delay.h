#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "game/character/anim_state.h"

namespace tarnwick {

/// Holds back what a copy of somebody else's character shows, so that each move and each death plays as late as the
/// smoothed position that goes with it: a copy would otherwise fall before it reaches the edge, die in the air and
/// dance before the goal.
class CopyDelay {
public:
    struct Move {
        AnimState state = AnimState::IDLE;
        SecondaryAnimState secondary = SecondaryAnimState::NONE;
        bool operator==(const Move&) const = default;
    };

    /// Times are seconds. What comes is done in the order it came.
    void Later(double now, double delay, std::function<void()> act);
    /// Notes the newest move, of which a change waits like an act. The first move shows at once.
    void NoteMove(Move latest, double now, double delay);
    void RunDue(double now);

    Move Shown() const { return shown; }

private:
    struct Pending {
        double due;
        std::function<void()> act;
    };

    std::deque<Pending> pending;
    std::optional<Move> newest;
    Move shown;
};

}  // namespace tarnwick
