#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace tarnwick {

/// A text broken into lines, measured for a font size of 1.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        float x = 0;  // from the start of its line
        float advance = 0;
        std::optional<Color> color;  // from markup
    };
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;  // without the blanks at which it was broken
    };

    /// Lines break at blanks, after hyphens, and between Chinese characters unless that would strand a punctuation
    /// mark. With `markup`, <color=#RRGGBB[AA]> and </color> colour what lies between them.
    static TextLayout Of(std::string_view text, bool markup);
    void Wrap(float maxWidth);

    float Width() const;

    std::vector<Glyph> glyphs;  // one a character, line feeds too
    std::vector<Line> lines;    // never empty
    /// A word was wider than a whole line.
    bool splitsWord = false;
};

}  // namespace tarnwick
