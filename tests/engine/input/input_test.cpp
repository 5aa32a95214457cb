/*
 * Feeds made-up keyboard, mouse, finger and pad events to the input layer and checks what a game
 * would read from it. Events sent between two calls of Play reach the game together in the next
 * frame, so where Play stands in a test decides what counts as simultaneous. The last test needs
 * no frames and checks which links are handed to the desktop.
 */
#include "engine/input/input.h"

#include "engine/engine.h"
#include "engine/input/desktop.h"
#include "engine/input/pad.h"
#include "support/engine_input_fixture.h"

namespace tarnwick {
namespace {

using namespace sdl_events;
using InputTest = WithInput<>;

TEST_F(InputTest, KeysArriveAsTheNumbersThatSavesStore) {
    // Saves hold these numbers, so changing one would break the key bindings in them. Letters use
    // the lower-case character code, as W does with 119, while keys without a character, such as
    // the arrows, lie above 255.
    const std::pair<const char*, int> keys[] = {
        {"W", 119},        {"Space", 32}, {"Return", 13}, {"1", 49},      {"Delete", 127}, {"Keypad 0", 256},
        {"Keypad 8", 264}, {"Up", 273},   {"Down", 274},  {"Right", 275}, {"Left", 276},   {"Left Shift", 304}};
    for (const auto& [name, code] : keys) {
        Key(name, true);
        Play();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode{code})) << name;
    }
    EXPECT_TRUE(std::ranges::is_sorted(KeyboardKeys()));
    // Numbers that belong to no key, as a damaged save might hold, must read as not pressed.
    for (const int damaged : {-1, 400, 1 << 30}) EXPECT_FALSE(Input::GetKey(KeyCode{damaged}));
}

