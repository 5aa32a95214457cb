/*
 * Builds small objects by hand, each with one of the fitting components, and reads their scale,
 * position or canvas setting after the frames in which those components work. Some components act
 * once as they wake or start, so their objects are kept inactive until they are fully set up.
 */
#include "game/tablet/screen_fitters.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class ScreenFitters : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
    }
    // The aspect test changes the resolution of the one shared screen, so it is put back before
    // the base class tears down.
    void TearDown() override {
        Screen::SetResolution(1280, 720, false);
        GameTest::TearDown();
    }
};

TEST_F(ScreenFitters, ContentShrinksToItsFrameAndNeverGrows) {
    GameObject& frame = GameObject::Create("Frame");
    UiRect::Of(frame).SetSize({100, 20});
    GameObject& content = frame.AddChild("Content");
    UiRect& rect = UiRect::Of(content);
    frame.AddComponent<ContentScaler>().contentRect = rect;

    // The scale is the frame's width over the content's, at most 1: 100 / 200 gives 0.5. The final
    // 80 shows that the scale returns to 1 after shrinking.
    const std::pair<float, float> cases[] = {{50, 1}, {100, 1}, {200, 0.5f}, {400, 0.25f}, {80, 1}};
    for (const auto& [width, scale] : cases) {
        rect.SetWidth(width);
        RunFrames(1);
        EXPECT_FLOAT_EQ(content.LocalScale().x, scale) << "content " << width << " wide";
    }
}

TEST_F(ScreenFitters, TheScalerTweaksSetTheirCanvassLetterResolutionWhenTheyAreMade) {
    GameObject& sign = GameObject::Create("Sign");
    sign.SetActive(false);  // wired up before it wakes, as a template is
    Canvas& canvas = AddWorldCanvas(sign, {100, 20});
    auto& tweaks = sign.AddComponent<CanvasScalerTweaks>();
    tweaks.target = canvas;
    tweaks.nonSwitchDPPU = 2;
    EXPECT_EQ(canvas.dynamicPixelsPerUnit, 1);
    sign.SetActive(true);
    EXPECT_EQ(canvas.dynamicPixelsPerUnit, 2);
    canvas.dynamicPixelsPerUnit = 3;
    RunFrames(2);
    EXPECT_EQ(canvas.dynamicPixelsPerUnit, 3) << "once, when made";
}

TEST_F(ScreenFitters, AnAspectScalerGivesItsNarrowScaleAt5By4AndItsWideOneFrom16By9On) {
    GameObject& thing = GameObject::Create("Thing");
    thing.AddComponent<AspectRatioScaler>();
    // The scale is linear in the aspect ratio, from 0.75 at 1.25 to 1 at 1.778. For 1024 x 768
    // that is 0.75 + 0.25 * 0.083 / 0.528 = 0.789. It stops at 1 for wider screens but continues
    // downwards, giving 0.632 for a square.
    const std::pair<Vec2, float> cases[] = {
        {{1250, 1000}, 0.75f}, {{1024, 768}, 0.789f}, {{1280, 720}, 1}, {{2520, 1080}, 1}, {{1000, 1000}, 0.632f}};
    for (const auto& [size, scale] : cases) {
        Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), false);
        RunFrames(1);
        EXPECT_NEAR(thing.LocalScale().x, scale, 0.001f) << size.x << " x " << size.y;
    }
}

TEST_F(ScreenFitters, TheZeroingPiecesPutTheirObjectAtItsOriginAsTheyStart) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& plain = parent.AddChild("Plain");
    plain.SetLocalPosition(Vec3(3, 4, 5));
    GameObject& anchored = parent.AddChild("Anchored");
    UiRect::Of(anchored).SetAnchoredPosition({30, -12});
    // With the parent inactive the components cannot start as they are added, so both start when
    // it is switched on again.
    parent.SetActive(false);
    plain.AddComponent<ZeroOnStart>();
    anchored.AddComponent<ZeroAnchoredPositionOnStart>();
    parent.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(plain.LocalPosition(), Vec3(0));
    EXPECT_EQ(UiRect::Of(anchored).AnchoredPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace tarnwick
