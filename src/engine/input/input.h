#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace tarnwick {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse while its left button is down. It is listed from the frame in which it lands
/// to the frame in which it lifts, and those are never the same frame.
struct Touch {
    std::int64_t fingerId = 0;
    Vec2 position{};  // screen pixels, y up
    TouchPhase phase = TouchPhase::Began;
    bool isMouse = false;
    /// Where it landed. It reads as stationary until it has strayed a few pixels from there: no hand is quite still.
    Vec2 origin{};
    bool hasStrayed = false;
};

/// One step of typing into a text field.
struct TextEdit {
    enum class Kind { Insert, Compose, Key };

    Kind kind = Kind::Insert;
    std::string text;             // Insert: the typed UTF-8. Compose: the input method's whole unfinished text
    KeyCode key = KeyCode::None;  // Key: went down, or repeats
    bool control = false;
    bool shift = false;
};

/// Keys, pointer and fingers as they stand in this frame. Every press is held for one frame at least.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Mouse buttons count as keys here.
    static bool AnyKey();
    static bool AnyKeyDown();

    /// 0 is the left button, 1 the right, 2 the middle. Fingers hold button 0 from the first landing to the last lift.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Of the mouse or the first finger, whichever acted last; screen pixels, y up.
    static Vec2 MousePosition();
    /// How far the real mouse moved in this frame, in pixels.
    static Vec2 MouseDelta();
    /// Wheel notches in this frame; y is positive away from the player.
    static Vec2 MouseScrollDelta();
    /// The mouse, not a finger, moved the pointer last.
    static bool PointerIsMouse();
    /// A key or the mouse was used since the last finger.
    static bool KeyboardInUse();
    /// No key or mouse button has come down since the start or the last finger. Only then do the on-screen controls
    /// that lie over the game show: the mouse works them as a finger does, but its player has keys at hand, and the
    /// controls would only cover the level.
    static bool FingersInUse();

    /// In the order in which they landed.
    static std::span<const Touch> Touches();
    static int TouchCount();

    /// Until `EndTextInput`, keys arrive in `TextEdits` alone. A key that is down at either call stays unseen until
    /// it is released; the release itself is reported.
    static void BeginTextInput();
    static void EndTextInput();
    static bool IsTextInputActive();
    /// Tells the input method where the edited text is: lower left corner and size, in screen pixels.
    static void SetTextInputArea(Vec2 corner, Vec2 size);
    static std::span<const TextEdit> TextEdits();
};

}  // namespace tarnwick
