#pragma once

#include <bitset>

#include "game/input/device_controller.h"

namespace tarnwick {

/// The controller of every game pad.
class PadController : public DeviceController {
public:
    static constexpr InputKey action1MenuInputKey = InputKey::Accept;
    static constexpr InputKey action2MenuInputKey = InputKey::Back;

    float triggerDeadZone = 0.25f;
    float analogueDeadZone = 0.2f;
    /// How far one axis must go to count as a clear direction.
    float orthoDirectionSelectionZone = 0.9f;

    ControllerType GetControllerType() const override;
    /// The left stick as it is, with no dead zone.
    Vec2 GetVector(bool absolute = false) override;
    /// Where the player steers a cursor: the d-pad, or else the left stick beyond its dead zone.
    Vec2 PointerDirection() const;

    /// Stretches the stick's disc to a square, so that a full diagonal reaches 1 on both axes. The higher
    /// `innerRoundness`, the more of the middle stays round.
    static Vec2 CircleToSquare(Vec2 point, double innerRoundness = 0);

private:
    struct Axis;
    struct Stick;

    void ReadDevice() override;
    Vec2 ReadDirection() const;
    void SendStick(const Stick& stick, Vec2 value);
    void SendAxis(const Axis& axis, float value);
    void SendButtons();
    /// Sends the amount, marked as a change when the action goes down or comes up with it.
    void SendTracked(InputKey key, float amount);
    void ReleaseIfDown(InputKey key);

    std::bitset<kInputKeyCount> wasDown;
};

class XBOneController : public PadController {};

}  // namespace tarnwick
