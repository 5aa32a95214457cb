#pragma once

namespace tarnwick {

/// A goal flag that players place, as the character that reaches it sees it: it remembers which one it was.
class GoalFlag {
public:
    virtual ~GoalFlag() = default;

    virtual int FlagID() const = 0;
};

}  // namespace tarnwick
