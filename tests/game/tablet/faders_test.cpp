/*
 * Steps several fading overlays frame by frame and reads their alpha or visibility at chosen
 * moments. Each test builds its own objects on the plain engine fixture, then starts a fade by a
 * direct call or by sending an event through GameEventManager. What matters is mostly timing:
 * whether a fade runs, reverses, jumps or ends when the frames say so.
 */
#include "content/screens/notices.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/rules/room_rules.h"
#include "game/tablet/canvas_group_fader.h"
#include "game/tablet/fade_pulse.h"
#include "game/tablet/no_items_selected.h"
#include "game/tablet/pause_fade.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using Faders = EngineTest;

TEST_F(Faders, AGraphicFadesInRealTimeAndIsCutOnlyWhenForced) {
    Ref<Image> image;
    auto& graphic = Instantiate<UIGraphic>(Template("Message", [&](GameObject& root) {
        root.AddComponent<UIGraphic>().canvasGroup = root.AddComponent<CanvasGroup>();
        image = AddImage(root, "Image", {});
    }));
    // Added after the graphic was instantiated, so it is not among the images the graphic
    // switches: the forced hide below leaves it enabled.
    const Image& latecomer = AddImage(graphic.SceneObject(), "Late", {});
    EXPECT_EQ(graphic.canvasGroup->alpha, 0);

    // With the time scale at zero, a fade that ran on game time would stay at alpha 0.
    Time::SetScale(0);
    graphic.Show();
    RunFrames(45);
    graphic.Hide(false);
    RunFrames(15);
    EXPECT_NEAR(graphic.canvasGroup->alpha, 0.5, 0.02);
    EXPECT_TRUE(image->IsEnabled());

    // No frame runs between this call and the checks, so a forced hide has to take effect at once,
    // while the unforced one above was still at half alpha with its image enabled.
    graphic.Hide(true);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_TRUE(latecomer.IsEnabled());
}

TEST_F(Faders, PlacingAidsFollowThePhaseTheModeAndScreenShots) {
    auto& fader = Spawn<CanvasGroupFader>();
    fader.canvasGroups = {Spawn<CanvasGroup>()};
    fader.canvasGroupsBlankLevelOnly = {Spawn<CanvasGroup>()};
    fader.invertedCanvasGroups = {Spawn<CanvasGroup>()};
    // Packs the three groups into one value: x is the ordinary group, y the one for blank levels,
    // z the inverted one.
    const auto alphas = [&] {
        return Vec3(fader.canvasGroups[0]->alpha, fader.canvasGroupsBlankLevelOnly[0]->alpha,
                    fader.invertedCanvasGroups[0]->alpha);
    };
    // The mode is set before the event, so whatever handles the phase start already finds it. The
    // 1.1 s wait lets the fades finish before the alphas are read.
    const auto enter = [&](GameMode mode, GamePhase phase) {
        RoomRules::Instance().gameMode = mode;
        GameEventManager::SendEvent(StartPhaseEvent(phase));
        RunSeconds(1.1);
        return alphas();
    };

    EXPECT_EQ(enter(GameMode::PARTY, GamePhase::PLACE), Vec3(1, 0, 1));
    EXPECT_EQ(enter(GameMode::CHALLENGE, GamePhase::PLAY), Vec3(0, 0, 1));
    EXPECT_EQ(enter(GameMode::CHALLENGE, GamePhase::PLACE), Vec3(0, 0, 1));
    EXPECT_EQ(enter(GameMode::FREEPLAY, GamePhase::PLACE), Vec3(1, 1, 0));
    // Here no time passes before reading: a screenshot cannot wait for a fade, so the aids jump to
    // hidden and back.
    GameEventManager::SendEvent(PrepareBlankLevelForScreenShot(true));
    EXPECT_EQ(alphas(), Vec3(0, 0, 1));
    GameEventManager::SendEvent(PrepareBlankLevelForScreenShot(false));
    EXPECT_EQ(alphas(), Vec3(1, 1, 0));
}

TEST_F(Faders, AnUnpauseTakesOverFromWhereThePauseHadCome) {
    RegisterNotices();
    auto& fade = Instantiate<PauseFade>(Templates::Get("PauseFade"));
    RunFrames();
    GameEventManager::SendEvent(PauseEvent(true, 1));
    RunFrames(30);
    EXPECT_NEAR(fade.solidImage->color.a, fade.pauseColor.a / 2, 0.02);

    GameEventManager::SendEvent(PauseEvent(false, 1));
    // The image is still enabled after 9 frames and off by 14, fewer than the 30 the pause had
    // run. A second later the colour must still be fadeColor, with nothing left of the pause fade.
    RunFrames(9);
    EXPECT_TRUE(fade.solidImage->IsEnabled());
    RunFrames(5);
    EXPECT_FALSE(fade.solidImage->IsEnabled());
    RunSeconds(1);
    EXPECT_EQ(fade.solidImage->color, fade.fadeColor);
}

TEST_F(Faders, APulseSortsItsBoundsOut) {
    // Each case holds the min and max to set, then the low and high alpha expected: -0.2 becomes
    // 0.2, 0.9 and 0.3 change places, and 1.5 is cut to 1.
    const Vec4 cases[] = {{-0.2f, 0.8f, 0.2f, 0.8f}, {0.9f, 0.3f, 0.3f, 0.9f}, {0, 1.5f, 0, 1}};
    for (const Vec4& bounds : cases) {
        auto& sprite = Spawn<SpriteRenderer>();
        auto& pulse = sprite.SceneObject().AddComponent<FadePulse>();
        pulse.min = bounds[0];
        pulse.max = bounds[1];
        RunFrames(15);
        EXPECT_NEAR(sprite.materialColor.a, bounds[3], 0.01);
        RunFrames(30);
        EXPECT_NEAR(sprite.materialColor.a, bounds[2], 0.01);
    }
}

TEST_F(Faders, TheNoItemsNoticeIsNotProlongedByASecondRefusal) {
    RegisterNotices();
    ASSERT_EQ(RoomRules::Instance().AvailableBlocks(), 0);
    auto& notice = Instantiate<NoItemsSelected>(Templates::Get("NoItemsSelected"));
    RunFrames();
    // The first event shows the notice for more than 3 s. The second arrives at 3 s, and if it
    // restarted the time the notice would still be up at 6 s.
    for (const bool stillShown : {true, false}) {
        GameEventManager::SendEvent(SpecialUIEvent(SpecialUIEvent::SpecialUI::NOITEMSELECTED));
        RunSeconds(3);
        EXPECT_EQ(notice.Visible(), stillShown);
    }
}

}  // namespace
}  // namespace tarnwick
