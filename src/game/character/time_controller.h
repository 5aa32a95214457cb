#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// In debug mode, the number row sets the time scale, and 1 stops and restarts time.
class TimeController : public Component {
private:
    void Update() override;

    float lastTimeScale = 1;
    bool timeStopped = false;
};

}  // namespace tarnwick
