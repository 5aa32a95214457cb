/*
 * Checks how ZoomCamera turns a list of targets into a frame and how the view then moves to it.
 * The fixture builds one camera over a fixed level and screen; a test adds targets, then either
 * asks GetFrame for the wanted box at once or runs steps and looks at where the camera has got to.
 * Game events, key presses and modifiers reach the same camera through the shared game state. The
 * last test drives a separate FollowCamera instead.
 */
#include "engine/render/camera.h"
#include "content/cameras/game_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/cursor.h"
#include "game/frame/modifiers.h"
#include "game/input/follow_camera.h"
#include "game/input/zoom_camera.h"
#include "game/rules/room_rules.h"
#include "support/engine_input_fixture.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using enum ZoomCamera::DeadZoneMode;

// Centre and size are each compared as one distance, so 0.01 bounds the error of both axes
// together.
void ExpectBox(const Rect& box, Vec2 center, Vec2 size) {
    EXPECT_LT(Distance(box.Center(), center), 0.01f) << box.Center().x << ", " << box.Center().y;
    EXPECT_LT(Distance(box.Size(), size), 0.01f) << box.Width() << " x " << box.Height();
}

/// A screen twice as wide as high, over a level of 200 x 80.
struct CameraTest : WithInput<GameTest> {
    // The zoom member is built before this body runs, so the camera already exists when the
    // resolution changes. At 2:1 the minimum height of 10 gives the 20 x 10 box expected for a
    // lone target.
    CameraTest() {
        Screen::SetResolution(1440, 720, false);
        zoom.minFrameHeightSetting = 10;
    }

    GameObject& Target(Vec2 position) {
        GameObject& object = GameObject::Create("Target");
        object.SetPosition(position);
        zoom.AddTarget(object);
        return object;
    }
    /// Inactive, so that it is only something to look at. Until it is spawned it counts as another device's.
    template <class T>
    T& Actor(Vec2 position) {
        // The object is switched off before the component is added, so the component never sits on
        // an active object.
        GameObject& object = GameObject::Create("Actor");
        object.SetActive(false);
        object.SetPosition(position);
        return object.AddComponent<T>();
    }
    // The second flag fits the box to the minimum height, the screen's shape and the level. Calls
    // that pass false there get the bare box, such as 4 x 2.
    Rect Frame() { return zoom.GetFrame(false, true, ACTUAL); }
    static void Flip(Modifiers::CameraFlipModes mode) {
        Modifiers::Instance().modsAlwaysOnDebug = true;
        Modifiers::Instance().cameraFlipMode = static_cast<int>(mode);
    }

    ZoomCamera& zoom = AddGameCamera({{-100, -40}, {100, 40}});
};

TEST_F(CameraTest, FramesItsTargetsWithinTheLevel) {
    struct Case {
        std::vector<Vec2> targets;
        Vec2 center;
        Vec2 size;
    };
    // With no targets the whole level is framed, its height grown from 80 to 100 to keep 2:1. The
    // target at (98, -39) would put the box over the edge, so the centre is pushed back to 100 -
    // 10 and -40 + 5. A target outside on both axes is dropped, but one outside on x alone still
    // stretches the frame as far as the level's edge at -100, which gives a width of 100.
    const Case cases[] = {
        {{}, {0, 0}, {200, 100}},
        {{{5, 3}}, {5, 3}, {20, 10}},
        {{{98, -39}}, {90, -35}, {20, 10}},
        {{{0, 0}, {40, 2}}, {20, 1}, {40, 20}},
        {{{0, 0}, {2, 30}}, {1, 15}, {60, 30}},
        {{{5, 3}, {-1000, -1000}}, {5, 3}, {20, 10}},
        {{{0, 5}, {-1000, 5}}, {-50, 5}, {100, 50}},
    };
    for (const auto& [targets, center, size] : cases) {
        // The camera is shared by the cases, so targets left from the last one would widen the
        // next frame.
        zoom.ClearTargets();
        for (const Vec2& position : targets) Target(position);
        ExpectBox(Frame(), center, size);
    }
}

