#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarnwick {

class PickCursor;

/// The on-screen keyboard of a handheld machine, asked for over a text field whenever a player starts typing into one.
/// A desktop has no such keyboard, so nothing appears here; the request is still kept, for whatever looks.
class OnScreenKeyboard {
public:
    /// What the last caller asked for: the cursor that started typing (none for the chat) and the area to keep clear,
    /// in pixels from the top left.
    struct Request {
        Ref<PickCursor> cursor;
        Rect area;
    };

    /// Every caller passes the same small area: the keyboard then picks its own place.
    static constexpr Rect kFieldArea{{0, 0}, {10, 10}};

    static void Open(Ref<PickCursor> cursor, Rect area = kFieldArea);
    /// Whether this machine shows one. Never on a desktop.
    static bool Available() { return false; }
    /// Shown when it is available and has been asked for since the text field last let go of the keys.
    static bool Shown();

    static const std::optional<Request>& LastRequest();
    static int Requests();
};

}  // namespace tarnwick
