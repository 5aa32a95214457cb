#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class LockItem;

/// A key that opens its locks when a player touches it during a run, and is gone until the next reset.
class KeyItem : public ActiveBlock {
public:
    std::vector<Ref<LockItem>> Locks;

    void Disable() override;
    void Reset() override;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
