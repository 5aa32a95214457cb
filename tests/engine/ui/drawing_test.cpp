/*
 * Renders scenes to an offscreen display and judges them by single pixels: opacity, clipping,
 * partial fills, outlines and the sharpness of text. UiDrawing opens the display, sets a black
 * background so that a lit channel comes from something drawn, and lends Shot, which runs a frame
 * before it takes the picture, so a property set just before shows up in it.
 */
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace tarnwick {
namespace {

struct UiDrawing : UiTest {
    void SetUp() override {
        ASSERT_EQ(Display::Open({.offscreen = true}), std::nullopt);
        camera.backgroundColor = colors::kBlack;
        camera.SceneObject().SetPosition(Vec3(0, 0, -20));
    }
    void TearDown() override { Display::Close(); }
    Bitmap Shot() {
        Play();
        return Display::Screenshot();
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(UiDrawing, GroupsMultiplyAndMasksCutOnlyWhatIsBelowThem) {
    screen.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& window = AddRect(screen, "Window", Box(0, 0, 100, 100));
    window.AddComponent<ClipMask>();
    window.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddImage(window, "Wide", {}, Box(0, 0, 300, 100));
    AddImage(screen, "After", {}, Box(200, 0, 50, 50));

    const Bitmap shot = Shot();
    // Opacities multiply down the tree: 0.5 * 0.5 = 0.25 inside the window. x 110 is past the
    // mask's edge at 100, and After, outside the window, has only the screen's 0.5.
    EXPECT_NEAR(shot.Pixel(90, 20).r, 0.25, 0.02);
    EXPECT_EQ(shot.Pixel(110, 20).r, 0);
    EXPECT_NEAR(shot.Pixel(220, 20).r, 0.5, 0.02);
}

TEST_F(UiDrawing, FilledImagesShowTheirShare) {
    using enum Image::Fill;
    auto& image = AddImage(screen, "Image", {}, Box(0, 0, 100, 100));
    image.fillAmount = 0.3f;
    // The corners are top left, top right, bottom right and bottom left.
    const std::pair<Image::Fill, std::string_view> cases[] = {
        {FromLeft, "#..#"}, {FromTop, "##.."}, {Clockwise, ".#.."}, {Anticlockwise, "#..."}, {Whole, "####"}};
    // The share 0.3 covers 30 of 100 pixels in a straight fill, and 0.3 * 360 = 108 degrees from
    // the top in a round one. The first corner lies at 45 degrees and the next at 135, so a round
    // fill lights just one.
    for (const auto& [fill, corners] : cases) {
        image.fill = fill;
        const Bitmap shot = Shot();
        std::string lit;
        for (const Int2 at : {Int2(10, 90), {90, 90}, {90, 10}, {10, 10}})
            lit += shot.Pixel(at.x, at.y).r > 0 ? '#' : '.';
        EXPECT_EQ(lit, corners);
    }
}

TEST_F(UiDrawing, AnImagesOutlineIsFlatWithoutTheArtsOwnRimInside) {
    // The panel's art has a dark rim of its own, which an outline made of tinted copies showed as a second ring.
    auto& image = AddImage(screen, "Panel", "ui/kit#panel", Box(60, 40, 240, 120));
    image.outlineColor = Color{1, 0.85f, 0.2f};
    image.outlineWidth = 10;
    const Bitmap shot = Shot();
    for (int x = 52; x < 60; ++x) {
        const Color pixel = shot.Pixel(x, 100);
        EXPECT_GT(pixel.r, 0.9f) << x;
        EXPECT_GT(pixel.g, 0.7f) << x;
    }
}

TEST_F(UiDrawing, TextOnAWorldCanvasIsDrawnWhereItIsHitWithItsRimAround) {
    auto& sign = GameObject::Create("Sign");
    sign.SetPosition(Vec2(5, 2));
    AddWorldCanvas(sign, {200, 200});
    auto& text = AddText(sign, "Text", "I", 150, Placement::Fill(), colors::kRed);
    text.outlineColor = colors::kBlue;
    text.outlineWidth = 8;

    const Bitmap shot = Shot();
    const Int2 centre(text.Area().ScreenRect().Center());
    std::string across;
    for (int x = centre.x - 60; x < centre.x + 60; ++x) {
        const Color pixel = shot.Pixel(x, centre.y);
        // Where red and blue blend with shares adding up to 1, red at 0.5 or less leaves blue at
        // 0.5 or more, over the 0.4 limit, so no '.' appears between letter and rim.
        const char ink = pixel.r > 0.5f ? 'r' : pixel.b > 0.4f ? 'b' : '.';
        // Runs of one ink shrink to one mark, which makes the result independent of stroke widths.
        if (!across.ends_with(ink)) across += ink;
    }
    EXPECT_EQ(across, ".brb.");
}

TEST_F(UiDrawing, ACanvasDrawsItsLettersFromPicturesAsFineAsItsDynamicPixelsPerUnitAsk) {
    auto& sign = GameObject::Create("Sign");
    Canvas& canvas = AddWorldCanvas(sign, {200, 200});
    auto& text = AddText(sign, "Text", "O", 150, Placement::Fill(), colors::kWhite);
    // The letter's soft edge: pixels that are neither ink nor background. A coarse picture, stretched, blurs it.
    const auto blurred = [&] {
        const Bitmap shot = Shot();
        const Rect box = text.Area().ScreenRect();
        int soft = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
                const float ink = shot.Pixel(x, y).r;
                soft += ink > 0.15f && ink < 0.85f;
            }
        }
        return soft;
    };
    const int sharp = blurred();
    canvas.dynamicPixelsPerUnit = 0.125f;
    EXPECT_GT(blurred(), sharp * 2);
    canvas.dynamicPixelsPerUnit = 1;
    // Going back to 1 must give exactly the first count, so no coarse picture may stay in use.
    EXPECT_EQ(blurred(), sharp);
}

}  // namespace
}  // namespace tarnwick
