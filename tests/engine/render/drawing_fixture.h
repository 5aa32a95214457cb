/*
 * Gives drawing tests an offscreen display, a camera, small vector pictures and a colour matcher.
 * A test changes the scene and then calls At, which takes a new screenshot, so a change shows in
 * the next check. The camera and the stage are made with the fixture object, before SetUp opens
 * the display.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace tarnwick {

inline void PrintTo(const Color& color, std::ostream* out) { *out << color.ToHex(); }

MATCHER_P(LooksLike, wanted, "") {
    const Color off = arg + wanted * -1;
    // The margin holds for each channel, alpha included: 0.03 is between 7 and 8 steps of 255.
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

/// Squares of one unit around their pivot.
inline Sprite TestArt(const std::string& symbol) {
    return Sprite::FromSvg("test#" + symbol, R"svg(<svg data-unit="10">
        <defs><rect id="square" x="-5" y="-5" width="10" height="10"/></defs>
        <symbol id="white" viewBox="-5 -5 10 10"><use href="#square" fill="#fff"/></symbol>
        <symbol id="brown" viewBox="-5 -5 10 10"><use href="#square" fill="#664422"/></symbol>
        <symbol id="faint" viewBox="-5 -5 10 10"><g opacity=".5"><use href="#white" opacity=".5"/></g></symbol>
        <symbol id="flag" viewBox="-5 -5 10 10"><use href="#white"/><path d="M-5-5h5v5h-5z" fill="#f00"/></symbol>
        <symbol id="framed" viewBox="-5 -5 10 10" data-border="3">
            <use href="#white"/><path d="M-3-3h6v6h-6z" fill="#f00"/>
        </symbol>
        <symbol id="post" viewBox="-5 -30 20 40"/>
    </svg>)svg");
}

/// Draws whatever a test asks for, over everything, in screen pixels.
struct Sketch : Renderer {
    // Shown in the pass that has no camera, hence pixels instead of world units.
    bool IsShownBy(const Camera* camera) const override { return camera == nullptr; }
    void Draw(Painter& painter) override { draw(painter); }

    std::function<void(Painter&)> draw;
};

/// A window of 200 x 100 whose camera shows 20 x 10 units around the origin, on black.
class DrawingTest : public EngineTest {
public:
    void SetUp() override {
        ASSERT_EQ(Display::Open({.width = 200, .height = 100, .offscreen = true}), std::nullopt);
        // Half of 90 degrees at a distance of 5 shows 5 * tan 45° = 5 units each way, so 100
        // pixels span 10 units at z = 0.
        camera.SceneObject().SetPosition(Vec3(0, 0, -5));
        camera.fieldOfView = 90;
        camera.backgroundColor = colors::kBlack;
    }
    void TearDown() override { Display::Close(); }

    SpriteRenderer& Square(Color color, Vec2 position = {}, Ref<GameObject> parent = nullptr) {
        SpriteRenderer& square = AddSprite(parent ? *parent : stage, TestArt("white"), position);
        square.color = color;
        return square;
    }
    // Holds for points at z = 0 in the 200 x 100 window. Rows count upwards: At(-2, 2) reads pixel
    // (80, 70).
    static Color At(float x, float y) {
        return Display::Screenshot().Pixel(FloorToInt(100 + x * 10), FloorToInt(50 + y * 10));
    }

    Camera& camera = Spawn<Camera>();
    GameObject& stage = GameObject::Create("Stage");
};

}  // namespace tarnwick
