#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Bends and pales the picture of the camera on its object while the game runs in slow motion.
class SlowMoImageEffect : public Component {
public:
    // Both as at half speed.
    float fisheyeStrength = 0.12f;
    float saturation = 0.75f;

private:
    void Update() override;
};

}  // namespace tarnwick
