/*
 * Rebinds keys on the main menu tablet by sending SDL key and mouse events, as a player would.
 * Accepting a button makes it listen, and the next usable key ends the rebind and becomes the
 * binding. The new key is then looked up in the keyboard controller and in the main user's save
 * data, which have to agree. Input is read frame by frame, so each event is followed by a few
 * played frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "game/core/game_state.h"
#include "game/input/controller_monitor.h"
#include "game/input/touch_controller.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_keyboard_config.h"
#include "game/tablet/tablet_options_screen.h"
#include "support/engine_input_fixture.h"
#include "support/engine_sdl_events.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class KeyPage : public WithInput<GameTest> {
protected:
    void SetUp() override {
        BootToEmptyScene();
        // As at the main menu, where the save is loaded before anybody reaches the tablet.
        StatTracker::Instance().CreateSaveFileDataForMainUser();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        Play(2);
        // The options screen is not the tablet's current screen yet, so the search takes in
        // inactive objects too.
        options = tablet->GetComponentInChildren<TabletOptionsScreen>(Search::IncludeInactive);
        tablet->GotoScreen(*options);
        options->OpenKeys();
        // Gives the screen change and the key page time to settle before a test presses anything.
        for (int frame = 0; frame < 60; ++frame) Play();
        keyboard = GameState::Instance().touchController;
        ASSERT_TRUE(keyboard);
    }

    // Throws when no button has the action, as a reference cannot stand for "none" and a test
    // should not go on with the wrong button.
    TabletKeyboardBindingButton& Button(InputKey action) {
        for (const auto& button : options->keyboardConfig->GetComponentsInChildren<TabletKeyboardBindingButton>()) {
            if (button->inputKey == action) return *button;
        }
        throw std::runtime_error("no button for the action");
    }

    // Press and release fall in different frames, so the key is seen held down before it is seen
    // let go.
    void Tap(const char* key) {
        sdl_events::Key(key, true);
        Play(2);
        sdl_events::Key(key, false);
        Play(3);
    }

    Ref<Tablet> tablet;
    Ref<TabletOptionsScreen> options;
    Ref<TouchController> keyboard;
};

TEST_F(KeyPage, ANewKeyTakesItsCompanionAlongAndIgnoresWhatCannotBeAKey) {
    struct Case {
        InputKey action;
        const char* key;
        KeyCode code;
        // A second action that has to follow the first onto the same key, although only the first
        // is rebound.
        InputKey companion;
    };
    for (const Case& rebound : {Case{InputKey::Up, "U", KeyCode::U, InputKey::OrthoUp},
                                Case{InputKey::Suicide, "K", KeyCode::K, InputKey::Back}}) {
        SCOPED_TRACE(static_cast<int>(rebound.action));
        TabletKeyboardBindingButton& button = Button(rebound.action);
        button.OnAccept(nullptr);
        Play(2);
        // Without this check the later one for a finished rebind would also pass if listening had
        // never begun.
        ASSERT_TRUE(button.Rebinding());
        // A digit and a mouse button are never bindings; the rebind goes on listening.
        Tap("5");
        sdl_events::MouseButton(true);
        Play(2);
        sdl_events::MouseButton(false);
        Play(2);
        EXPECT_TRUE(button.Rebinding());
        Tap(rebound.key);
        Play(20);
        EXPECT_FALSE(button.Rebinding());
        EXPECT_EQ(keyboard->GetKeyBinding(rebound.action), rebound.code);
        EXPECT_EQ(keyboard->GetKeyBinding(rebound.companion), rebound.code);
        // The binding has to reach the save data too, not just the live controller.
        EXPECT_EQ(StatTracker::Instance().GetSaveFileDataForMainUser().GetKeyBinding(rebound.action), rebound.code);
    }
}

TEST_F(KeyPage, ASecondPressCancelsTheFirstRebindAndResetPutsTheControllerBackToo) {
    ControllerMonitor::Instance().SetMainMenuController(*keyboard);
    TabletKeyboardBindingButton& jump = Button(InputKey::Jump);
    TabletKeyboardBindingButton& sprint = Button(InputKey::Sprint);
    jump.OnAccept(nullptr);
    Play(2);
    // Accepting a second button ends the first one's listening without a key, so jump stays on
    // Space and the G tapped below can only go to sprint.
    sprint.OnAccept(nullptr);
    Play(2);
    EXPECT_FALSE(jump.Rebinding());
    EXPECT_EQ(keyboard->GetKeyBinding(InputKey::Jump), KeyCode::Space) << "the first keeps its old key";
    Tap("G");
    Play(20);
    EXPECT_EQ(keyboard->GetKeyBinding(InputKey::Sprint), KeyCode::G);

    options->keyboardConfig->OnClickReset();
    Play(2);
    // The key is held in three places: the controller, the save data and the button's own
    // boundKey. A reset that missed one would leave the page showing a key that does not work, or
    // bring the old one back from the save.
    EXPECT_EQ(keyboard->GetKeyBinding(InputKey::Sprint), KeyCode::LeftShift);
    EXPECT_EQ(StatTracker::Instance().GetSaveFileDataForMainUser().GetKeyBinding(InputKey::Sprint), KeyCode::LeftShift);
    EXPECT_EQ(sprint.boundKey, KeyCode::LeftShift);
}

}  // namespace
}  // namespace tarnwick
