#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// TODO(match): the countdown itself.
class countDownStart : public Component {
public:
    /// Hides it, on this machine only.
    void RpcStopTimer() {}
};

}  // namespace tarnwick
