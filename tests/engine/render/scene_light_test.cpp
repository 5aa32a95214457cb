#include "engine/render/scene_light.h"
#include "drawing_fixture.h"

namespace tarnwick {
namespace {

using namespace colors;

class SceneLightTest : public DrawingTest {
public:
    SceneLight& Light(SceneLight::Kind kind) {
        auto& light = stage.AddChild("Light").AddComponent<SceneLight>();
        light.kind = kind;
        light.sortingLayer = "Haze";
        return light;
    }
    /// A grey backdrop over the whole view.
    SpriteRenderer& Backdrop(Color color = Color{0.5f, 0.5f, 0.5f, 1}) {
        SpriteRenderer& square = Square(color);
        square.SceneObject().SetLocalScale(30);
        return square;
    }
};

TEST_F(SceneLightTest, ATintMultipliesWhatLiesUnderItFullInItsPoolAndByItsOutsideShareBeyond) {
    Backdrop();
    auto& tint = Light(SceneLight::Kind::Tint);
    tint.color = {1, 0.5f, 0.25f, 1};
    tint.cookieSize = 4;
    tint.outside = 0.5f;
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0.25f, 0.125f}));
    EXPECT_THAT(At(8, 3), LooksLike(Color{0.25f, 0.125f, 0.0625f}));
    // Half way through the fade the share lies between the two.
    const Color between = At(3, 0);
    EXPECT_LT(between.r, 0.49f);
    EXPECT_GT(between.r, 0.26f);

    // Above 1 it brightens, by the same factor, and in one extra pass only.
    tint.color = kWhite;
    tint.outside = 1;
    tint.intensity = 1.6f;
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.8f, 0.8f, 0.8f}));
    EXPECT_THAT(At(8, 3), LooksLike(Color{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(Display::DrawCalls(), 3);

    // What sorts above the light is not under it, and a neutral tint costs nothing.
    Square(kRed, {2, 2}).sortingLayer = "UI 1";
    EXPECT_THAT(At(2, 2), LooksLike(kRed));
    tint.intensity = 1;
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(SceneLightTest, SpotsAddTheirColourBrightestInTheMiddleAndNothingPastTheirSize) {
    Backdrop(kBlack);
    auto& spots = Light(SceneLight::Kind::Spots);
    spots.color = {1, 0.5f, 0, 1};
    spots.intensity = 0.8f;
    spots.cookieSize = 2;
    spots.spots = {{-4, 0}, {4, 1}};
    EXPECT_THAT(At(-4, 0), LooksLike(Color{0.8f, 0.4f, 0}));
    EXPECT_THAT(At(4, 1), LooksLike(Color{0.8f, 0.4f, 0}));
    const Color edge = At(-2.8f, 0);
    EXPECT_GT(edge.r, 0.05f);
    EXPECT_LT(edge.r, 0.5f);
    EXPECT_THAT(At(-1.8f, 0), LooksLike(kBlack));
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));

    // The size is the light's reach: larger spots light where small ones did not.
    spots.cookieSize = 3.5f;
    EXPECT_GT(At(-1.8f, 0).r, 0.02f);
    spots.intensity = 0;
    EXPECT_THAT(At(-4, 0), LooksLike(kBlack));

    // On grey, a spot lightens what it falls on and leaves the rest.
    spots.intensity = 0.4f;
    DestroyImmediate(stage.GetComponentInChildren<SpriteRenderer>()->SceneObject());
    Backdrop();
    EXPECT_THAT(At(-4, 0), LooksLike(Color{0.9f, 0.7f, 0.5f}));
    EXPECT_THAT(At(0, -4), LooksLike(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(SceneLightTest, TheTintAndSpotsFollowTheirShapeAtAnyPoint) {
    auto& tint = Light(SceneLight::Kind::Tint);
    tint.color = {0.5f, 1, 1, 1};
    tint.intensity = 2;
    tint.cookieSize = 10;
    tint.outside = 0.25f;
    EXPECT_THAT(tint.TintAt({0, 4}), LooksLike(Color{1, 2, 2}));
    EXPECT_THAT(tint.TintAt({-10, 0}), LooksLike(Color{0.25f, 0.5f, 0.5f}));
    EXPECT_THAT(tint.TintAt({300, 0}), LooksLike(Color{0.25f, 0.5f, 0.5f}));
    auto& spot = Light(SceneLight::Kind::Spots);
    spot.cookieSize = 2;
    EXPECT_THAT(spot.SpotAt(0), LooksLike(kWhite.WithAlpha(0)));
    EXPECT_GT(spot.SpotAt(1).r, spot.SpotAt(1.5f).r);
    EXPECT_THAT(spot.SpotAt(2), LooksLike(kClear));
    EXPECT_THAT(spot.SpotAt(5), LooksLike(kClear));
}

}  // namespace
}  // namespace tarnwick
