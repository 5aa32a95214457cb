/*
 * Checks that starting to type in a field asks for the on-screen keyboard, whether a tablet or the
 * chat starts it. Requests are recorded even where no such keyboard exists, so the test reads the
 * last request and their count instead of looking for a keyboard.
 */
#include "game/input/on_screen_keyboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller.h"
#include "game/net/chat_input_field.h"
#include "game/tablet/tablet.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using OnScreenKeyboardTest = GameTest;

TEST_F(OnScreenKeyboardTest, EveryFieldThatStartsTypingAsksForItWithItsCursorAndNoneShowsHere) {
    BootToEmptyScene();
    GameObject& form = GameObject::Create("Form");
    AddScreenCanvas(form);
    InputField& name = AddInputField(AddRect(form, "Channel"), 20);
    GameObject& pointer = GameObject::Create("Cursor");
    pointer.SetActive(false);  // it stands for a player's cursor, and needs no player to stand for
    auto& cursor = pointer.AddComponent<PickCursor>();
    EXPECT_FALSE(OnScreenKeyboard::LastRequest());

    // A tablet field, chosen by a cursor.
    Tablet::ActivateInputField(
        name, [](const std::string&) {}, cursor);
    ASSERT_TRUE(OnScreenKeyboard::LastRequest());
    // The request names the cursor that chose the field.
    EXPECT_EQ(OnScreenKeyboard::LastRequest()->cursor.Get(), &cursor);
    EXPECT_EQ(OnScreenKeyboard::LastRequest()->area.Size(), Vec2(10, 10));
    EXPECT_TRUE(Controller::InputFieldIsActive());
    EXPECT_FALSE(OnScreenKeyboard::Available() || OnScreenKeyboard::Shown());
    // The lock is given up first, so that the check after the chat opens cannot pass on the tablet
    // field's lock.
    Controller::UnlockInputField();

    // The chat, which has no cursor of its own.
    GameObject& chat = AddRect(form, "Chat");
    auto& line = chat.AddComponent<ChatInputField>();
    line.inputField = AddInputField(AddRect(chat, "Field"), 20);
    line.ActivateInputField();
    EXPECT_EQ(OnScreenKeyboard::Requests(), 2);
    // The cursor of the earlier request must not linger in this one.
    EXPECT_FALSE(OnScreenKeyboard::LastRequest()->cursor);
    EXPECT_TRUE(Controller::InputFieldIsActive());
    line.DeactivateInputField();
}

}  // namespace
}  // namespace tarnwick
