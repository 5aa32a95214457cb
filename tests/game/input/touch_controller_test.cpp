/*
 * Feeds finger, mouse, wheel and key input through the SDL event helpers and compares the input
 * events that come out, written as one string: "+Jump" for a press, "Jump" for a held frame,
 * "-Jump" for a release. A test first puts the panel into a phase, since that decides which
 * controls a finger can hit. Input is queued, frames are run, and the words heard since the last
 * look are then checked. The order of words within a string is therefore part of what is tested.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/save/save_file_data.h"
#include "input_fixture.h"

namespace tarnwick {
namespace {

using namespace sdl_events;

// Where the steering finger lands. The tests give slides as offsets from here, because the
// direction comes from the distance moved and not from the place itself: landing alone is heard as
// "".
constexpr Vec2 kThumbRest{200, 500};

TEST_F(TouchTest, TwoFingersRunAndJumpAtOnce) {
    panel.InPLAY();
    Land(1, kThumbRest);
    EXPECT_EQ(Heard(), "");
    Slide(1, kThumbRest + Vec2(60, 0));
    EXPECT_EQ(Heard(), "+Right +OrthoRight");

    // Jump and Accept share the state of their key, so each frame's jump counts as new.
    Land(2, PointOf("Jump"));
    EXPECT_EQ(Heard(), "+Right +OrthoRight +Jump -Accept");
    // Screen y grows downwards, so -70 is up. With 70 up against 40 right the larger axis wins,
    // and Right is released in the same step as Up is pressed.
    Slide(1, kThumbRest + Vec2(40, -70));
    Lift(2, PointOf("Jump"));
    EXPECT_EQ(Heard(), "-Right -OrthoRight +Up +OrthoUp -Jump");
    // The lift is far to the right of the landing point, yet no Right is heard: a lift only
    // releases what was held.
    Lift(1, kThumbRest + Vec2(400, -300));
    EXPECT_EQ(Heard(3), "-Up -OrthoUp");
}

TEST_F(TouchTest, TheTouchPointIgnoresFingersOnControls) {
    panel.InPLAY();
    Land(1, kOpenSky);
    Land(2, kThumbRest);
    Play();
    // This finger landed on the stick, so it still belongs to the stick at a point far from it.
    // The touch point stays with finger 1, which reads as (800, 520).
    Slide(2, {620, 100});
    Play();
    EXPECT_LT(Distance(touch.GetVector(), {800, 520}), 0.01f);
    EXPECT_FALSE(touch.PointsWithMouse());
}

TEST_F(TouchTest, FingersPressOnlyShownControlsAndKeysPressAll) {
    // With this off, a tap on open ground is not turned into Accept, so the empty string below
    // shows that the place of a button not yet shown gives nothing at all.
    touch.isMouseAccept = false;
    EXPECT_EQ(Tap(PointOf("Jump")), "");

    // Two frames are run between key down and key up, so a row reads as press, one held frame,
    // release. Left differs: its held frame repeats "+Left +OrthoLeft" where the other keys give
    // the plain name.
    const std::pair<const char*, const char*> keys[] = {
        {"Space", "+Jump +Accept Jump Accept -Jump -Accept"},
        {"B", "+Suicide +Back Suicide Back -Suicide -Back"},
        {"R", "+Inventory Inventory -Inventory"},
        {"Q", "+RotateLeft RotateLeft -RotateLeft"},
        {"Left Shift", "+Sprint Sprint -Sprint"},
        {"Tab", "+Scoreboard Scoreboard -Scoreboard"},
        {"Escape", "+Pause +Esc Pause Esc -Pause -Esc"},
        {"Left", "+Left +OrthoLeft +Left +OrthoLeft -Left -OrthoLeft"},
    };
    for (const auto& [key, events] : keys) {
        Key(key, true);
        Play(2);
        Key(key, false);
        EXPECT_EQ(Heard(2), events);
    }
    // Keys can hold both axes at once, while the stick above gave up Right for Up.
    Key("D", true);
    Key("W", true);
    EXPECT_EQ(Heard(), "+Right +OrthoRight +Up +OrthoUp");
}

TEST_F(TouchTest, ReboundKeysReplaceTheOldOnes) {
    // One call moves two actions: Accept follows Jump, and Back follows Suicide. That is why two
    // keys produce four presses at the end, and why the old keys fall silent for all four.
    touch.RebindWithCompanion(InputKey::Jump, KeyCode::UpArrow);
    touch.RebindWithCompanion(InputKey::Suicide, KeyCode::X);
    Key("Space", true);
    Key("B", true);
    EXPECT_EQ(Heard(), "");
    Key("Up", true);
    Key("X", true);
    EXPECT_EQ(Heard(), "+Jump +Suicide +Accept +Back");
}

TEST_F(TouchTest, TheKeysOfASaveWorkOnceItIsApplied) {
    SaveFileData save;
    save.SetKeyBinding(InputKey::Jump, KeyCode::F);
    save.ApplySettings();
    Key("Space", true);
    EXPECT_EQ(Heard(), "") << "the key that jumped before";
    Key("F", true);
    // The test gives the save a key for Jump alone. Backspace works because applying a save also
    // brings in the key it holds for Suicide, in place of B.
    Key("Backspace", true);
    EXPECT_EQ(Heard(), "+Jump +Suicide +Accept +Back");
}

TEST_F(TouchTest, TheSprintAndScoreboardButtonsToggle) {
    panel.InPLAY();
    // No "-Sprint" follows although the finger has left: the button stays on until the next tap,
    // and its picture shows that state.
    EXPECT_EQ(Tap(PointOf("Sprint")), "+Sprint Sprint Sprint");
    EXPECT_EQ(panel.GetButton("Sprint")->image->sprite, panel.buttonImages.At("加速黄"));
    EXPECT_EQ(Tap(PointOf("Sprint")), "-Sprint");

    panel.InLobby();
    EXPECT_EQ(Tap(PointOf("Scoreboard")), "+Scoreboard Scoreboard Scoreboard");
    // Switches the scoreboard off without a second tap on its button.
    touch.isResetScoreboard = true;
    EXPECT_EQ(Heard(3), "-Scoreboard");
}

TEST_F(TouchTest, ATapOrAStillHoldAcceptsAndADragDoesNot) {
    EXPECT_EQ(Tap(kOpenSky), "+Accept -Accept");

    Land(1, kOpenSky);
    // The hold is accepted somewhere between frame 29 and frame 34. The two counts leave a margin
    // on both sides, so a small change in timing does not break the test.
    EXPECT_EQ(Heard(28), "");
    EXPECT_FALSE(touch.isTouch);
    EXPECT_EQ(Heard(6), "+Accept");
    EXPECT_TRUE(touch.isTouch);
    Lift(1, kOpenSky);
    EXPECT_EQ(Heard(2), "-Accept");

    Land(1, kOpenSky);
    // 15 frames is short of the hold time, so the slide comes first and cancels the hold for good,
    // even though the finger then rests for 60 frames.
    Play(15);
    Slide(1, {900, 200});
    EXPECT_EQ(Heard(60), "");
    EXPECT_FALSE(touch.isTouch);
    Lift(1, {900, 200});
    // The lift sends a release although no press went before it, so a receiver may get "-Accept"
    // on its own.
    EXPECT_EQ(Heard(2), "-Accept");
}

TEST_F(TouchTest, HoveringMovesTheTouchPointAndPressesNothing) {
    panel.InPLACE();
    MoveMouse(kOpenSky);
    EXPECT_EQ(Heard(60), "");
    EXPECT_EQ(touch.GetVector(), Vec2(800, 520));

    // The second point is midway between Plus and Reduce, the middle of the camera slider. Over
    // either control the touch point keeps its last place on open ground.
    for (const Vec2 control : {PointOf("Pause"), (PointOf("Plus") + PointOf("Reduce")) / 2.0f}) {
        MoveMouse(control);
        EXPECT_EQ(Heard(), "");
        EXPECT_EQ(touch.GetVector(), Vec2(800, 520));
    }
    EXPECT_EQ(panel.cameraSlider->Value(), 0);
    // The pointer still rests where the loop left it, at the middle of the slider, hence a value
    // near 0.5.
    MouseButton(true);
    Play();
    EXPECT_NEAR(panel.cameraSlider->Value(), 0.5f, 0.05f);
}

TEST_F(TouchTest, AHeldPieceIsPlacedByAClickButNotByAFingerAndTurnedByTheWheel) {
    // As a cursor does when it takes a piece.
    panel.SetAccept(true);
    touch.isMouseAccept = false;
    EXPECT_EQ(Tap(kOpenSky), "");
    EXPECT_EQ(Tap(PointOf("Accept")), "+Accept -Jump -Accept");

    MoveMouse(kOpenSky);
    MouseButton(true);
    // The mouse accepts at once even with isMouseAccept off, where a finger on the same spot gave
    // nothing.
    EXPECT_EQ(Heard(), "+Accept");
    panel.SetAccept(false);
    touch.isMouseAccept = true;
    // 40 frames is longer than a still hold needs to accept. The press that placed the piece is
    // spent, so it does not count again once isMouseAccept is back on.
    Play(40);
    EXPECT_FALSE(touch.isTouch);
    MouseButton(false);
    EXPECT_THAT(Heard(2), testing::Not(testing::HasSubstr("+")));

    Wheel(1);
    Play();
    Wheel(1);
    Play();
    Wheel(-1);
    // Each notch is a press of its own, even when the one before has not been released. Both turns
    // to the right share one release.
    EXPECT_EQ(Heard(2), "+RotateRight +RotateRight +RotateLeft -RotateRight -RotateLeft");
}

TEST_F(TouchTest, AStillTapBesideAMenuLeavesIt) {
    touch.isMouseAccept = false;
    GameObject& menu = GameObject::Create("Menu");
    AddScreenCanvas(menu);
    AddHitArea(AddRect(menu, "Page", Placement::Centered({0, 0}, {800, 600})));
    panel.ClickToBackImageShow(true);
    Play();

    constexpr Vec2 kBeside{1150, 400};
    // This point is on the page, so the tap belongs to the menu and does not leave it.
    EXPECT_EQ(Tap({900, 400}), "");
    Land(1, kBeside);
    Play();
    // The finger goes 30 to the side and returns to where it landed. Comparing only the two ends
    // would call this a still tap; the movement between them counts.
    Slide(1, kBeside + Vec2(30, 0));
    Play();
    Lift(1, kBeside);
    EXPECT_EQ(Heard(2), "");
    EXPECT_EQ(Tap(kBeside), "+Inventory -Scoreboard -Inventory");
}

}  // namespace
}  // namespace tarnwick
