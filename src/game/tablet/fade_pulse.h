#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Makes the renderer on its object breathe between two opacities.
class FadePulse : public Component {
public:
    float period = 1;  // seconds of game time
    float min = 0;
    float max = 1;

private:
    void Start() override;
    void Update() override;

    float time = 0;
};

}  // namespace tarnwick
