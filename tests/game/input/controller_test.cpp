/*
 * Checks the path of input from a device to its listeners. A controller turns what its device
 * reports into InputEvents and hands them to its receivers; a Recorder at the end writes them down
 * as words, which the tests compare after letting some frames run. Some tests send events straight
 * through Notify, others feed in SDL events and so cover the translation as well. Frames matter
 * throughout, since device input and queued events are delivered when a frame is played.
 */
#include <string>
#include <utility>

#include "engine/input/pad.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/core/events/progress_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/cheat_listener.h"
#include "game/input/keyboard_input.h"
#include "game/input/keyboard_only_input_module.h"
#include "game/input/pad_controller.h"
#include "input_fixture.h"

namespace tarnwick {
namespace {

using namespace sdl_events;
using testing::ElementsAre;

// Down and just changed, which the Recorder writes as "+Jump".
const InputEvent kJump(0, InputKey::Jump, true, true);

TEST_F(ControllerTest, KeepsItsPlayersAsAMask) {
    auto& controller = Spawn<DeviceController>();
    for (const int player : {0, 2, 4, 5}) controller.AddPlayer(player);
    controller.RemovePlayer(5);
    // Player n has bit n - 1, so players 2 and 4 give 2 + 8 = 10, and player 0 sets no bit. Going
    // down from 4 the next player is 2, and below 2 the answer is 0 for none.
    EXPECT_EQ(controller.GetControlMask(), 10);
    EXPECT_EQ(controller.GetLastPlayerNumber(), 4);
    EXPECT_EQ(controller.GetLastPlayerNumberAfter(4), 2);
    EXPECT_EQ(controller.GetLastPlayerNumberAfter(3), 0);
    EXPECT_EQ(controller.GetLastPlayerNumberAfter(2), 0);

    controller.AssociateCharacter(Animals::SHEEP, 1);
    controller.AssociateCharacter(Animals::ROBOT, 4);
    // Player 1 does not belong to this controller, and his sheep is not the answer; the robot of
    // player 4 is.
    EXPECT_EQ(controller.GetFirstAssociatedCharacter(), Animals::ROBOT);
}

TEST_F(ControllerTest, DeliversInOrderUntilConsumedAndDropsTheDestroyed) {
    auto& controller = Spawn<DeviceController>();
    std::string order;
    std::vector<Ref<Recorder>> receivers;
    for (const char name : {'A', 'B', 'C', 'D'}) {
        const Ref<Recorder> receiver = receivers.emplace_back(Spawn<Recorder>());
        receiver->onEvent = [&order, name](InputEvent& e) {
            order += name;
            if (name == 'D' && e.key == InputKey::Back) e.Consume();
        };
        controller.AddReceiver(receiver);
    }
    // B is destroyed without being removed from the controller, so the delivery itself has to pass
    // over the dead entry.
    DestroyImmediate(receivers[1]);
    controller.Notify(kJump);
    EXPECT_EQ(std::exchange(order, {}), "ACD");
    controller.Notify({0, InputKey::Back, true, true});
    EXPECT_EQ(order, "AD");
}

TEST_F(ControllerTest, AReceiverMayChangeTheListAndNotifyDuringADelivery) {
    auto& controller = Spawn<DeviceController>();
    auto& first = Spawn<Recorder>();
    // The first receiver removes itself and sends Back from inside the delivery of Jump. The inner
    // event is delivered in full before the outer one moves on, so the recorder hears Back first,
    // and the removal neither skips the recorder nor calls the first receiver again.
    first.onEvent = [&](InputEvent&) {
        controller.RemoveReceiver(first);
        controller.Notify({0, InputKey::Back, true, true});
    };
    controller.AddReceiver(first);
    controller.AddReceiver(recorder);
    controller.Notify(kJump);
    EXPECT_EQ(recorder.Take(), "+Back +Jump");
}

TEST_F(ControllerTest, GlobalReceiversHearEveryControllerAndEachDeliversItsOwnQueue) {
    auto& early = Spawn<DeviceController>();
    Play();
    // One controller exists before the receiver is added and one is made after it, and both must
    // reach it. The single event also shows that playing a frame does not make early deliver what
    // late has queued.
    Controller::AddGlobalReceiver(recorder);
    auto& late = Spawn<DeviceController>();
    late.NotifyNextFrame(kJump);
    Play();
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].sender, &late);

