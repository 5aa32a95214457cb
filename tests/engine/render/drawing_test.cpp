/*
 * Checks what reaches the screen by reading single pixels of offscreen screenshots, and how much
 * work a frame took by counting its draw calls. Most tests build a few squares or a Sketch, check
 * a point, change one property and check again, so each step rests on the state left by those
 * before it. The later tests turn to what outlives a frame: scratch targets, textures, captured
 * pictures, heap memory and the atlas page. A count of draw calls belongs to the frame drawn last,
 * so it is read straight after the check that drew it.
 */
#include <malloc.h>

#include "drawing_fixture.h"
#include "engine/render/device.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/texture.h"

namespace tarnwick {
namespace {

using namespace colors;

// Each step lets a stronger rule overturn the weaker one before it. With all else equal the
// younger green wins, then at z = 1 it is farther from the camera at z = -5 and loses.
TEST_F(DrawingTest, SortsByLayerThenOrderThenDistanceThenAge) {
    auto& red = Square(kRed);
    auto& green = Square(kGreen);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    green.SceneObject().SetPosition(Vec3(0, 0, 1));
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    red.sortingOrder = 32000;
    // Orders must not be cut to 16 bits: 70000 would wrap to 4464 and fall below 32000.
    green.sortingOrder = 70000;
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    red.sortingLayer = "Effects";
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    red.SetEnabled(false);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    DestroyImmediate(green.SceneObject());
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
}

TEST_F(DrawingTest, LayeredArtErasesAndStaysInPlaceWhenTrimmed) {
    int composed = 0;
    // Ten drawing units make one world unit and y points down, so the red rectangle covers x 1 to
    // 4 and y 1 to 3. The second layer erases x 2 to 3 from what is already there, and the blue
    // one, coming later, fills its strip unharmed.
    const Sprite art = Sprite::FromLayers("layered", {{-50, -50}, {50, 50}}, 10, [&composed] {
        ++composed;
        return std::vector<Sprite::Layer>{{R"(<rect x="10" y="-30" width="30" height="20" fill="#f00"/>)"},
                                          {R"(<rect x="20" y="-50" width="10" height="99"/>)", true},
                                          {R"(<rect x="10" y="-20" width="30" height="10" fill="#00f"/>)"}};
    });
    AddSprite(stage, art);
    EXPECT_EQ(art.Size(), Vec2(10, 10));
    // Asking for the size must not compose the layers. That waits for the first drawing and, as
    // the last check shows, happens once for all five screenshots.
    EXPECT_EQ(composed, 0);

    EXPECT_THAT(At(1.2f, 2.7f), LooksLike(kRed));
    EXPECT_THAT(At(3.7f, 2.7f), LooksLike(kRed));
    EXPECT_THAT(At(2.5f, 2.5f), LooksLike(kBlack));
    EXPECT_THAT(At(2.5f, 1.2f), LooksLike(kBlue));
    // Just outside the ink. The ink covers only 3 x 2 of the 10 x 10 units, so art trimmed to it
    // but placed by its own middle would show up here.
    EXPECT_THAT(At(0.7f, 0.7f), LooksLike(kBlack));
    EXPECT_EQ(composed, 1);
}

TEST_F(DrawingTest, NestedGroupsSortAsOne) {
    auto& outer = stage.AddChild("Outer").AddComponent<SortingGroup>();
    auto& inner = outer.SceneObject().AddChild("Inner").AddComponent<SortingGroup>();
    Square(kRed, {}, inner.SceneObject()).sortingOrder = 100;
    Square(kGreen, {}, outer.SceneObject()).sortingOrder = 10;
    Square(kBlue).sortingOrder = 1;
    // The outer group counts as one item of order 0, so blue at 1 covers it in spite of the 100
    // and 10 inside.
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    outer.sortingOrder = 2;
    // Within the outer group, the inner group stands at 0 and green at 10, so red's 100 still
    // counts only among its own siblings.
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    inner.SetEnabled(false);
    // Without its group, red competes directly in the outer one, 100 against 10.
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(DrawingTest, TintsBlendAndBrighten) {
    auto& piece = AddSprite(stage, TestArt("brown"));
    piece.greyIsNeutral = true;
    piece.color = kGrey;
    EXPECT_THAT(At(0, 0), LooksLike(Color::Hex(0x664422)));
    piece.color = {1, 0.75f, 0.25f};
    // With grey as neutral, a channel is multiplied by twice the tint: 0x66 * 2 * 1 = 0xcc, 0x44 *
    // 2 * 0.75 = 0x66 and 0x22 * 2 * 0.25 = 0x11. Brightening must not cost a second draw call.
    EXPECT_THAT(At(0, 0), LooksLike(Color::Hex(0xcc6611)));
    EXPECT_EQ(Display::DrawCalls(), 1);

    piece.color = kGrey;
    piece.colorShift.hue = 0.5f;
    EXPECT_THAT(At(0, 0), LooksLike(Color::Hex(0x224466)));
    Square(kRed.WithAlpha(0.5f)).additive = true;
    // Adding half of red raises only the red channel: 0x22 + 0x80 = 0xa2.
    EXPECT_THAT(At(0, 0), LooksLike(Color::Hex(0xa24466)));

    AddSprite(stage, TestArt("faint"), {3, 0});
    // The opacities of group and content multiply, 0.5 * 0.5 = 0.25, which over black gives 0x40.
    EXPECT_THAT(At(3, 0), LooksLike(Color::Hex(0x404040)));
}

TEST_F(DrawingTest, ArtIsUprightAndFollowsFlipsAndAMirroredCamera) {
    auto& flag = AddSprite(stage, TestArt("flag"), {4, 2});
    EXPECT_THAT(At(3.7f, 2.3f), LooksLike(kRed));
    flag.flipX = true;
    EXPECT_THAT(At(4.3f, 2.3f), LooksLike(kRed));
    camera.projectionScale = {-1, -1};
    // Mirroring both axes moves the point (4.3, 2.3) to (-4.3, -2.3).
    EXPECT_THAT(At(-4.3f, -2.3f), LooksLike(kRed));
}

TEST_F(DrawingTest, SlicingKeepsBordersAndTilingRepeats) {
    auto& panel = AddSprite(stage, TestArt("framed"));
    panel.size = {8, 4};
    panel.drawMode = SpriteRenderer::DrawMode::Sliced;
    EXPECT_THAT(At(-3.95f, 0), LooksLike(kWhite));
    // This point is 0.4 from both edges, past a border that stays 0.3 wide. A border stretched
    // with the panel would be 2.4 by 1.2 and still white here.
    EXPECT_THAT(At(-3.6f, 1.6f), LooksLike(kRed));

    panel.size = {2.5f, 1};
    panel.drawMode = SpriteRenderer::DrawMode::Tiled;
    // Tiles start at the left edge, x = -1.25, so the first seam is at -0.25, where two white
    // borders meet. The second tile is red from 0.05 to 0.45, and the third is cut off at 1.25.
    EXPECT_THAT(At(-0.25f, 0), LooksLike(kWhite));
    EXPECT_THAT(At(0.25f, 0), LooksLike(kRed));
    EXPECT_THAT(At(1.4f, 0), LooksLike(kBlack));
}

TEST_F(DrawingTest, EnlargedArtStaysCrisp) {
    AddSprite(stage, TestArt("flag")).SceneObject().SetLocalScale(8);
    // The two points are 1.5 pixels to either side of the colour edge. Art drawn at its plain size
    // and stretched smoothly by 8 would mix the colours here.
    EXPECT_THAT(At(-0.15f, 2), LooksLike(kRed));
    EXPECT_THAT(At(0.15f, 2), LooksLike(kWhite));
}

TEST_F(DrawingTest, CamerasStackByDepthAndSeeTheirOwnLayers) {
    Square(kRed).sortingOrder = 5;
    Square(kRed, {3, 0});
    Square(kGreen).SceneObject().SetLayer(31);
    auto& second = Spawn<Camera>();
    second.orthographic = true;
    second.cullingMask = 1u << 31;
    second.clearsBackground = false;
    second.depth = 1;
    // In the first camera red hides green by its order, so green can only come from the second
    // camera. That one does not clear, which keeps the red at (3, 0).
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    EXPECT_THAT(At(3, 0), LooksLike(kRed));
    second.effects.opacity = 0.5f;
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0.5f, 0}));
    second.depth = -1;
    // Now the second camera draws first and the main one paints over it.
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(DrawingTest, TheTargetOfACamerasEffectsIsLetGoOnceTheyEnd) {
    Square(kRed);
    camera.effects.saturation = 0.5f;
    At(0, 0);
    Device& device = *Device::Current();
    EXPECT_TRUE(device.HoldsScratch());
    At(0, 0);
    EXPECT_TRUE(device.HoldsScratch()) << "kept while the effects last";
    camera.effects = {};
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    // The target may outlast the first frame without effects, so a second one is drawn before the
    // check.
    At(0, 0);
    EXPECT_FALSE(device.HoldsScratch());
}

TEST_F(DrawingTest, TheCameraIsDrawnBetweenPhysicsSteps) {
    // Moves and zooms in the fixed step, so that one frame ending between two steps must show a
    // state that neither step holds.
    struct Dolly : Component {
        void FixedUpdate() override {
            SceneObject().Translate({1, 0});
            GetComponent<Camera>()->ZoomInStep(45);
        }
    };
    camera.SceneObject().AddComponent<Dolly>();
    RunFrames(1, 0.03);
    const Projection drawn = camera.DrawnProjection(Screen::Size());
    EXPECT_NEAR(drawn.worldToView.origin.x, -0.5f, 0.01f);
    // In a view 100 pixels high, 90 degrees give 50 / tan 45° = 50 and 45 degrees give 50 / tan
    // 22.5°, about 121. The bounds accept only a zoom under way.
    EXPECT_GT(drawn.pixelsPerUnit.y, 60);
    EXPECT_LT(drawn.pixelsPerUnit.y, 110);
}

TEST_F(DrawingTest, ACrowdedSceneIsOneBatchAndWhatIsOutOfViewCostsNone) {
    for (int i = 0; i < 500; ++i) AddSprite(stage, TestArt(i % 2 ? "flag" : "brown"), Vec2(i % 20 - 10, i % 7));
    AddShape(stage, {{0, 0}, {1, 0}, {0, 1}}, kBlue);
    auto& label = Spawn<Sketch>();
    label.draw = [](Painter& painter) { painter.DrawGlyph(U'A', {5, 5}, 20, kWhite); };
    Display::DrawFrame();
    // Sprites, a plain shape and a glyph must share one sheet for this, since a change of texture
    // would split the batch.
    EXPECT_EQ(Display::DrawCalls(), 1);

    // The label is placed in screen pixels, so moving the stage would not take it out of view.
    label.SetEnabled(false);
    // The first place is far to the side, the second behind the camera at z = -5.
    for (const Vec3& away : {Vec3(100, 0, 0), Vec3(0, 0, -10)}) {
        stage.SetPosition(away);
        Display::DrawFrame();
        EXPECT_EQ(Display::DrawCalls(), 0);
    }
}

TEST_F(DrawingTest, ClipsNestAndEndWithThePass) {
    Square(kBlue, {8, 0});
    Spawn<Sketch>().draw = [](Painter& painter) {
        painter.PushClip({{0, 0}, {100, 50}});
        // Clips intersect: x 50 to 100 and y 0 to 50 remain. After the one PopClip the first clip
        // still holds, so green ends at y = 50.
        painter.PushClip({{50, 0}, {200, 100}});
        painter.FillRect({{0, 0}, {200, 100}}, kRed);
        painter.PopClip();
        painter.FillRect({{0, 0}, {20, 100}}, kGreen);
    };
    EXPECT_THAT(At(-2, -2), LooksLike(kRed));
    EXPECT_THAT(At(-2, 2), LooksLike(kBlack));
    EXPECT_THAT(At(-7, -2), LooksLike(kBlack));
    EXPECT_THAT(At(-9, -2), LooksLike(kGreen));
    EXPECT_THAT(At(-9, 2), LooksLike(kBlack));
    // The sketch leaves its first clip pushed. The square lies outside it and must still appear in
    // this later frame.
    EXPECT_THAT(At(8, 0), LooksLike(kBlue));
}

TEST_F(DrawingTest, ConcaveShapesAndLines) {
    auto& cup =
        AddShape(stage, {{-4, -4}, {-4, 4}, {-2, 4}, {-2, -2}, {2, -2}, {2, 4}, {4, 4}, {4, -4}, {0, -4}}, kRed);
    cup.outlineWidth = 0.6f;
    cup.outlineColor = kGreen;
    // The positions are world points: the object's own place at (50, 50) must not shift the line.
    auto& line = stage.AddChild("Line", {50, 50}).AddComponent<LineRenderer>();
    line.positions = {{6, -4, 0}, {6, 4, 0}};
    line.startWidth = 2;
    line.endWidth = 0;
    // The line narrows from 2 to 0 over 8 units. At y = -3 it is 1.75 wide and reaches x = 6.5, at
    // y = 3 it is 0.25 wide and does not.
    const std::pair<Vec2, Color> cases[] = {{{-3, 3}, kRed},    {{3, 3}, kRed},   {{0, -3}, kRed},
                                            {{0, 1}, kBlack},   {{2, 1}, kGreen}, {{6.5f, -3}, kWhite},
                                            {{6.5f, 3}, kBlack}};
    for (const auto& [point, color] : cases) EXPECT_THAT(At(point.x, point.y), LooksLike(color)) << point.x;
}

TEST_F(DrawingTest, GlyphsStandOnThePenAndRimsSurroundThem) {
    const auto ink = [](const Bitmap& picture) {
        // Starts inside out so that the first bright pixel sets both corners. Pixels count by
        // their centres, hence the added 0.5.
        Rect box{{999, 999}, {0, 0}};
        for (int i = 0; i < 200 * 100; ++i) {
            if (picture.Pixel(i % 200, i / 200).r > 0.5f) box.Encapsulate(Vec2(i % 200, i / 200) + 0.5f);
        }
        return box;
    };
    auto& text = Spawn<Sketch>();
    text.draw = [](Painter& painter) { painter.DrawGlyph(U'H', {50, 20}, 60, kWhite); };
    const Rect plain = ink(Display::Screenshot());
    EXPECT_NEAR(plain.min.y, 20, 1.5f);
    EXPECT_NEAR(plain.max.y, 20 + 60 * Font::capHeight, 2);
    // The middle of the letter is half its advance from the pen: 60 / 2 = 30 times the advance for
    // size 1.
    EXPECT_NEAR(plain.Center().x, 50 + 30 * Font::Advance(U'H'), 2);

    text.draw = [](Painter& painter) { painter.DrawGlyph(U'H', {50, 20}, 60, kWhite, 4); };
    const Rect rim = ink(Display::Screenshot());
    EXPECT_LT(Distance(rim.Center(), plain.Center()), 1.1f);
    // A rim of 4 adds 4 pixels above and 4 below, and the centre stays put.
    EXPECT_NEAR(rim.Height(), plain.Height() + 8, 1.5f);

    text.draw = [](Painter& painter) { painter.DrawGlyph(U'国', {50, 20}, 60, kWhite); };
    EXPECT_GT(ink(Display::Screenshot()).Width(), 45);
}

TEST_F(DrawingTest, EstimatedTextWidthIsCloseToTheRealOne) {
    const auto width = [] {
        float sum = 0;
        for (const char32_t letter : std::u32string_view(U"Place your item, then Run! 120 开始"))
            sum += Font::Advance(letter);
        return sum;
    };
    // Must be measured while the display is open, because the second call after Close is the
    // estimate. TearDown then closes a display that is already closed.
    const float real = width();
    Display::Close();
    EXPECT_NEAR(width() / real, 1, 0.08f);
}

TEST_F(DrawingTest, AnOffScreenPictureCanBeShownAgainAsATexture) {
    Square(kRed, {-4, 4});
    camera.SetEnabled(false);
    const Texture thumbnail(camera.Render(40, 40));
    // A square picture shows 10 x 10 units at 4 pixels a unit, so the square at (-4, 4) lies at
    // (20 - 16, 20 + 16). A disabled camera can still render on request.
    EXPECT_THAT(thumbnail.Pixels().Pixel(4, 36), LooksLike(kRed));

    Spawn<Sketch>().draw = [&](Painter& painter) { painter.DrawTexture(thumbnail, {{0, 0}, {100, 100}}); };
    EXPECT_THAT(At(-9, 4), LooksLike(kRed));
    // The texture was made before this second Open and must still draw after it.
    ASSERT_EQ(Display::Open({.width = 200, .height = 100, .offscreen = true}), std::nullopt);
    EXPECT_THAT(At(-9, 4), LooksLike(kRed));
}

// Pictures of a size share their target, which must not show through from one picture to the next.
TEST_F(DrawingTest, EveryPictureStartsClearWhateverWasTakenBefore) {
    Device& device = *Device::Current();
    const Bitmap red = device.Capture({40, 40}, [&] { device.Clear(kRed); });
    EXPECT_THAT(red.Pixel(20, 20), LooksLike(kRed));
    EXPECT_THAT(device.Capture({40, 40}, [] {}).Pixel(20, 20), LooksLike(kClear));

    // A level's picture between two screenshots.
    Square(kRed, {-4, 4});
    EXPECT_THAT(At(-4, 4), LooksLike(kRed));
    camera.SetEnabled(false);
    const Bitmap thumbnail = camera.Render(40, 40);
    EXPECT_THAT(thumbnail.Pixel(4, 36), LooksLike(kRed));
    EXPECT_THAT(thumbnail.Pixel(20, 20), LooksLike(kBlack));
    const Bitmap screen = Display::Screenshot();
    ASSERT_EQ(std::pair(screen.Width(), screen.Height()), std::pair(200, 100));
    // The square's place in a full screenshot. The camera is off, so red here would be left from
    // the earlier one.
    EXPECT_THAT(screen.Pixel(60, 90), LooksLike(kBlack));
}

// A software rasteriser holds a frame's sorted work until its next frame, and a picture may be the last frame for long.
TEST_F(DrawingTest, APictureLeavesNoWorkOfItsFrameHeld) {
    Device& device = *Device::Current();
    const Int2 size{400, 300};
    const auto crowded = [&] {
        const int first = device.Begin(device.PlainSheet());
        for (int corner = 0; corner < 3; ++corner) {
            // The corners (0, 0), (800, 0) and (0, 600) make one triangle that covers the whole
            // 400 x 300 picture, so each of the 1500 layers touches every pixel.
            device.AddVertex(Vec2(size) * Vec2(corner == 1, corner == 2) * 2.0f, Device::kPlainUv, kRed * 0.5f);
        }
        for (int layer = 0; layer < 1500; ++layer) device.AddTriangle(first, first + 1, first + 2);
    };
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks may be mapped outside the heap, and hblkhd counts those.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    device.Capture(size, crowded);  // its target and the driver's ways of reading back are kept
    // An empty picture comes last, so that the baseline holds no work of the crowded one.
    device.Capture(size, [] {});

    const double before = inUse();
    const Bitmap picture = device.Capture(size, crowded);
    EXPECT_THAT(picture.Pixel(200, 150), LooksLike(kRed));
    // The returned picture is still alive and is taken off the count.
    EXPECT_LT(inUse() - before - static_cast<double>(picture.Bytes().size()), 512 * 1024);
}

TEST_F(DrawingTest, ArtSurvivesTheAtlasFillingUpAndStartingAfresh) {
    AddSprite(stage, TestArt("flag"));
    for (int frame = 0; frame < 310; ++frame) Display::DrawFrame();
    auto& flood = Spawn<Sketch>();
    flood.draw = [](Painter& painter) {
        // The letters sit in the far corner, clear of the flag's sample point, and only serve to
        // use up room.
        for (char32_t letter = U'一'; letter < U'一' + 150; ++letter) painter.DrawGlyph(letter, {190, 90}, 128, kWhite);
    };
    EXPECT_THAT(At(-0.3f, 0.3f), LooksLike(kRed));
    EXPECT_GT(Display::DrawCalls(), 1);

    // The last letter of the flood and the flag must end up together again, in one batch.
    flood.draw = [](Painter& painter) { painter.DrawGlyph(U'一' + 149, {190, 90}, 128, kWhite); };
    EXPECT_THAT(At(-0.3f, 0.3f), LooksLike(kRed));
    EXPECT_EQ(Display::DrawCalls(), 1);
}

// The first page is too small for the flood: it grows in the middle of the frame, and what it held is drawn from
// where it was placed, in that frame and after.
TEST_F(DrawingTest, TheAtlasGrowsUntilWhatIsDrawnFitsOnOnePage) {
    const auto letters = [](Painter& painter, int count) {
        for (char32_t letter = U'一'; letter < U'一' + count; ++letter) painter.DrawGlyph(letter, {}, 64, kWhite);
    };
    const auto flag = [](Painter& painter) { painter.DrawSprite(TestArt("flag"), {{100, 0}, {200, 100}}); };
    const auto looksRight = [](const Bitmap& picture) {
        EXPECT_THAT(picture.Pixel(120, 80), LooksLike(kRed));
        EXPECT_THAT(picture.Pixel(180, 20), LooksLike(kWhite));
        // Between letters and flag. In the second flood this pixel turns green if the clip is lost
        // when the page grows.
        EXPECT_THAT(picture.Pixel(80, 20), LooksLike(kBlack));
    };
    auto& flood = Spawn<Sketch>();
    flood.draw = [&](Painter& painter) {
        letters(painter, 60);
        flag(painter);  // in a row below the first letters
    };
    looksRight(Display::Screenshot());

    flood.draw = [&](Painter& painter) {
        painter.PushClip({{0, 0}, {60, 100}});
        // The first 60 letters have been drawn before, the other 40 are new.
        letters(painter, 100);
        painter.FillRect({{0, 0}, {200, 100}}, kGreen);  // still clipped, after the page grew
        painter.PopClip();
        flag(painter);
    };
    const Bitmap grown = Display::Screenshot();
    looksRight(grown);
    EXPECT_THAT(grown.Pixel(30, 20), LooksLike(kGreen));

    flood.draw = [&](Painter& painter) {
        letters(painter, 1);
        flag(painter);
    };
    for (int frame = 0; frame < 3; ++frame) {
        looksRight(Display::Screenshot());
        EXPECT_EQ(Display::DrawCalls(), 1);
    }
}

TEST_F(DrawingTest, AResizedWindowShowsMoreToTheSides) {
    Square(kRed, {14, 0});
    Screen::SetResolution(300, 100, false);
    // The height still shows 10 units, so a unit stays 10 pixels and x = 14 lands at 150 + 140 =
    // 290. At assumes a centre of 100 and cannot be used here.
    EXPECT_THAT(Display::Screenshot().Pixel(290, 50), LooksLike(kRed));
}

}  // namespace
}  // namespace tarnwick
