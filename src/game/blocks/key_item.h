#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class LockItem;

/// A key that opens its locks when a player touches it during a run, and is gone until the next reset. A touch on one
/// machine opens them on all, through the piece's surrogate.
class KeyItem : public ActiveBlock {
public:
    std::vector<Ref<LockItem>> locks;

    void Disable() override;
    void Reset() override;

protected:
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

private:
    void Open();
};

}  // namespace tarnwick