    // ClearReceivers(true) leaves the global receiver in place: the redirected event still reaches
    // it, now with early as its sender.
    early.ClearReceivers(true);
    late.RedirectInputTo(early);
    late.Notify(kJump);
    EXPECT_EQ(recorder.events.back().sender, &early);
}

TEST_F(ControllerTest, IsAwayAfterTheThresholdUntilTheNextEventAndTellsTheSession) {
    // The session answers the report; here a stand-in hears it instead.
    ASSERT_TRUE(Controller::reportAway);
    // It is static so that the lambda below needs no capture, and it is cleared because a static
    // keeps its text when the test runs again.
    static std::string heard;
    heard.clear();
    const auto answer = std::exchange(Controller::reportAway, [](bool away, int number) {
        heard += (away ? "away " : "back ") + std::to_string(number) + ";";
    });
    auto& controller = Spawn<DeviceController>();
    controller.AddPlayer(1);
    // The report carries this number and not that of player 1, hence "away 2".
    controller.possibleNetWorkNumber = 2;
    // The two runs end 0.1 seconds before and 0.1 seconds after the threshold.
    RunSeconds(GameTuning::Instance().afkThreshold - 0.1);
    EXPECT_FALSE(controller.isAfk);
    RunSeconds(0.2);
    EXPECT_TRUE(controller.isAfk);
    controller.Notify(kJump);
    Play();
    EXPECT_FALSE(controller.isAfk);
    // The hook is static and outlives this test, so the session's own answer goes back before the
    // last check.
    Controller::reportAway = answer;
    EXPECT_EQ(heard, "away 2;back 2;");
}

TEST_F(TouchTest, TheLockMovesBetweenFieldsAndTheKeyThatEndsAnEditIsNotHeard) {
    GameObject& canvas = GameObject::Create("Form");
    AddScreenCanvas(canvas);
    InputField& first = AddInputField(AddRect(canvas, "First"), 20);
    InputField& second = AddInputField(AddRect(canvas, "Second"), 20);
    std::vector<std::string> ended;
    Controller::LockInputField(first, [&](const std::string& text) { ended.push_back("first " + text); });
    // Locking the second field ends the edit of the first, whose callback runs then; the second
    // one's runs on Escape. Both fields are still empty, so only the labels are recorded.
    Controller::LockInputField(second, [&](const std::string& text) { ended.push_back("second " + text); });
    EXPECT_TRUE(second.IsFocused() && Controller::InputFieldIsActive());

    Key("Space", true);
    Key("Space", false);
    EXPECT_EQ(Heard(3), "");
    Key("Escape", true);
    EXPECT_EQ(Heard(5), "");
    EXPECT_FALSE(Controller::InputFieldIsActive());
    EXPECT_THAT(ended, ElementsAre("first ", "second "));

    // The key that ended the edit must come up and go down again before it counts as input.
    Key("Escape", false);
    Key("Escape", true);
    EXPECT_EQ(Heard(2), "+Pause +Esc");
}

TEST_F(TouchTest, AKeyboardOnlyInterfaceTakesTheMouseOnlyWhileAFieldIsBeingTyped) {
    GameObject& canvas = GameObject::Create("Form");
    AddScreenCanvas(canvas);
    canvas.AddComponent<KeyboardOnlyInputModule>();
    InputField& field = AddInputField(AddRect(canvas, "Field", Placement::Sized(400, 60)), 20);
    field.followsPointer = false;
    const Vec2 centre = field.Area().ScreenRect().Center();
    // ScreenRect measures y from the bottom and the mouse from the top, so y is turned over. The
    // point lies 2 pixels inside the field's left edge.
    const Vec2 left = {field.Area().ScreenRect().min.x + 2, Screen::Size().y - centre.y};
    const auto click = [&](Vec2 at) {
        sdl_events::MoveMouse(at);
        sdl_events::MouseButton(true);
        sdl_events::MouseButton(false);
        Play(2);
    };

    click(left);
    EXPECT_FALSE(field.IsHovered()) << "the cursors work the form, not the mouse";
    Controller::LockInputField(field);
    Play();
    click(left);
    EXPECT_TRUE(field.IsHovered()) << "while it is typed in, the mouse reaches it to place the caret";
    Controller::UnlockInputField();
    Play();
    click(left);
    EXPECT_FALSE(field.IsHovered());
}

