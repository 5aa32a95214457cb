#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace tarnwick {

/// UTF-8 text in its object's rectangle. What does not fit runs over the edges; nothing is cut off unless `ellipsis`.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 24;
    Vec2 alignment = align::kCenter;
    bool wrap = true;
    /// Shrinks from `fontSize` until the text fits, but not below `minFontSize`.
    bool bestFit = false;
    float minFontSize = 10;
    /// What still does not fit at the smallest size is cut at the last character that leaves room for a "…". For
    /// labels that show a name; the caret of a cut text is of no use.
    bool ellipsis = false;
    float lineSpacing = 1;
    /// Honours <color=#RRGGBB[AA]> tags. Never for anything that a player wrote.
    bool markup = false;

    /// The font size after best fit.
    float DrawnFontSize() const;
    int LineCount() const;
    /// The characters drawn: the text without its markup, and cut where `ellipsis` cut it.
    std::string DrawnText() const;
    /// Of the longest line when nothing wraps.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredLength(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

    /// The gap before character `index` as a box of no width and a line's height, in the object's space.
    Rect CaretRect(int index) const;
    /// The gap nearest to a point of the object's space.
    int CaretIndexAt(Vec2 point) const;

    void Draw(Painter& painter, float opacity) override;

private:
    /// All that the layout depends on besides the text.
    struct Shape {
        Vec2 box{0, 0};
        float fontSize = 0;
        float minFontSize = 0;
        float lineSpacing = 0;
        bool wrap = false;
        bool markup = false;
        bool ellipsis = false;

        bool operator==(const Shape&) const = default;
    };

    const TextLayout& Layout() const;
    bool WrapAt(float size) const;
    /// Lays out the longest beginning of the text that fits with a "…" after it.
    void Cut() const;
    float HeightOf(int lineCount, float size) const;
    /// The left end of a line's top edge.
    Vec2 LineOrigin(int line) const;
    void DrawGlyphs(Painter& painter, float opacity, bool rims) const;

    mutable std::string laidText;
    mutable Shape laidShape;
    mutable TextLayout layout;
    mutable float drawnSize = 0;
    mutable float naturalWidth = 0;
    mutable int unshrunkLines = 1;
};

Text& AddText(GameObject& parent, std::string name, std::string text, float fontSize,
              const Placement& placement = Placement::Fill(), Color color = colors::kWhite);

}  // namespace tarnwick
