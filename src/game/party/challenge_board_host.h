#pragma once

namespace tarnwick {

/// The challenge whose board it is, as the board and its buttons reach it.
class ChallengeBoardHost {
public:
    virtual ~ChallengeBoardHost() = default;

    /// The challenge's book lies open over the board.
    virtual bool BookOpen() const = 0;
    /// The board was put away on this machine; the host's board leads every client's away.
    virtual void OnBoardHidden() = 0;
    /// Called by the board's buttons on the machine whose board acts for the room.
    virtual void RetryButton() = 0;
};

}  // namespace tarnwick
