#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A short countdown that is opened at moments when a save may be about to happen.
class SaveSystemProtector : public Component {
public:
    /// Created on first use, and kept across scenes.
    static SaveSystemProtector& Instance();

    /// An open window starts over; it is not extended.
    static void Protect(float seconds) { Instance().protectionTime = seconds; }
    static void UnProtect() { Protect(0); }
    static bool Protected() { return Instance().protectionTime > 0; }
    /// Saves are written at once here, so there is never anything to wait for.
    static bool WaitingForSavefileOperations() { return false; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float protectionTime = 0;  // unscaled seconds
};

}  // namespace tarnwick
