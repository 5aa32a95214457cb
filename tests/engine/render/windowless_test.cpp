/*
 * Covers what the engine must do without an open display: fail to open in a clear way, measure
 * sprites, project points, encode pictures and run particles. The tests use the plain engine
 * fixture, so nothing is opened for them, and they check numbers, bytes and log counts instead of
 * screenshots. From DrawingTest's header they take only the test art, the colour matcher and the
 * includes.
 */
#include "drawing_fixture.h"
#include "engine/core/paths.h"
#include "engine/render/particle_system.h"
#include "engine/storage/file.h"

namespace tarnwick {
namespace {

using WindowlessTest = EngineTest;

TEST_F(WindowlessTest, WithNoDesktopOpeningFailsInOneLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(variable);
    // Although the list also names offscreen, a display that was not asked to be offscreen must
    // report failure instead of opening unseen.
    setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
    EXPECT_EQ(Display::Open({}), "Cannot open a window: there is no display");
    // The environment belongs to the whole process, so the driver choice must not reach later
    // tests.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(Display::IsOpen());
    EXPECT_TRUE(Display::Screenshot().Empty());
    // A camera still returns a picture of the size asked for, while the screenshot above is empty.
    EXPECT_EQ(Spawn<Camera>().Render(8, 4).Width(), 8);
}

TEST_F(WindowlessTest, SpritesKnowTheirSizeAndPivot) {
    const Sprite post = TestArt("post");
    EXPECT_EQ(post.Size(), Vec2(2, 4));
    // The origin is 5 of 20 from the left and 10 of 40 from the bottom, both 0.25.
    EXPECT_EQ(post.Pivot(), Vec2(0.25f, 0.25f));
    auto& renderer = AddSprite(GameObject::Create("Root"), post, {10, 0});
    renderer.flipX = true;
    // Unflipped, the post would span x 9.5 to 11.5. Flipping mirrors it about the pivot at x = 10,
    // which gives 8.5 to 10.5.
    EXPECT_EQ(renderer.WorldBounds(), (Rect{{8.5f, -1}, {10.5f, 3}}));

    EXPECT_EQ(Sprite("no/such#art"), Sprite("no/such#art"));
    // Two sprites were made from the missing name, but it is reported once.
    EXPECT_EQ(Logged("no/such#art"), 1);
    EXPECT_FALSE(Sprite::Exists("no/such#art"));
}

TEST_F(WindowlessTest, EveryArtFileHoldsSprites) {
    const std::filesystem::path art = Paths::Assets() / "art";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        // Sprites are named by their path below the art folder, without the extension.
        const std::string file = entry.path().lexically_relative(art).replace_extension();
        EXPECT_FALSE(Sprite::AllIn(file).empty()) << file;
    }
    EXPECT_EQ(Logged("is broken"), 0);
}

TEST_F(WindowlessTest, PickingInvertsTheProjectionAtAnyDepthAndMirrored) {
    auto& camera = Spawn<Camera>();
    camera.SceneObject().SetPosition(Vec3(5, 1, -250));
    // Chosen so that half the view is 10 units high at a distance of 250, the plane z = 0.
    camera.fieldOfView = 2 * std::atan(10.0f / 250) * kRadToDeg;
    struct Case {
        Vec2 mirror;
        Vec3 world;
        Vec3 screen;
    };
    // The expected points fit a 1280 x 720 screen. At z = 0 a unit is 36 pixels, so 10 units right
    // of the camera is 640 + 360 = 1000. At z = 250 the distance doubles and a unit is 18 pixels:
    // 640 + 180 = 820. The third screen number is the distance from the camera, which mirroring
    // leaves alone.
    const Case cases[] = {
        {{1, 1}, {15, 11, 0}, {1000, 720, 250}},
        {{1, 1}, {15, 11, 250}, {820, 540, 500}},
        {{-1, 1}, {15, 11, 0}, {280, 720, 250}},
        {{-1, -1}, {15, 11, 0}, {280, 0, 250}},
    };
    for (const auto& [mirror, world, screen] : cases) {
        camera.projectionScale = mirror;
        EXPECT_LT(Distance(camera.WorldToScreenPoint(world), screen), 0.01f);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), world), 0.01f);
        EXPECT_LT(Distance(camera.ScreenToPlanePoint(XY(screen), world.z), world), 0.01f);
    }
}

