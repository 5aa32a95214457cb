#pragma once

namespace tarnwick {

/// Marks what moves over the level's pieces without pressing them as a body does: the players' cursors while they
/// build. The pieces that a body sets off pass over whatever has it on its object or above.
class PassesOverPieces {
public:
    virtual ~PassesOverPieces() = default;
};

}  // namespace tarnwick
