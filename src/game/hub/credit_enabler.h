#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Switches the credits on a moment after the hub has started, and then goes.
class CreditEnabler : public Component {
public:
    Ref<GameObject> creditsAnimator;
    float secondsToWait = 2;  // unscaled

private:
    void Update() override;
};

}  // namespace tarnwick
