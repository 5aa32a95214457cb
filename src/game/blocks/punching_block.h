#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

struct MsgPunchingBlockTriggered;

// TODO(blocks): all of it.
class PunchingBlock : public ActiveBlock {
public:
    void ProcessTriggerMessage(const MsgPunchingBlockTriggered& /*message*/) {}
};

}  // namespace tarnwick
