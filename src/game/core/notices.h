#pragma once

#include <string_view>

namespace tarnwick {

/// Short notices to the player: those of low priority in a corner, those of high priority in the middle of the screen.
/// Any folder of the game shows them here; the display that draws them (UserMessageManager) enters itself as it wakes.
class Notices {
public:
    enum class Priority { Lo, Hi };
    using Display = void (*)(std::string_view text, float duration, Priority priority, bool tieToCurrentScene);

    /// `text` is translated already, or is a term. A tied notice vanishes when the scene changes. Without a display
    /// there is an error line, and nothing to see.
    static void Show(std::string_view text, float duration, Priority priority, bool tieToCurrentScene);
    static void Show(std::string_view text) { Show(text, 2, Priority::Lo, false); }

    static void SetDisplay(Display show);
};

}  // namespace tarnwick
