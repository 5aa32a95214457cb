#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Turns saw art about its own middle, whatever the phase.
class SawSpin : public Component {
public:
    float spinSpeed = 5;  // degrees a second

private:
    void Update() override;
};

}  // namespace tarnwick
