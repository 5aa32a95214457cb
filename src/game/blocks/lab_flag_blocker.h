#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace tarnwick {

/// Switches the picture and the collider of its object on and off for ever.
class LabFlagBlocker : public Component {
public:
    float intervalTime = 1;

private:
    void Start() override { StartRoutine(Blink()); }

    Routine Blink() {
        for (bool on = true;; on = !on) {
            GetComponent<Renderer>()->SetEnabled(on);
            GetComponent<Collider>()->SetEnabled(on);
            co_await Seconds(intervalTime);
        }
    }
};

}  // namespace tarnwick
