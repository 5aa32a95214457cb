/*
 * Checks line breaking, colour markup, size fitting, shortening, caret positions and translated
 * labels. Wrapped and the two plain tests work on TextLayout alone, the others on text placed on
 * the fixture's screen. PreferredWidth is measured at the nominal font size, so tests multiply it
 * by drawn size over nominal size to get the width as drawn.
 */
#include "engine/ui/text.h"

#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "engine/ui/label_size_group.h"
#include "engine/ui/localize.h"
#include "ui_fixture.h"

namespace tarnwick {
namespace {

using UiText = UiTest;

/// The lines of `text`, joined by "|", in a box exactly as wide as `widest`.
std::string Wrapped(std::string_view text, std::string_view widest, bool markup = false) {
    TextLayout layout = TextLayout::Of(text, markup);
    // Measuring widest with the same layout code keeps the cases free of pixel numbers.
    layout.Wrap(TextLayout::Of(widest, false).Width());
    std::string shown;
    for (const TextLayout::Line& line : layout.lines) {
        if (&line != layout.lines.data()) shown += '|';
        for (int i = line.begin; i < line.end; ++i) Utf8::Append(shown, layout.glyphs[i].character);
    }
    return shown;
}

TEST(TextWrapping, BreaksWhereAReaderWould) {
    const std::array<std::string_view, 3> cases[] = {
        {"one two one two", "one two", "one two |one two"},
        {"a\n\nb\n", "wide", "a||b|"},
        {"well-known", "known.", "well-|known"},
        {"aaaaaaa", "aaa", "aaa|aaa|a"},
        {"ab", "", "a|b"},
        {"", "a", ""},
        {"一二三四五", "一二", "一二|三四|五"},
        {"一二三，四", "一二三", "一二|三，四"},
        {"一二（三）", "一二三", "一二|（三）"},
        {"一二abc", "一二ab", "一二|abc"},
    };
    // A blank that overflows stays on its line, a final newline opens an empty one, and a width of
    // zero still takes one character per line. The full-width comma may not begin a line, so 三
    // moves down with it, and an opening bracket may not end one.
    for (const auto& [text, widest, lines] : cases) EXPECT_EQ(Wrapped(text, widest), lines);
}

TEST(TextMarkup, ColoursNestAndAnythingElseStaysText) {
    const TextLayout layout = TextLayout::Of("<color=#ff0000>a<color=#00ff00ff>b</color>c</color>d", true);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // Closing the inner colour returns to the outer one, so c is red again, and d, outside both,
    // has none.
    EXPECT_EQ(layout.glyphs[1].color, colors::kGreen);
    EXPECT_EQ(layout.glyphs[2].color, colors::kRed);
    EXPECT_FALSE(layout.glyphs[3].color);

    for (const std::string_view plain : {"<color=#12>x", "</color>", "<color=", "a<b>"}) {
        EXPECT_EQ(Wrapped(plain, plain, true), plain);
    }
}

TEST_F(UiText, MarkupIsOffUnlessAskedFor) {
    auto& text = AddText(screen, "Text", "<color=#ff0000>a</color>", 20);
    const float literal = text.PreferredWidth();
    text.markup = true;
    // With markup off all 24 characters count; with it on, just the a.
    EXPECT_LT(text.PreferredWidth(), literal / 10);
}

TEST_F(UiText, BestFitShrinksOnlyAsFarAsItMustAndMay) {
    auto& text = AddText(screen, "Text", "OK", 40, Placement::Sized(100, 200));
    text.bestFit = true;
    EXPECT_EQ(text.DrawnFontSize(), 40);

    text.text = "Unbreakable";
    EXPECT_EQ(text.LineCount(), 1);
    // The drawn word must take roughly 94 to 100 of the box's 100 units: shrunk enough for one
    // line, but not much further.
    EXPECT_NEAR(text.PreferredWidth() * text.DrawnFontSize() / 40, 97, 3.1);

    text.text = std::string(2000, 'w');
    EXPECT_EQ(text.DrawnFontSize(), text.minFontSize);
}

TEST_F(UiText, AnEllipsisCutsOnlyWhatDoesNotFitAtTheSmallestSize) {
    // Two lines of 20 at most, and no smaller than 16.
    auto& text = AddText(screen, "Text", "Short", 20, Placement::Sized(120, 50));
    text.bestFit = true;
    text.minFontSize = 16;
    text.ellipsis = true;
    EXPECT_EQ(text.DrawnText(), "Short");

    text.text = "The longest bridge over the misty falls, built twice";
    const std::string drawn = text.DrawnText();
    EXPECT_EQ(text.DrawnFontSize(), 16);
    EXPECT_LE(text.LineCount(), 2);
    ASSERT_TRUE(drawn.ends_with("…")) << drawn;
    // The mark takes several bytes in UTF-8, so its whole string size is cut off rather than one
    // byte.
    const std::string kept = drawn.substr(0, drawn.size() - std::string("…").size());
    EXPECT_TRUE(text.text.starts_with(kept)) << drawn;
    // No blank before the mark, and most of the two lines is kept.
    EXPECT_NE(kept.back(), ' ');
    EXPECT_GT(Utf8::Length(kept), 20u);

    text.text = std::string(60, 'w');
    EXPECT_TRUE(text.DrawnText().ends_with("…"));
    // A single unbreakable word is cut inside itself, with at least one letter kept.
    EXPECT_FALSE(text.DrawnText().starts_with("…"));
    text.text = "一二三四五六七八九十一二三四五六七八九十";
    // At size 16 a line of 120 holds seven of these characters, so two lines hold at most 14 of
    // the 20.
    EXPECT_TRUE(text.DrawnText().ends_with("…"));
    EXPECT_EQ(text.LineCount(), 2);

    text.ellipsis = false;
    EXPECT_EQ(text.DrawnText(), text.text);
}

TEST_F(UiText, AlignmentPlacesEachLineAndCaretsMapBothWays) {
    auto& text = AddText(screen, "Text", "一二三\n四", 20, Box(0, 0, 200, 100));
    text.alignment = align::kBottomRight;
    EXPECT_NEAR(text.CaretRect(0).min.x, 140, 0.01);
    // Index 3 ends the first line, before the newline, and 4 begins the second; both need a place
    // of their own for the round trip below.
    EXPECT_NEAR(Distance(text.CaretRect(4).min, Vec2(180, 0)), 0, 0.01);
    for (int index = 0; index <= 5; ++index) EXPECT_EQ(text.CaretIndexAt(text.CaretRect(index).Center()), index);
}

TEST_F(UiText, ALocalizedTextFollowsTheLanguageAlsoWhenItWasHidden) {
    LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
    auto& text = AddText(screen, "Text", "", 20);
    Localize::Set(text.SceneObject(), "提示");
    EXPECT_EQ(text.text, "Notice");

    screen.SetActive(false);
    LocalizationManager::SetCurrentLanguage(LocalizationManager::kSimplifiedChinese);
    screen.SetActive(true);
    // Read before a frame runs: switching the screen back on is enough to pick up the language.
    EXPECT_EQ(text.text, "提示");

    LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
    Play();
    EXPECT_EQ(text.text, "Notice");
}

// A grid of plates whose best fit alone gives a long word a smaller size than its neighbours: the group draws every
// label at the size of the one that needs the most room, grows again once that word goes, and follows a new text.
TEST_F(UiText, ALabelGroupDrawsEveryLabelAtTheSizeThatTheLongestFits) {
    auto& group = screen.AddChild("Group").AddComponent<LabelSizeGroup>();
    group.fontSize = 30;
    for (const char* word : {"Sky", "Pink", "Castle"}) {
        // Labels join the group through its list; they are children of the screen, not of the
        // group.
        group.labels.emplace_back(AddText(screen, word, word, 30, Placement::Sized(60, 40)));
    }
    Play();
    const float shared = group.SharedSize();
    EXPECT_LT(shared, 30) << "Castle needs a smaller size than 30 in 60 pixels";
    for (const auto& label : group.labels) EXPECT_EQ(label->DrawnFontSize(), shared) << label->text;
    EXPECT_LE(group.labels[2]->PreferredWidth() * shared / 30, 60 + 0.5f);

    group.labels[2]->text = "Sun";
    Play();
    EXPECT_EQ(group.SharedSize(), 30);
    EXPECT_EQ(group.labels[0]->DrawnFontSize(), 30);

    group.labels[1]->text = "Windmills";
    Play();
    EXPECT_LT(group.SharedSize(), shared);
    EXPECT_EQ(group.labels[0]->DrawnFontSize(), group.SharedSize());
}

}  // namespace
}  // namespace tarnwick
