#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Switches its object off unless this platform is among the allowed ones.
class AllowedOnPlatform : public Component {
public:
    enum Platform {
        WINDOWS = 1,
        OSX = 2,
        LINUX = 4,
        XBOX = 8,
        PS4 = 16,
        ANDROID = 32,
        SWITCH = 64,
        PELMAR = 128,
        ALL = 255
    };

    int allowedPlatform = ALL;

    bool GetAllowed() const { return (allowedPlatform & onPlatform) != 0; }

private:
    void Awake() override {
        onPlatform = ANDROID;
        if (!GetAllowed()) SceneObject().SetActive(false);
    }

    int onPlatform = ALL;
};

}  // namespace tarnwick
