/*
 * Lays text out on demand and draws it glyph by glyph. Layout compares the present text and
 * settings with those last laid out, so the public fields can be written freely and the work is
 * redone only after a difference. It wraps, shrinks and at last cuts the text. LineOrigin, WrapAt
 * and DrawGlyphs read the cached result directly, so Layout must have run before them.
 */
#include "engine/ui/text.h"

#include "engine/core/collections.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/text/utf8.h"

namespace tarnwick {
namespace {

constexpr float kFitSlack = 0.1f;
constexpr float kShrinkStep = 0.95f;
/// Down from a line's top, for size 1. It centres capitals in the line, so a label looks centred in its box.
constexpr float kBaseline = (Font::lineHeight + Font::capHeight) / 2;

}  // namespace

const TextLayout& Text::Layout() const {
    // The floor of 0.01 keeps WrapAt from dividing by zero. Without best fit the smallest size
    // equals the font size, so the shrinking loop below never starts.
    const Shape shape{
        Area().Size(), std::max(fontSize, 0.01f), bestFit ? minFontSize : fontSize, lineSpacing, wrap, markup,
        ellipsis};
    if (shape == laidShape && text == laidText) return layout;
    laidShape = shape;
    laidText = text;

    layout = TextLayout::Of(text, markup);
    // Taken before WrapAt, while line feeds alone break the text, so the preferred width does not
    // depend on the box.
    naturalWidth = layout.Width() * fontSize;
    drawnSize = shape.fontSize;
    bool fits = WrapAt(drawnSize);
    // Counted before shrinking, for PreferredHeight asks for the room the text needs at its full
    // size.
    unshrunkLines = Count(layout.lines);
    const float smallest = std::max(shape.minFontSize, 0.01f);
    while (!fits && drawnSize > smallest) {
        // Size 24 goes to 22.8, then 21.66, and the last step stops exactly at the smallest size.
        drawnSize = std::max(smallest, drawnSize * kShrinkStep);
        fits = WrapAt(drawnSize);
    }
    if (!fits && ellipsis) Cut();
    return layout;
}

void Text::Cut() const {
    const std::u32string characters = Utf8::Decode(text);
    const auto shortened = [&](std::size_t kept) {
        std::u32string cut = characters.substr(0, kept);
        while (!cut.empty() && cut.back() <= U' ') cut.pop_back();
        return Utf8::Encode(cut + U"…");
    };
    // Fewer characters never need more room, so the most that fit are found by halving.
    std::size_t fitting = 0, failing = characters.size();
    // The whole text is known to fail, and 0 characters count as fitting untested, so a lone "…"
    // is the least that remains. Of 10 characters where 6 fit, it tries 5, 7 and 6, and stops at 6
    // and 7.
    while (failing - fitting > 1) {
        const std::size_t middle = (fitting + failing) / 2;
        layout = TextLayout::Of(shortened(middle), markup);
        (WrapAt(drawnSize) ? fitting : failing) = middle;
    }
    // The last try may have been one that failed, so the answer is laid out again.
    layout = TextLayout::Of(shortened(fitting), markup);
    WrapAt(drawnSize);
}

/// True when the text then fits its box with every word whole.
bool Text::WrapAt(float size) const {
    // The layout is measured at size 1, so the box is scaled down instead: 240 wide at size 24
    // allows 10.
    if (wrap) layout.Wrap(laidShape.box.x / size);
    return !layout.splitsWord && layout.Width() * size <= laidShape.box.x + kFitSlack &&
           HeightOf(Count(layout.lines), size) <= laidShape.box.y + kFitSlack;
}

float Text::HeightOf(int lineCount, float size) const {
    // The spacing applies between lines, not to the first: three lines at spacing 1.5 take 1 + 2 *
    // 1.5 = 4 line heights.
    return (1 + static_cast<float>(lineCount - 1) * lineSpacing) * Font::lineHeight * size;
}

float Text::DrawnFontSize() const {
    Layout();
    return drawnSize;
}

int Text::LineCount() const { return Count(Layout().lines); }

std::string Text::DrawnText() const {
    std::string drawn;
    for (const TextLayout::Glyph& glyph : Layout().glyphs) Utf8::Append(drawn, glyph.character);
    return drawn;
}

float Text::PreferredWidth() const {
    Layout();
    return naturalWidth;
}

float Text::PreferredHeight() const {
    Layout();
    return HeightOf(unshrunkLines, fontSize);
}

Vec2 Text::LineOrigin(int line) const {
    const Rect box = Area().LocalRect();
    const Vec2 block(layout.lines[line].width * drawnSize, HeightOf(Count(layout.lines), drawnSize));
    // The alignment shares out the free room: a block 40 wide in a box of 100 starts 30 in when
    // centred. Text larger than its box gives negative room and sticks out accordingly.
    const Vec2 corner = box.min + (box.Size() - block) * alignment;
    return {corner.x, corner.y + block.y - static_cast<float>(line) * lineSpacing * Font::lineHeight * drawnSize};
}

Rect Text::CaretRect(int index) const {
    index = Clamp(index, 0, Count(Layout().glyphs));
    // Searching from the last line puts an index at a wrap, the end of one line and the beginning
    // of the next, on the later line.
    int line = Count(layout.lines) - 1;
    while (layout.lines[line].begin > index) --line;

    float x = 0;
    if (index > layout.lines[line].begin) x = layout.glyphs[index - 1].x + layout.glyphs[index - 1].advance;
    const Vec2 top = LineOrigin(line) + Vec2(x * drawnSize, 0);
    return {top - Vec2(0, Font::lineHeight * drawnSize), top};
}

int Text::CaretIndexAt(Vec2 point) const {
    int line = Count(Layout().lines) - 1;
    while (line > 0 && point.y > LineOrigin(line).y) --line;

    const float x = (point.x - LineOrigin(line).x) / drawnSize;
    // Passes a glyph once the point is beyond its middle, so the nearer gap wins. Points outside
    // the text end at the first or last line and at a line's ends.
    int index = layout.lines[line].begin;
    while (index < layout.lines[line].end && layout.glyphs[index].x + layout.glyphs[index].advance / 2 < x) ++index;
    return index;
}

void Text::Draw(Painter& painter, float opacity) {
    if (text.empty() || color.a <= 0) return;
    Layout();
    // The rims go first as a pass of their own, so that no glyph's rim covers its neighbour's
    // body.
    if (outlineWidth > 0 && outlineColor.a > 0) DrawGlyphs(painter, opacity, true);
    DrawGlyphs(painter, opacity, false);
}

void Text::DrawGlyphs(Painter& painter, float opacity, bool rims) const {
    for (int line = 0; line < Count(layout.lines); ++line) {
        const Vec2 pen = LineOrigin(line) - Vec2(0, kBaseline * drawnSize);
        for (int i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
            const TextLayout::Glyph& glyph = layout.glyphs[i];
            if (glyph.character <= U' ') continue;
            // Opaque here because the next line multiplies by the text's alpha; otherwise 0.5
            // would count twice and give 0.25.
            Color ink = rims ? outlineColor : glyph.color.value_or(color.WithAlpha(1));
            ink.a *= color.a * opacity;
            painter.DrawGlyph(glyph.character, pen + Vec2(glyph.x * drawnSize, 0), drawnSize, ink,
                              rims ? outlineWidth : 0);
        }
    }
}

Text& AddText(GameObject& parent, std::string name, std::string text, float fontSize, const Placement& placement,
              Color color) {
    auto& label = AddRect(parent, std::move(name), placement).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace tarnwick
