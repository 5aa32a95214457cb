/*
 * Boots the main menu offscreen, lets it run for six seconds, then renders it at three widths to
 * check that the backdrop leaves no gap and that the title's letters stay inside the view.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

struct MainMenuBackdropTest : GameTest {
    // Runs even when an ASSERT ends the test early, so the display does not stay open for the next
    // one.
    ~MainMenuBackdropTest() override { Display::Close(); }
};

TEST_F(MainMenuBackdropTest, FillsEveryScreenShapeKeepsTheTitleInViewAndPlaysMusic) {
    ASSERT_EQ(Display::Open({.offscreen = true}), std::nullopt);
    BootToMainMenu();
    RunSeconds(6);
    EXPECT_THAT(Audio::PlayingLoops(), testing::Contains("menu"));

    Camera& camera = *Camera::Main();
    // With a clear background, a pixel that nothing in the scene covers falls below the alpha of
    // 0.98 and counts as a gap.
    camera.backgroundColor = colors::kClear;
    const auto letters = camera.GetComponentsInChildren<SpriteRenderer>();
    ASSERT_FALSE(letters.empty());
    // Over a height of 180 these widths give shapes of 4:3, 16:9 and 7:3.
    for (const int width : {240, 320, 420}) {
        Screen::SetResolution(width, 180, false);
        const Bitmap picture = camera.Render(width, 180);
        int gaps = 0;
        for (int i = 0; i < width * 180; ++i) gaps += picture.Pixel(i % width, i / width).a < 0.98f;
        EXPECT_EQ(gaps, 0) << width;

        const Rect view{XY(camera.ScreenToPlanePoint({0, 0})), XY(camera.ScreenToPlanePoint(Screen::Size()))};
        for (const Ref<SpriteRenderer>& letter : letters) {
            EXPECT_TRUE(view.Contains(letter->WorldBounds().min) && view.Contains(letter->WorldBounds().max));
        }
    }
    EXPECT_EQ(Logged("There is no art"), 0);
}

}  // namespace
}  // namespace tarnwick
