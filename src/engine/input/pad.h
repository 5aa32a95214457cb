#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/button_state.h"

namespace tarnwick {

/// The action buttons are numbered by place: 1 below, 2 right, 3 left, 4 above.
enum class PadButton {
    Action1,
    Action2,
    Action3,
    Action4,
    Start,
    Back,
    LeftBumper,
    RightBumper,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count,
};

/// What is printed on a pad's action buttons.
enum class PadStyle { Letters, Shapes };

/// A game pad. It outlives its plug: once pulled it reads as at rest, and plugged in again it is a new `Pad`.
class Pad : public Object {
public:
    Pad(std::string name, PadStyle style) : name(std::move(name)), style(style) {}

    /// The attached pads, in the order they were plugged in.
    static std::vector<Ref<Pad>> All();
    static Signal<Pad&> attached;
    static Signal<Pad&> detached;

    const std::string& Name() const { return name; }
    PadStyle Style() const { return style; }
    bool IsAttached() const { return isAttached; }

    const ButtonState& Button(PadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
    /// Sticks run from -1 to 1 with y up, triggers from 0 to 1; none has a dead zone.
    Vec2 LeftStick() const { return leftStick; }
    Vec2 RightStick() const { return rightStick; }
    float LeftTrigger() const { return leftTrigger; }
    float RightTrigger() const { return rightTrigger; }
    /// The direction pad while it is pressed, else the left stick.
    Vec2 Direction() const;

private:
    friend class PadPorts;

    std::string name;
    PadStyle style;
    bool isAttached = true;
    std::array<ButtonState, static_cast<std::size_t>(PadButton::Count)> buttons;
    Vec2 leftStick;
    Vec2 rightStick;
    float leftTrigger = 0;
    float rightTrigger = 0;
};

}  // namespace tarnwick
