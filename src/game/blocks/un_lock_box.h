#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class UnLockInfo;

// TODO(blocks): all of it.
class UnLockBox : public ActiveBlock {
public:
    void SetupUnlockTextAndImage(UnLockInfo& /*unlock*/) {}
};

}  // namespace tarnwick