TEST_F(WindowlessTest, PicturesSurviveEncodingAndBadBytesAreRefused) {
    Bitmap picture(32, 32, colors::kBlue);
    // Three quarters of the red square fall outside and are cut off, leaving x 0 to 15 and y 16 to
    // 31, the upper left.
    picture.Paste(Bitmap(32, 32, colors::kRed), -16, 16);
    for (const auto& bytes : {picture.EncodePng(), picture.EncodeJpeg(95)}) {
        const std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_THAT(decoded->Pixel(4, 28), LooksLike(colors::kRed));
        EXPECT_THAT(decoded->Pixel(4, 4), LooksLike(colors::kBlue));
        EXPECT_THAT(decoded->Pixel(28, 28), LooksLike(colors::kBlue));
        // A picture cut short is refused as a whole, not returned half filled.
        EXPECT_FALSE(Bitmap::Decode(std::span(bytes).first(40)));
    }
    EXPECT_FALSE(Bitmap::Decode({}));
    // Well-formed pictures, refused for their width alone.
    EXPECT_FALSE(Bitmap::Decode(Bitmap(9000, 1).EncodePng()));
    EXPECT_FALSE(Bitmap::Decode(Bitmap(9000, 1).EncodeJpeg()));

    // Saved straight into a file, as the driver's pictures are.
    const std::filesystem::path file = Paths::Data() / "picture.png";
    ASSERT_TRUE(picture.SavePng(file));
    const std::optional<Bitmap> saved = Bitmap::Decode(File::ReadBytes(file));
    ASSERT_TRUE(saved);
    // PNG loses nothing, so the bytes must match exactly, and this form of equal compares the
    // lengths too.
    EXPECT_TRUE(
        std::equal(saved->Bytes().begin(), saved->Bytes().end(), picture.Bytes().begin(), picture.Bytes().end()));
    EXPECT_FALSE(picture.SavePng(Paths::Data() / "no such folder" / "picture.png"));
    EXPECT_FALSE(Bitmap().SavePng(file));
}

TEST_F(WindowlessTest, ParticlesFollowTheirRateAndOutliveTheEmission) {
    auto& dust = Spawn<ParticleSystem>();
    dust.emissionRate = 20;
    dust.startLifetime = 1;
    RunSeconds(2);
    // Births and deaths balance at rate times lifetime, 20 * 1.
    EXPECT_NEAR(dust.ParticleCount(), 20, 1);

    dust.Stop();
    RunSeconds(0.5);
    // Stop ends the emission only. The last particles live up to 1 second more, so the system
    // still plays after 0.5 seconds but not after 1.1.
    EXPECT_TRUE(dust.IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(dust.IsPlaying());

    dust.looping = false;
    dust.duration = 0.1f;
    dust.burst = 500;
    dust.Play();
    // The burst of 500 happens within Play, before any frame runs, and is cut at the maximum.
    EXPECT_EQ(dust.ParticleCount(), dust.maxParticles);
    RunSeconds(0.2);
    EXPECT_FALSE(dust.IsEmitting());
}

TEST_F(WindowlessTest, WhatIsDueIsWhatTheNextFrameEmits) {
    struct Case {
        float rate;
        double frame;
    };
    // The rates give 0.3, a third, 0.15 and 2.5 particles a frame, so the fractions must be
    // carried from frame to frame.
    for (const auto [rate, frame] : {Case{18, 1.0 / 60}, Case{20, 1.0 / 60}, Case{7.5f, 0.02}, Case{150, 1.0 / 60}}) {
        auto& gusts = Spawn<ParticleSystem>();
        gusts.emissionRate = rate;
        // A long life and a high maximum let none die or be held back, so the growth in count
        // equals what was emitted.
        gusts.startLifetime = 100;
        gusts.maxParticles = 1000;
        int emitted = 0, framesWithNone = 0;
        for (int i = 0; i < 120; ++i) {
            // Has to be asked before the frame runs, as it foretells that frame.
            const int due = gusts.DueWithin(static_cast<float>(frame));
            const int before = gusts.ParticleCount();
            RunFrames(1, frame);
            EXPECT_EQ(gusts.ParticleCount() - before, due) << rate << " a second, frame " << i;
            emitted += due;
            framesWithNone += due == 0;
        }
        EXPECT_NEAR(emitted, rate * 120 * frame, 1) << rate;
        // Below 60 a second these cases owe less than one particle a frame, so some frames must
        // emit none.
        if (rate < 60) EXPECT_GT(framesWithNone, 0) << rate;
        gusts.Stop();
        EXPECT_EQ(gusts.DueWithin(1), 0) << "nothing is due once it has stopped";
        DestroyImmediate(gusts.SceneObject());
    }
}

}  // namespace
}  // namespace tarnwick
