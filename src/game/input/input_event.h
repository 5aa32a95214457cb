#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/input/input_key.h"

namespace tarnwick {

class Controller;

/// One action of one controller. A held action is sent again in every frame.
class InputEvent {
public:
    using InputKey = tarnwick::InputKey;

    /// Bit n - 1 stands for local player n.
    int playerBitMask = 0;
    InputKey key = InputKey::NoKey;
    /// From 0 to 1 in every direction.
    float valuef = 0;
    bool valueb = false;
    /// The first event of a press, or a release.
    bool changed = false;
    Ref<Controller> sender;
    /// An Accept that a tap on the screen stands for, or that the touch controller sends by itself: no key, button
    /// or touch control made it, so a menu worked by keys takes it for no press of its selection.
    bool tapped = false;

    InputEvent() = default;
    InputEvent(int player, InputKey key, float valuef, bool valueb, bool changed)
        : playerBitMask(player), key(key), valuef(valuef), valueb(valueb), changed(changed), consumed(false) {}
    InputEvent(int player, InputKey key, bool valueb, bool changed)
        : InputEvent(player, key, valueb ? 1.0f : 0.0f, valueb, changed) {}
    InputEvent(int player, InputKey key, float valuef, bool changed)
        : InputEvent(player, key, valuef, valuef != 0, changed) {}

    /// True for the event with which `pressedKey` goes down.
    bool IsPress(InputKey pressedKey) const { return key == pressedKey && valueb && changed; }

    /// Hides the event from the receivers after this one.
    void Consume() { consumed = true; }
    bool Consumed() const { return consumed; }

    std::string ToString() const;

private:
    bool consumed = true;
};

}  // namespace tarnwick
