#pragma once

#include <functional>
#include <string>

namespace tarnwick {

/// What the game asks of the desktop around it.
class Desktop {
public:
    static void SetClipboardText(const std::string& text);
    static std::string ClipboardText();

    /// Opens a web link in the system's browser. Anything but http and https is refused.
    static bool OpenUrl(const std::string& url);
    /// Sends links somewhere other than the browser; an empty function restores it.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace tarnwick
