#pragma once

namespace tarnwick {

/// The game's one typeface, with a fallback for Chinese. All measures are for size 1: multiply by the font size.
/// With no window no font is loaded, and advances are close estimates.
class Font {
public:
    static constexpr float ascent = 0.9f;
    static constexpr float descent = 0.25f;
    static constexpr float lineHeight = ascent + descent;
    static constexpr float capHeight = 0.68f;

    static float Advance(char32_t character);
};

}  // namespace tarnwick
