#pragma once

#include "engine/input/touch_control.h"

namespace tarnwick {

class UiRect;

class TouchStick final : public TouchControl {
public:
    static constexpr Rect kLeftHalf{{0, 0}, {0.5f, 1}};

    /// A dynamic stick is unseen until a finger lands in its area, and appears under that finger.
    bool dynamic = true;
    /// In shares of the screen.
    Rect area = kLeftHalf;
    Ref<UiRect> knob;
    /// How far the knob moves at full deflection, in the canvas's units.
    float reach = 80;

    /// Within the unit circle, y up.
    Vec2 Value() const { return value; }

private:
    bool TakesFingers() const override { return IsActive() && (dynamic || IsDrawn()); }
    bool Catches(Vec2 screenPoint) const override;
    void Follow(const Touch* finger) override;

    Vec2 value;
};

}  // namespace tarnwick
