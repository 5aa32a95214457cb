/*
 * Checks the rectangles computed for anchors, rows, columns, grids and fitted sizes, and when a
 * layout pass takes place. Expected values start from a 1280 by 720 screen with y pointing up.
 * OnScreen reads a rectangle in screen pixels, while Position2D reads the pose; they are compared
 * after Play has run a frame, or without one where a change has to arrive at once.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace tarnwick {
namespace {

using UiLayout = UiTest;

Rect OnScreen(GameObject& object) { return UiRect::Of(object).ScreenRect(); }

TEST_F(UiLayout, TheReferenceSizeAlwaysFitsAndAnchorsHoldToTheEdges) {
    auto& corner = AddRect(screen, "Corner", Placement::Corner(align::kTopRight, {-10, -20}, {100, 50}));
    auto& inset = AddRect(screen, "Inset", Placement::Fill({10, 20, 30, 40}));
    EXPECT_THAT(OnScreen(corner), Spans(1170, 650, 1270, 700));
    EXPECT_THAT(OnScreen(inset), Spans(10, 40, 1250, 700));

    Screen::SetResolution(3360, 1440, false);
    Play();
    // The scale is the smaller of 3360 / 1280 and 1440 / 720, so 2: the right edge is 3360 - 2 *
    // 10 = 3340 and the width 200.
    EXPECT_THAT(OnScreen(corner), Spans(3140, 1300, 3340, 1400));

    Screen::SetResolution(640, 480, false);
    Play();
    // Here the scale is 640 / 1280 = 0.5, and the canvas grows to 480 / 0.5 = 960 units high, so
    // the reference size still fits.
    EXPECT_EQ(UiRect::Of(screen).Size(), Vec2(1280, 960));
    EXPECT_THAT(OnScreen(inset), Spans(5, 20, 625, 470));
}

TEST_F(UiLayout, ChangesReachThePoseAtOnceAndPoseWritesReachTheAnchoredPosition) {
    auto& panel = AddRect(screen, "Panel", Box(0, 0, 200, 200));
    auto& knob = AddRect(AddRect(panel, "Stretched"), "Knob", Placement::At(align::kRight, {-10, 0}, {20, 20}));
    UiRect::Of(panel).SetWidth(400);
    EXPECT_EQ(knob.Position2D(), Vec2(390, 100));

    knob.SetPosition(Vec2(300, 150));
    Play();
    EXPECT_EQ(UiRect::Of(knob).AnchoredPosition(), Vec2(-100, 50));

    knob.SetParent(screen, Keep::WorldPose);
    Play();
    EXPECT_EQ(knob.Position2D(), Vec2(300, 150));

    UiRect::Of(knob).SetAnchoredPosition({-5, 0});
    knob.SetParent(panel, Keep::LocalPose);
    Play();
    // The offset (-5, 0) is kept and now counts from the panel's right edge: 400 - 5 = 395.
    EXPECT_EQ(knob.Position2D(), Vec2(395, 100));
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndSkipsHiddenAndIgnoredChildren) {
    auto& row = AddRect(screen, "Row", Box(0, 0, 500, 100));
    AddRow(row, 10, align::kBottom, 20);
    auto& fixed = AddRect(row, "Fixed", Placement::Sized(140, 30));
    AddRect(row, "Hidden", Placement::Sized(99, 9)).SetActive(false);
    auto& ignored = AddRect(row, "Ignored");
    ignored.AddComponent<LayoutItem>().ignored = true;
    auto& third = AddRect(row, "Third", Placement::Sized(7, 40));
    third.AddComponent<LayoutItem>().grow = 1;
    auto& rest = AddRect(row, "Rest", Placement::Sized(7, 40));
    rest.AddComponent<LayoutItem>().grow = 2;
    Play();

    // Padding takes 40, two gaps 20 and the fixed child 140 of the 500, leaving 300 to share 1 to
    // 2, so 100 and 200. The growing children's own width of 7 does not count.
    EXPECT_THAT(OnScreen(fixed), Spans(20, 20, 160, 50));
    EXPECT_THAT(OnScreen(third), Spans(170, 20, 270, 60));
    EXPECT_THAT(OnScreen(rest), Spans(280, 20, 480, 60));
    EXPECT_THAT(OnScreen(ignored), Spans(0, 0, 500, 100));
}

TEST_F(UiLayout, AColumnGrowsAroundWrappedTextWithinOneFrame) {
    auto& column = AddRect(screen, "Column", Placement::Corner(align::kTopLeft, {0, 0}, {120, 1}));
    AddColumn(column, 5, align::kTop, 10).stretch = true;
    AddSizeToFit(column, false, true);
    auto& text = AddText(column, "Text", "一二三四五六七八九十一二", 20, Placement::Sized(999, 1));
    AddSizeToFit(text.SceneObject(), false, true);
    auto& below = AddRect(column, "Below", Placement::Sized(1, 30));
    Play();

    // Inside the padding 100 units remain, five characters of size 20, so twelve make three lines.
    // The height depends on that width, so widths have to be settled first.
    ASSERT_EQ(text.LineCount(), 3);
    const float top = 720 - 10 - text.PreferredHeight() - 5;
    EXPECT_THAT(OnScreen(below), Spans(10, top - 30, 110, top));
    EXPECT_THAT(OnScreen(column), Spans(0, top - 40, 120, 720));
}

TEST_F(UiLayout, AFrameWhereNoRectangleChangedLaysOutOnlyWhenSomethingLooks) {
    struct Counting : Layout {
        int passes = 0;
        // Counts the horizontal axis alone, so a full pass over both axes adds one, not two.
        void Arrange(int axis) override { passes += axis == 0; }
    };
    auto& row = AddRect(screen, "Row", Box(0, 0, 500, 100));
    auto& stack = AddRow(row, 10, align::kBottomLeft);
    auto& counting = row.AddComponent<Counting>();
    auto& first = AddRect(row, "First", Placement::Sized(100, 30));
    auto& second = AddTarget(row, "Second", Placement::Sized(100, 30));
    Play();  // rectangles came, so the frame laid them out, and their poses say so
    EXPECT_EQ(counting.passes, 1);
    EXPECT_FLOAT_EQ(second.Position2D().x, 160);

    stack.spacing = 50;  // a change that no rectangle notes
    Play(3);
    EXPECT_EQ(counting.passes, 1);
    // x 230 is inside Second only with the new spacing, which puts it at 150 to 250 rather than
    // 110 to 210.
    EXPECT_EQ(Ui::TopHit({230, 15}).Get(), &second);  // the hit test lays out first, once
    EXPECT_EQ(counting.passes, 2);
    EXPECT_THAT(OnScreen(second), Spans(150, 0, 250, 30));
    EXPECT_EQ(counting.passes, 2);

    UiRect::Of(first).SetWidth(150);
    Play();
    EXPECT_EQ(counting.passes, 3);
    EXPECT_FLOAT_EQ(second.Position2D().x, 250);
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFit) {
    auto& grid = AddRect(screen, "Grid", Placement::Corner(align::kTopLeft, {0, 0}, {170, 1}));
    AddGrid(grid, {50, 40}, {10, 5});
    AddSizeToFit(grid, false, true);
    for (int i = 0; i < 5; ++i) AddRect(grid, "Cell");
    Play();

    // Three columns fit exactly: 3 * 50 + 2 * 10 = 170. Five cells fill two rows, 2 * 40 + 5 = 85
    // high.
    EXPECT_THAT(OnScreen(grid.Child(2)), Spans(120, 680, 170, 720));
    EXPECT_THAT(OnScreen(grid.Child(4)), Spans(60, 635, 110, 675));
    EXPECT_FLOAT_EQ(UiRect::Of(grid).Height(), 85);
}

}  // namespace
}  // namespace tarnwick
