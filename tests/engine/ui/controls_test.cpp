/*
 * Drives buttons, pointer gates, a toggle, a slider, scrolling and recycled list cells with
 * simulated touches, mouse moves and wheel turns. UiControls builds each scene below the shared
 * screen object and gathers reports in the string clicks, where a button appends its name, so one
 * comparison shows which controls answered and in what order. Events sent straight through
 * sdl_events are followed by Play, which runs the frame that reads them.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_gate.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace tarnwick {
namespace {

struct UiControls : UiTest {
    Button& AddButton(GameObject& parent, const std::string& name, const Placement& placement) {
        auto& button = AddTarget(parent, name, placement).AddComponent<Button>();
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time a click arrives.
        button.onClick.Connect(button, [this, name] { clicks += name; });
        return button;
    }

    std::string clicks;
};

TEST_F(UiControls, AClickIsAPressAndAReleaseOnOneButtonForEachFinger) {
    auto& a = AddButton(screen, "a", Box(0, 0, 100, 100));
    AddTarget(a.SceneObject(), "Icon", Box(0, 0, 50, 50));
    AddButton(screen, "b", Box(100, 0, 100, 100));

    // Finger 1 goes down on the icon, a child of a, and comes up on a itself, which still counts
    // as one button. Finger 2 clicks b in between, so b reports first.
    Touch(1, {20, 20}, Finger::Down);
    Touch(2, {150, 50}, Finger::Down);
    EXPECT_TRUE(a.IsPressed());
    Touch(2, {150, 50}, Finger::Up);
    Touch(1, {80, 80}, Finger::Up);
    EXPECT_EQ(clicks, "ba");
    EXPECT_FALSE(a.IsPressed() || a.IsHovered());

    Touch(1, {20, 20}, Finger::Down);
    Touch(1, {150, 50}, Finger::Up);
    Hover({20, 20});
    EXPECT_TRUE(a.IsHovered());
    EXPECT_EQ(clicks, "ba");
}

TEST_F(UiControls, LockedCoveredOrVanishedButtonsDoNotAnswer) {
    auto& panel = AddRect(screen, "Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& button = AddButton(panel, "a", Box(0, 0, 100, 100));
    group.interactable = false;
    Click({50, 50});
    group.interactable = true;

    auto& cover = AddTarget(screen, "Cover", Placement::Fill());
    Click({50, 50});
    cover.SetActive(false);

    // Hiding the panel for one frame drops the press, so the release after it is shown again
    // yields no click.
    Touch(1, {50, 50}, Finger::Down);
    panel.SetActive(false);
    Play();
    panel.SetActive(true);
    Touch(1, {50, 50}, Finger::Up);
    EXPECT_EQ(clicks, "");

    // The second handler destroys the panel, and with it the button, while that button's click is
    // still being delivered.
    button.onClick.Connect(button, [&] { DestroyImmediate(panel); });
    Click({50, 50});
    EXPECT_EQ(clicks, "a");
}

struct Gate : PointerGate {
    bool open = false;
    bool LetsPointersThrough() const override { return open; }
};

TEST_F(UiControls, AShutGateHidesTheInterfaceBelowItFromEveryPointer) {
    auto& panel = AddRect(screen, "Panel");
    auto& gate = panel.AddComponent<Gate>();
    auto& button = AddButton(panel, "a", Box(0, 0, 100, 100));
    // b is a sibling of the gated panel, not a child, so the shut gate leaves it alone.
    AddButton(screen, "b", Box(100, 0, 100, 100));
    Click({50, 50});
    Touch(1, {50, 50}, Finger::Down);
    Touch(1, {50, 50}, Finger::Up);
    Click({150, 50});
    EXPECT_FALSE(button.IsHovered());
    EXPECT_FALSE(Ui::IsOverControl({50, 50}));
    EXPECT_EQ(clicks, "b") << "what the gate does not cover answers";

    gate.open = true;
    Click({50, 50});
    EXPECT_EQ(clicks, "ba");
    gate.open = false;
    gate.SetEnabled(false);
    Click({50, 50});
    EXPECT_EQ(clicks, "baa") << "a gate that is off stands in no pointer's way";
}

TEST_F(UiControls, AToggleFlipsItsMarkAndTellsOnlyOfChanges) {
    auto& toggle = AddTarget(screen, "Toggle", Box(0, 0, 50, 50)).AddComponent<Toggle>();
    toggle.checkMark = AddRect(toggle.SceneObject(), "Mark");
    toggle.onValueChanged.Connect(toggle, [&](bool on) { clicks += on ? "+" : "-"; });
    Click({20, 20});
    toggle.SetOn(true);
    Click({20, 20});
    EXPECT_EQ(clicks, "+-");
    EXPECT_FALSE(toggle.checkMark->ActiveSelf());
}

TEST_F(UiControls, ASliderMovesOnlyWhileTheButtonIsDown) {
    auto& slider = AddTarget(screen, "Slider", Box(100, 0, 200, 40)).AddComponent<Slider>();
    slider.handle = UiRect::Of(AddRect(slider.SceneObject(), "Handle", Placement::Sized(20, 20)));
    slider.maxValue = 10;
    Hover({200, 20});
    EXPECT_EQ(slider.Value(), 0);

    sdl_events::MouseButton(true);
    Play();
    // The track runs from x 100 to 300, so x 200 is halfway: (200 - 100) / 200 * 10 = 5. The
    // tolerance of 0.05 is one pixel of travel.
    EXPECT_NEAR(slider.Value(), 5, 0.05);
    // The held pointer leaves the slider yet still drives it, and the value stops at maxValue.
    // After the release, moving to x 120 changes nothing.
    Hover({900, 500});
    sdl_events::MouseButton(false);
    Play();
    Hover({120, 20});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(slider.handle->SceneObject().Position2D(), Vec2(300, 20));
}

TEST_F(UiControls, DraggingAListScrollsItAndCancelsThePress) {
    auto& view = AddScrollView(screen, "View", Box(0, 0, 200, 300));
    view.content->SetHeight(1000);
    auto& button = AddButton(view.content->SceneObject(), "a", Placement::Fill());

    Touch(1, {50, 100}, Finger::Down);
    Touch(1, {60, 150}, Finger::Move);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_NEAR(Distance(view.Offset(), Vec2(0, 50)), 0, 0.1);
    Touch(1, {60, 150}, Finger::Up);
    Play(180);
    EXPECT_GT(view.Offset().y, 100) << "a flick coasts";
    EXPECT_EQ(clicks, "");

    Click({50, 100});
    EXPECT_EQ(clicks, "a");
    sdl_events::Wheel(-50);
    Play();
    // The offset stops at content height minus view height: 1000 - 300 = 700, and after the
    // content shrinks, 400 - 300 = 100.
    EXPECT_EQ(view.Offset().y, 700);
    view.content->SetHeight(400);
    Play();
    EXPECT_EQ(view.Offset().y, 100);
}

TEST_F(UiControls, ARecyclingListKeepsCellsOnlyForTheRowsInView) {
    auto& view = AddScrollView(screen, "View", Box(0, 0, 200, 300));
    auto& list = view.SceneObject().AddComponent<RecyclingList>();
    list.cellTemplate = Template("Cell", [](GameObject&) {});
    std::vector<int> filled;
    list.fillCell = [&](GameObject&, int row) { filled.push_back(row); };
    list.Reload(10000);
    view.ScrollTo({0, 50050});
    Play(2);
    // Rows are 100 high. The start shows rows 0 to 2; at offset 50050 the view reaches down to
    // 50350, which touches rows 500 to 503. Old cells are reused, hence seven fills but four
    // children.
    EXPECT_THAT(filled, testing::ElementsAre(0, 1, 2, 500, 501, 502, 503));
    EXPECT_EQ(view.content->SceneObject().ChildCount(), 4);
    // Row 501 begins 50100 down, 50 below the view's top, so it spans 300 - 150 = 150 to 250
    // counted from the bottom.
    EXPECT_THAT(UiRect::Of(*list.CellOf(501)).ScreenRect(), Spans(0, 150, 200, 250));

    filled.clear();
    list.Reload(2, false);
    EXPECT_THAT(filled, testing::ElementsAre(0, 1));
    EXPECT_EQ(view.content->GetComponentsInChildren<UiRect>().size(), 3u) << "the spare cells are hidden";
}

// The dedicated host: its screens run on unseen, but the frame spends nothing on their looks or on a pointer.
TEST_F(UiControls, WithNobodyWatchingFramesNeitherLayOutNorFollowThePointerButScreensRunOn) {
    auto& row = AddRect(screen, "Row", Box(0, 0, 500, 100));
    AddRow(row, 0, align::kBottomLeft);
    AddRect(row, "First", Placement::Sized(100, 100));
    auto& second = AddRect(row, "Second", Placement::Sized(100, 100));
    auto& button = AddButton(second, "a", Placement::Fill());
    auto& view = AddScrollView(screen, "View", Box(600, 0, 200, 300));
    auto& list = view.SceneObject().AddComponent<RecyclingList>();
    list.cellTemplate = Template("Cell", [](GameObject&) {});
    int filled = 0;
    list.fillCell = [&](GameObject&, int) { ++filled; };
    // No Play may come before this, as a watched frame would lay the row out and move Second to x
    // 100.
    Ui::SetWatched(false);
    Play();
    EXPECT_THAT(UiRect::Of(second).ScreenRect(), Spans(200, 0, 300, 100)) << "still in the middle: not laid out";

    Click({250, 50});
    EXPECT_FALSE(button.IsHovered());
    EXPECT_EQ(clicks, "");
    // x 250 lies inside Second only at its unarranged place, 200 to 300, so this query must not
    // lay the row out first.
    EXPECT_EQ(Ui::TopHit({250, 50}).Get(), &button.SceneObject()) << "asked, the hit test still answers";
    Ui::LayOut(screen);
    EXPECT_THAT(UiRect::Of(second).ScreenRect(), Spans(100, 0, 200, 100)) << "asked, the layout still runs";

    list.Reload(10);
    Play();
    EXPECT_EQ(filled, 3);
}

}  // namespace
}  // namespace tarnwick