TEST_F(InputTest, PressesShorterThanAFrameAreSpreadOverFrames) {
    // Both presses happen before the first frame. Each press and each release then gets a frame of
    // its own, so the four events fill four frames and the fifth is quiet.
    for (int i = 0; i < 2; ++i) {
        Key("A", true);
        Key("A", false);
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Play();
        seen += Input::GetKeyDown(KeyCode::A) && Input::GetKey(KeyCode::A) ? 'v'
                : Input::GetKeyUp(KeyCode::A)                              ? '^'
                                                                           : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, TheMouseIsOneFingerAndHoveringIsNoTouch) {
    MoveMouse({100, 20});
    Play();
    // Events count y down from the top and the game counts it up from the bottom. The screen is
    // 720 high, so 20 becomes 700.
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 700));
    EXPECT_EQ(Input::TouchCount(), 0);

    // Gives the phase of the touch if there is exactly one, and nothing otherwise.
    const auto phaseAfter = [&](const std::function<void()>& action) {
        action();
        Play();
        return Input::TouchCount() == 1 ? std::optional(Input::Touches()[0].phase) : std::nullopt;
    };
    EXPECT_EQ(phaseAfter([] { MouseButton(true); }), TouchPhase::Began);
    // One pixel each way is too little to count as movement, while the 29 pixels that follow are
    // enough.
    EXPECT_EQ(phaseAfter([] { MoveMouse({101, 21}); }), TouchPhase::Stationary);
    EXPECT_EQ(phaseAfter([] { MoveMouse({130, 21}); }), TouchPhase::Moved);
    EXPECT_EQ(phaseAfter([] { MouseButton(false); }), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(phaseAfter([] {}), std::nullopt);
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndTheLastReleasesIt) {
    // The finger that lands first leads, even though its id is the higher one. Its y of 180
    // becomes 720 - 180 = 540.
    Finger(7, {320, 180}, FingerAction::Down);
    Finger(3, {640, 360}, FingerAction::Down);
    Play();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), Vec2(320, 540));
    EXPECT_FALSE(Input::PointerIsMouse() || Input::KeyboardInUse());
    // A finger brings the on-screen controls out, a key puts them away, and the mouse leaves them as they are.
    EXPECT_TRUE(Input::FingersInUse());
    sdl_events::Key("F8", true);
    Play();
    EXPECT_FALSE(Input::FingersInUse());
    sdl_events::Key("F8", false);
    MouseButton(true);
    Play();
    MouseButton(false);
    Play();
    EXPECT_FALSE(Input::FingersInUse()) << "a click, such as a placing one, leaves them away";
    Finger(5, {100, 100}, FingerAction::Down);
    Play();
    EXPECT_TRUE(Input::FingersInUse());
    MouseButton(true);
    Play();
    MouseButton(false);
    Play();
    EXPECT_FALSE(Input::FingersInUse()) << "and puts them away after a finger";
    Finger(5, {100, 100}, FingerAction::Up);

    // The pointer's own finger lifts here, but the other still rests on the screen, so the button
    // stays held until that one lifts too.
    Finger(7, {320, 180}, FingerAction::Up);
    Play();
    EXPECT_TRUE(Input::GetMouseButton(0));
    Finger(3, {640, 360}, FingerAction::Up);
    Play();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, AnEditHidesKeysAndTheKeyThatEndsItUntilReleased) {
    Input::BeginTextInput();
    Type("é");
    // Return arrives as an edit, after the text typed before it, and not as a key press.
    Key("Return", true);
    Play();
    EXPECT_FALSE(Input::AnyKey());
    ASSERT_EQ(Input::TextEdits().size(), 2u);
    EXPECT_EQ(Input::TextEdits()[0].text, "é");
    EXPECT_EQ(Input::TextEdits()[1].key, KeyCode::Return);

    // Return is still held down when the edit ends. It stays hidden until released, or the press
    // that finished the text would also act in the game.
    Input::EndTextInput();
    EXPECT_FALSE(Input::AnyKeyDown());
    Play(3);
    EXPECT_FALSE(Input::AnyKey());

    // The release and the new press come before the same frame but are played one after the other,
    // so the press shows in the second of the two frames.
    Key("Return", false);
    Key("Return", true);
    Play(2);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, APulledPadLetsGoOfEverything) {
    Object listener;
    Ref<Pad> pad;
    // The pad is only known through this signal, so the listener has to be connected before the
    // frame that attaches it.
    Pad::attached.Connect(listener, [&](Pad& plugged) { pad = plugged; });
    AttachPad(1);
    PressPad(1, "a", true);
    TiltPad(1, "lefty", -1);
    TiltPad(1, "righttrigger", 0.5f);
    Play();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->Button(PadButton::Action1).wentDown);
    // The stick reports up as -1, and the game sees up as +1.
    EXPECT_EQ(pad->Direction(), Vec2(0, 1));
    EXPECT_NEAR(pad->RightTrigger(), 0.5f, 0.01f);
    EXPECT_EQ(pad->LeftTrigger(), 0);

    // The button is still held and the stick still tilted when the pad goes. The game must see the
    // button released and the stick at rest, through a reference that stays usable.
    DetachPad(1);
    Play();
    EXPECT_FALSE(pad->IsAttached());
    EXPECT_TRUE(pad->Button(PadButton::Action1).wentUp);
    EXPECT_EQ(pad->Direction(), Vec2());
    EXPECT_FALSE(std::ranges::count(Pad::All(), pad));
}

TEST_F(InputTest, FocusAndQuitReachTheGame) {
    struct Watcher : Component {
        std::vector<bool> notices;
        void OnApplicationFocus(bool focused) override { notices.push_back(focused); }
    };
    const auto& watcher = Spawn<Watcher>();
    // Both changes fall within one frame, and each is still reported, in order.
    Focus(false);
    Focus(true);
    CloseWindow();
    Play();
    EXPECT_THAT(watcher.notices, testing::ElementsAre(false, true));
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST(DesktopTest, OpensWebLinksOnly) {
    std::vector<std::string> opened;
    // Stands in for the real opener: it records the address and reports success for any that is
    // not empty.
    Desktop::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    for (const char* url : {"https://example.org/a", "file:///etc/passwd", "/bin/sh", "--help", ""})
        Desktop::OpenUrl(url);
    // The opener refers to a local list, so it has to be removed before the test returns.
    Desktop::SetUrlOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a"));
}

}  // namespace
}  // namespace tarnwick