class PadTest : public ControllerTest {
public:
    PadTest() {
        GameState::Instance();
        Play(3);
        // The frames before and after let the game start and then take in the new pad; after that
        // the last controller in the list is the pad's.
        AttachPad(1);
        Play(2);
        controller = GameState::Instance().controllers.back();
        controller->AddReceiver(recorder);
    }
    // The pad is attached to the input layer, so it is pulled again for the next test to start
    // without it.
    ~PadTest() override { DetachPad(1); }

    std::string Push(float x, float y) {
        TiltPad(1, "leftx", x);
        // SDL counts a stick's y downwards, while the tests give up as positive.
        TiltPad(1, "lefty", -y);
        return Heard();
    }

    Ref<Controller> controller;
};

TEST_F(PadTest, ButtonsSendTheirActions) {
    const std::pair<const char*, const char*> buttons[] = {
        {"a", "+Jump +Accept Jump Accept -Jump -Accept"},
        {"b", "+Back +Suicide Back Suicide -Back -Suicide"},
        {"x", "+Sprint Sprint -Sprint"},
        {"y", "+Inventory Inventory -Inventory"},
        {"start", "+Start +Pause Start Pause -Start -Pause"},
        {"back", "+Scoreboard Scoreboard -Scoreboard"},
        {"leftshoulder", "+RotateLeft RotateLeft -RotateLeft"},
        {"rightshoulder", "+RotateRight RotateRight -RotateRight"},
    };
    // The press lasts two frames, one for "+" and one for held. The release is heard over two
    // more, so a repeated "-" in the second would show up.
    for (const auto& [button, events] : buttons) {
        PressPad(1, button, true);
        Play(2);
        PressPad(1, button, false);
        EXPECT_EQ(Heard(2), events);
    }
    PressPad(1, "dpup", true);
    EXPECT_EQ(Heard(), "+Up 0Down +OrthoUp 0OrthoDown +DpadUp");
}

TEST_F(PadTest, SticksAndTriggersHaveDeadZonesAndClearDirections) {
    EXPECT_EQ(Push(0.19f, 0), "");
    EXPECT_EQ(Push(-1, 0), "+Left 0Right +OrthoLeft 0OrthoRight");
    EXPECT_EQ(Push(1, 0), "+Right -Left +OrthoRight -OrthoLeft");
    // A diagonal gives no ortho direction, yet OrthoRight from the full push before is not
    // released either. It stays down until the stick returns to the middle, which is why it closes
    // the last line.
    EXPECT_EQ(Push(0.5f, 0.5f), "Right 0Left +Up 0Down");
    EXPECT_EQ(Push(0, 0.95f), "-Right Up 0Down +OrthoUp 0OrthoDown");
    EXPECT_EQ(Push(0, 0), "-Up -OrthoUp -OrthoRight");

    // A trigger at 0.24 is still at rest, while 0.6 is a press that carries its strength along.
    TiltPad(1, "lefttrigger", 0.24f);
    TiltPad(1, "righttrigger", 0.6f);
    TiltPad(1, "righty", 1);
    Play();
    EXPECT_NEAR(recorder.events.back().valuef, 0.6f, 0.01f);
    EXPECT_EQ(recorder.Take(), "+Down2 0Up2 +OrthoDown2 0OrthoUp2 +RightTrigger");
}

TEST_F(PadTest, APulledPadReleasesAndComesBackToItsController) {
    PressPad(1, "x", true);
    Heard();
    DetachPad(1);
    EXPECT_EQ(Heard(2), "-Sprint");
    AttachPad(1);
    PressPad(1, "x", true);
    // The recorder listens to the first pad's controller, so hearing the new pad proves that the
    // same controller took it back.
    EXPECT_EQ(Heard(), "+Sprint");
}