TEST_F(CameraTest, MarginsLookAheadAndACursorsZoomWidenTheFrame) {
    auto& character = Actor<Character>({0, 0});
    zoom.AddTarget(character.SceneObject());
    Target({10, 10});
    // The targets span 0 to 10 on both axes. Looking ahead moves the right edge to 14, the unit
    // margin moves the left one to -2, and the bottom margin, a fraction, takes half the height of
    // 10 and reaches -5. That makes 16 x 15 around (6, 2.5).
    character.moveViewCurrent.right = 4;
    zoom.leftBuffer = zoom.rightBuffer = zoom.topBuffer = 0;
    zoom.bottomBuffer = 0.5f;
    zoom.unitLeftBuffer = 2;
    zoom.unitRightBuffer = zoom.unitTopBuffer = zoom.unitBottomBuffer = 0;
    ExpectBox(zoom.GetFrame(true, false, ACTUAL), {6, 2.5f}, {16, 15});

    zoom.ClearTargets();
    auto& cursor = Spawn<Cursor>();
    cursor.extraZoomCurrent = 1.5f;
    zoom.AddTarget(cursor.SceneObject().AddComponent<BoxCollider>(Vec2(4, 2)));
    // The collider's 4 x 2 grows by 1.5 to 6 x 3 in free play, while party mode leaves the
    // cursor's zoom out.
    RoomRules::Instance().gameMode = GameMode::FREEPLAY;
    ExpectBox(zoom.GetFrame(false, false, ACTUAL), {0, 0}, {6, 3});
    RoomRules::Instance().gameMode = GameMode::PARTY;
    ExpectBox(zoom.GetFrame(false, false, ACTUAL), {0, 0}, {4, 2});
}

TEST_F(CameraTest, TheBookGetsRoomOnItsSideWhenOthersPlayOn) {
    Play();
    zoom.inventoryAspectRatio = 1;
    Target({-95, 0});
    GameEventManager::SendEvent(NoteBookDisplayEvent(true));
    // With one target there is nobody else to keep in view, so the event changes nothing.
    EXPECT_FALSE(zoom.inventoryAdjustMode);

    Target({-65, 0});
    GameEventManager::SendEvent(NoteBookDisplayEvent(true));
    // The players' own box is 30 x 15 around -80. At a book ratio of 1 they get a 30 x 30 half and
    // the book gets the other, so the frame runs from -125 to -65, past the level's edge at -100.
    // Flipped on x, the free half lies on the right, from -95 to -35.
    ExpectBox(Frame(), {-95, 0}, {60, 30});
    Flip(Modifiers::CameraFlipModes::FlipX);
    ExpectBox(Frame(), {-65, 0}, {60, 30});
    GameEventManager::SendEvent(NoteBookDisplayEvent(false));
    ExpectBox(Frame(), {-80, 0}, {30, 15});
}

TEST_F(CameraTest, TheShippedTuningKeepsPlayersWhoRunApartInView) {
    GameObject& left = Target({-2, 0});
    GameObject& right = Target({2, 0});
    RunSeconds(3);
    EXPECT_NEAR(zoom.GetCameraView().Height(), 12.2f, 1.5f);
    // Both players are checked after every step, because a camera that lags and catches up later
    // would pass a check made at the end.
    for (int step = 0; step < 200; ++step) {
        left.Translate(Vec2(-9, 0) * Time::kStep);
        right.Translate(Vec2(9, 4) * Time::kStep);
        RunSteps();
        const Rect view = zoom.GetCameraView();
        ASSERT_TRUE(view.Contains(left.Position2D()) && view.Contains(right.Position2D())) << step;
    }
    RunSeconds(4);
    EXPECT_LT(zoom.DistanceToFrame(), 0.1f);
    EXPECT_EQ(zoom.SceneObject().Position().z, -250);
    EXPECT_TRUE(zoom.CameraIsInBounds());
}

TEST_F(CameraTest, StaysPutWhilePausedOrWithNothingLeftToFollow) {
    GameObject& target = Target({20, 0});
    RunSteps(2);
    GameEventManager::SendEvent(PauseEvent(true, 1));
    target.SetPosition(Vec2(40, 0));
    RunSteps(20);
    EXPECT_EQ(zoom.SceneObject().Position().x, 20);

    GameEventManager::SendEvent(PauseEvent(false, 1));
    // The target leaves the level before any unpaused step runs, so the camera never chases the 40
    // set during the pause. An outside target and then a destroyed one both leave it at 20,
    // without zooming out to the whole level.
    target.SetPosition(Vec2(-1000, -1000));
    RunSteps(20);
    DestroyImmediate(target);
    RunSteps(20);
    EXPECT_EQ(zoom.SceneObject().Position().x, 20);
    EXPECT_LT(zoom.GetCameraView().Height(), 12);
}

TEST_F(CameraTest, MovesInsideTheDeadZoneDoNotMoveTheView) {
    zoom.useDeadZone = true;
    // Without side margins, it is the dead zone that decides whether the move of 4 is followed.
    zoom.leftBuffer = zoom.rightBuffer = 0;
    GameObject& target = Target({0, 0});
    RunSeconds(1);
    target.SetPosition(Vec2(4, 0));
    RunSeconds(1);
    EXPECT_NEAR(zoom.SceneObject().Position().x, 0, 0.01f);
    target.SetPosition(Vec2(30, 0));
    RunSeconds(2);
    EXPECT_GT(zoom.SceneObject().Position().x, 15);
}

