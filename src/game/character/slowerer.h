#pragma once

#include <chrono>
#include <thread>

#include "engine/scene/component.h"

namespace tarnwick {

/// Wastes time in every frame or physics step, for trying the game at a low frame rate. The first one lasts the run.
class Slowerer : public Component {
public:
    static inline Ref<Slowerer> instance;

    bool delayUpdate = false;
    bool delayFixedUpdate = false;
    int minimumDelayMilliseconds = 20;

private:
    void Awake() override {
        if (instance) {
            Destroy(SceneObject());
            return;
        }
        instance = this;
        SceneObject().MakePersistent();
    }

    void Update() override { SleepIf(delayUpdate); }
    void FixedUpdate() override { SleepIf(delayFixedUpdate); }

    void SleepIf(bool wanted) const {
        if (wanted) std::this_thread::sleep_for(std::chrono::milliseconds(minimumDelayMilliseconds));
    }
};

}  // namespace tarnwick
