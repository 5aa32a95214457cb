/*
 * Turns UTF-8 text into glyphs with advances, then breaks them into lines. Of decodes the text and
 * applies colour tags once; Wrap may then run repeatedly with other widths, since it rewrites just
 * the lines, the glyphs' x and splitsWord. Lines are ranges of glyph indices, and tags take up no
 * index.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/text/utf8.h"

namespace tarnwick {
namespace {

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";
constexpr std::size_t kLongestColorValue = 9;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）】》」』”’…～·,.!?:;)]}%";
constexpr std::u32string_view kNeverLast = U"（【《「『“‘([{";
/// A box made to the measured width must hold its text, whatever the rounding.
constexpr float kSlack = 0.002f;

bool IsBlankCharacter(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break before a blank keeps a run of blanks together at the end of the line, and the next
    // line starts with a visible character.
    if (IsBlankCharacter(after)) return false;
    if (IsBlankCharacter(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// Applies the tag at the start of `rest` and answers its length; 0 when no well-formed tag is there.
std::size_t ReadTag(std::string_view rest, std::vector<Color>& openColors) {
    // A closing tag with nothing open is not taken as a tag, so its characters are shown as text.
    if (rest.starts_with(kColorClose) && !openColors.empty()) {
        openColors.pop_back();
        return kColorClose.size();
    }
    if (!rest.starts_with(kColorOpen)) return 0;
    // One more than the longest value, to leave room for the '>'. If none is found within that,
    // the characters stay in the text.
    const std::string_view value = rest.substr(kColorOpen.size(), kLongestColorValue + 1);
    const std::size_t length = value.find('>');
    const auto color = length == value.npos ? std::nullopt : Color::Parse(value.substr(0, length));
    if (!color) return 0;
    openColors.push_back(*color);
    return kColorOpen.size() + length + 1;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, bool markup) {
    TextLayout layout;
    std::vector<Color> openColors;
    for (std::size_t position = 0; position < text.size();) {
        if (const std::size_t tagLength = markup ? ReadTag(text.substr(position), openColors) : 0) {
            position += tagLength;
            continue;
        }
        Glyph& glyph = layout.glyphs.emplace_back();
        glyph.character = Utf8::Next(text, position);
        if (glyph.character == U'\t') glyph.character = U' ';
        if (glyph.character == U'✗') glyph.character = U'×';  // neither typeface has it
        glyph.advance = glyph.character < U' ' ? 0 : Font::Advance(glyph.character);
        if (!openColors.empty()) glyph.color = openColors.back();
    }
    // With no limit, only line feeds end lines, which gives the unwrapped width.
    layout.Wrap(INFINITY);
    return layout;
}

// Fills each line as far as it goes, then returns to the last place where a break was allowed.
// With advances of 0.5 and a width of 2, "ab cd" overflows at "d", goes back to "c" and yields "ab
// " and "cd"; the first line's width is 1, without its blank.
void TextLayout::Wrap(float maxWidth) {
    lines.clear();
    splitsWord = false;
    const int count = static_cast<int>(glyphs.size());
    int begin = 0;
    int lastBreak = 0;
    float pen = 0;
    const auto endLine = [&](int end, int nextBegin) {
        int shown = end;
        // A line feed is skipped, so there the next line begins one past the end. Equal positions
        // mean a wrap, and only then are trailing blanks left out of the width.
        const bool wrapped = end == nextBegin && end < count;
        while (wrapped && shown > begin && IsBlankCharacter(glyphs[shown - 1].character)) --shown;
        lines.push_back({begin, end, shown > begin ? glyphs[shown - 1].x + glyphs[shown - 1].advance : 0});
        begin = lastBreak = nextBegin;
        pen = 0;
    };

    for (int i = 0; i < count;) {
        Glyph& glyph = glyphs[i];
        glyph.x = pen;
        if (i > begin && MayBreakBetween(glyphs[i - 1].character, glyph.character)) lastBreak = i;
        if (glyph.character == U'\n') {
            endLine(i, i + 1);
            ++i;
        } else if (i > begin && !IsBlankCharacter(glyph.character) && pen + glyph.advance > maxWidth + kSlack) {
            // No break was possible since the line began, so the word is split right here. The
            // test i > begin above leaves at least one glyph on a line, so even a width of 0 comes
            // to an end.
            splitsWord |= lastBreak == begin;
            if (lastBreak > begin) i = lastBreak;
            endLine(i, i);
        } else {
            pen += glyph.advance;
            ++i;
        }
    }
    // Runs even without glyphs, so there is at least one line, and a text ending in a line feed
    // gets an empty last one.
    endLine(count, count);
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

}  // namespace tarnwick
