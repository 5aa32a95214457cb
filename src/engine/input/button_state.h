#pragma once

namespace tarnwick {

/// A two-state control with the edges of this frame.
struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    void BeginFrame() { wentDown = wentUp = false; }
    void Set(bool down) {
        wentDown |= down && !held;
        wentUp |= !down && held;
        held = down;
    }
    bool Changed() const { return wentDown || wentUp; }
};

}  // namespace tarnwick
