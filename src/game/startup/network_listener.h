#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Tries the login again once a second while the device has no network, except in an online game.
class NetworkListener : public Component {
private:
    void Start() override;
    void Update() override;

    static inline Ref<NetworkListener> instance;
    float timer = 0;
};

}  // namespace tarnwick