TEST_F(CameraTest, RemotePlayersAreFramedOnlyOnRequestAndNeverWhilePlacing) {
    Play();
    auto& remote = Actor<Character>({30, 0});
    zoom.AddTarget(remote);
    // Being in the target list and being tracked are separate: the remote character stays listed
    // throughout, and the settings decide whether it counts.
    EXPECT_TRUE(zoom.HasTarget(remote));
    EXPECT_FALSE(zoom.AnyPlayersTracked());

    zoom.ForceShowAllPlayer(true);
    EXPECT_TRUE(zoom.AnyPlayersTracked());
    zoom.ForceShowAllPlayer(false);
    EXPECT_FALSE(zoom.AnyPlayersTracked());
    // The answer is the new setting, so false means that remote players are now framed too.
    EXPECT_FALSE(ZoomCamera::ToggleLocalOnly());
    EXPECT_TRUE(zoom.AnyPlayersTracked());

    // The placing phase narrows the view to local players without losing the toggled setting,
    // which RecheckLocalOnly applies again.
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    RunSteps();
    EXPECT_FALSE(zoom.AnyPlayersTracked());
    zoom.RecheckLocalOnly();
    EXPECT_TRUE(zoom.AnyPlayersTracked());
}

TEST_F(CameraTest, ZoomKeysStepWithinTheirRange) {
    // Each step is 0.2, and the third N finds the factor at its lower limit of 0.6 and leaves it
    // there.
    const std::pair<const char*, float> presses[] = {{"M", 1}, {"N", 0.8f}, {"N", 0.6f}, {"N", 0.6f}, {"M", 0.8f}};
    for (const auto& [key, factor] : presses) {
        sdl_events::Key(key, true);
        sdl_events::Key(key, false);
        Play(3);
        EXPECT_FLOAT_EQ(zoom.fovFloat, factor);
    }
}

TEST_F(CameraTest, OverlappingZipsRestoreTheTuningAndAShakeEndsAtRest) {
    GameObject& target = Target({0, 0});
    RunSteps(2);
    const Vec3 usual = zoom.distForMaxApproach;
    target.SetPosition(Vec2(40, 0));
    RunSteps();
    zoom.ZipToTarget(1, 5);
    // The second zip starts while the first has the tuning changed. If it saved that value as the
    // usual one, the camera would keep the zip's tuning for good.
    zoom.ZipToTarget(1, 5);
    EXPECT_NE(zoom.distForMaxApproach, usual);
    RunSeconds(3);
    EXPECT_EQ(zoom.distForMaxApproach, usual);

    const GameObject& rig = zoom.SceneObject().Root();
    zoom.ShakeCamera();
    RunSteps(2);
    EXPECT_NE(rig.Position(), Vec3());
    RunSeconds(1);
    // The comparison is exact, so a shake has to put the rig back at zero and not merely fade
    // towards it.
    EXPECT_EQ(rig.Position(), Vec3());
}

TEST_F(CameraTest, TheFlipModifierMirrorsPickingWithoutDrawing) {
    // The middle of the screen is at 720, so a pixel at 1000 lies to its right and maps to a
    // positive x unless the view is mirrored.
    const auto rightOfMiddle = [&] { return zoom.useCamera->ScreenToPlanePoint({1000, 360}).x > 0; };
    Flip(Modifiers::CameraFlipModes::FlipXY);
    Play();
    EXPECT_FALSE(rightOfMiddle());
    Flip(Modifiers::CameraFlipModes::None);
    Play();
    EXPECT_TRUE(rightOfMiddle());
}

TEST_F(CameraTest, AFollowCameraSwitchesSpeedOnArrivalAndKeepsItsLowerEdges) {
    auto& follow = Spawn<FollowCamera>();
    follow.followSpeed = 50;
    follow.SetBounds({{-50, -50}, {50, 50}});
    Play();
    follow.SetTarget(Target({0.25f, 0}), 5);
    // At speed 5 a step covers 0.1, so two steps reach 0.2. The third covers the last 0.05 and
    // arrives, which switches the speed to followSpeed.
    RunSteps(2);
    EXPECT_NEAR(follow.SceneObject().Position().x, 0.2f, 1e-4f);
    RunSteps();
    EXPECT_EQ(follow.targetSpeed, 50);

    follow.SetBounds({{0, -50}, {4, 50}});
    RunSteps();
    // The lower bound is 0, so the centre stands exactly Width() away from it: Width() serves here
    // as the distance from the centre to an edge.
    EXPECT_EQ(follow.SceneObject().Position().x, follow.Width());
}

}  // namespace
}  // namespace tarnwick
