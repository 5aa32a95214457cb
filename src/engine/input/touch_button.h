#pragma once

#include "engine/core/signal.h"
#include "engine/input/button_state.h"
#include "engine/input/touch_control.h"

namespace tarnwick {

/// Squashes while it is held.
class TouchButton final : public TouchControl {
public:
    Signal<> onDown;
    /// Looks held although no finger is on it.
    bool showPressed = false;

    static Ref<TouchButton> Find(std::string_view name) { return TouchControl::Find(name).As<TouchButton>(); }
    /// At rest for a name that no button has.
    static ButtonState StateOf(std::string_view name);

    const ButtonState& State() const { return state; }

private:
    void Follow(const Touch* finger) override;

    ButtonState state;
};

}  // namespace tarnwick
