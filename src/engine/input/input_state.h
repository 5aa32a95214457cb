/*
 * Holds the one shared record of keys, pointer, fingers and typing that `Get` hands to writer and
 * readers alike.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/input/button_state.h"
#include "engine/input/input.h"

struct SDL_Keysym;

namespace tarnwick {

/// What the pump writes and `Input` reads. Private to this module.
struct InputState {
    struct Key : ButtonState {
        // Marks a key held across a switch of text input.
        bool unseen = false;
    };

    std::array<Key, static_cast<std::size_t>(KeyCode::Mouse2) + 1> keys;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec2 mouseDelta;
    Vec2 scroll;
    bool pointerIsMouse = true;
    bool keyboardInUse = true;
    bool fingersInUse = true;
    bool textInput = false;
    std::vector<TextEdit> textEdits;

    static InputState& Get();
    // Does not check the range; a code from outside must be tested first, as `Seen` does.
    Key& operator[](KeyCode key) { return keys[static_cast<std::size_t>(key)]; }
};

KeyCode TranslateKey(const SDL_Keysym& key);

}  // namespace tarnwick