TEST(CircleToSquare, ReachesTheCornersAndKeepsTheMiddleRound) {
    // A point on the rim is stretched until its longer side is 1: (0.6, 0.8) times 1.25 is (0.75,
    // 1). Further in, the stretch fades with the fourth power of the length. For (0.5, 0.5) the
    // length is 0.7071 and the full stretch 0.7071 a side; 0.7071 to the fourth is 0.25, so 0.5 +
    // 0.25 * 0.2071 = 0.5518. The zero vector has no direction to stretch and stays zero.
    const std::pair<Vec2, Vec2> cases[] = {{{0.5f, 0.5f}, {0.5518f, 0.5518f}},
                                           {{0.7071f, -0.7071f}, {1, -1}},
                                           {{-0.5f, 0}, {-0.5f, 0}},
                                           {{0.6f, 0.8f}, {0.75f, 1}},
                                           {{0, 0}, {0, 0}}};
    for (const auto& [from, to] : cases)
        EXPECT_LT(Distance(PadController::CircleToSquare(from, 4), to), 0.001f) << from.x;
}

TEST_F(PadTest, CheatCodesCountPressesAndDebugOnesNeedPermission) {
    struct Counter : Object, IGameEventListener {
        int heard = 0;
        void HandleEvent(GameEvent&) override { ++heard; }
    } counter;
    GameEventManager::ChangeListener<CheatUnlockHalfEvent, OneUnlockMaker>(counter, true);
    CheatListener& cheater = *controller->GetComponentInChildren<CheatListener>();
    const auto enter = [&](const CheatListener::CheatCode& code) {
        // A false start: the first button is pressed once too often, and the code must still be
        // found after it. Held and released events and the jumps in between must not spoil it
        // either.
        controller->Notify({0, code.buttons.front(), true, true});
        for (const InputKey key : code.buttons) {
            controller->Notify({0, key, true, true});
            controller->Notify({0, key, true, false});
            controller->Notify({0, key, false, true});
            controller->Notify(kJump);
        }
        return std::exchange(counter.heard, 0);
    };
    EXPECT_EQ(enter(cheater.halfUnlockCode), 1);
    EXPECT_EQ(enter(cheater.oneUnlocker), 0);
    // The same presses gave nothing before, so the permission alone makes the difference.
    cheater.debugAllowed = true;
    EXPECT_EQ(enter(cheater.oneUnlocker), 1);
}

class KeyboardTest : public ControllerTest {
public:
    KeyboardTest() {
        keyboard.AddReceiver(recorder);
        // A new keyboard announces in its first frame that the mouse is not steering. Taking that
        // here lets each test start with an empty recorder.
        EXPECT_EQ(Heard(), "-ChangeMode");
    }

    KeyboardInput& keyboard = Spawn<KeyboardInput>();
};

TEST_F(KeyboardTest, KeysSendEveryActionBoundToThem) {
    Key("Space", true);
    EXPECT_EQ(Heard(2), "+Jump +Accept Jump Accept");
    Key("Space", false);
    Key("Left", true);
    Key("Left", false);
    // Left goes down and up before a frame is played, and neither half is lost: the press is heard
    // in one frame and the release in a later one.
    EXPECT_EQ(Heard(3), "+Left +OrthoLeft -Jump -Accept -Left -OrthoLeft");

    // Space served both actions, and binding each to a key of its own shows that they can be
    // parted.
    keyboard.RebindKey(InputKey::Jump, KeyCode::F);
    keyboard.RebindKey(InputKey::Accept, KeyCode::G);
    Key("F", true);
    Key("G", true);
    EXPECT_EQ(Heard(), "+Jump +Accept");
}

TEST_F(KeyboardTest, TheMouseSteersUntilItRestsAwayFromTheEdgesOrAKeySteers) {
    MoveMouse({5, 300});
    Wheel(1);
    // The pointer rests 5 pixels from the left edge, where even 300 frames do not end the mouse's
    // turn. A notch of the wheel is a press and a release.
    EXPECT_EQ(Heard(300), "+ChangeMode +RotateRight -RotateRight");
    MoveMouse({300, 300});
    EXPECT_EQ(Heard(2), "-ChangeMode");

    MouseButton(true);
    MouseButton(true, 1);
    MouseButton(false);
    MouseButton(false, 1);
    EXPECT_EQ(Heard(2), "+ChangeMode +Accept +Back +Suicide -Accept -Back -Suicide");
    Key("W", true);
    EXPECT_EQ(Heard(), "+Up +OrthoUp -ChangeMode");
}

}  // namespace
}  // namespace tarnwick
