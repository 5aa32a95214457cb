#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

/// Bars that a key opens for the rest of a run. Locks among its children open and shut with it.
class LockItem : public ActiveBlock {
public:
    void Enable() override;
    /// Opens it. It keeps its place in the level, so that the next phase, whatever the mode, shuts it again.
    void Disable() override;
    void Reset() override;

private:
    std::vector<Ref<LockItem>> InnerLocks() const;
};

}  // namespace tarnwick
