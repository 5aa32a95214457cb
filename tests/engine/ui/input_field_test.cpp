/*
 * Types, edits, pastes and composes text in an input field through simulated keyboard events. The
 * UiField constructor connects a recorder for ended edits and clicks the field's middle, so a test
 * starts with the field focused; Type and Press also run the frames in which the field reads the
 * events.
 */
#include "engine/ui/input_field.h"

#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace tarnwick {
namespace {

struct UiField : UiTest {
    UiField() {
        field.onEndEdit.Connect(field, [this](const std::string& text) { ended.push_back(text); });
        Click({100, 25});
    }
    // ended is destroyed before the base fixture, so the handler has to go first: an edit ending
    // during the base's cleanup would otherwise write to a dead vector.
    ~UiField() override { field.onEndEdit.Clear(); }

    void Type(std::string_view text) {
        sdl_events::Type(text);
        Play();
    }
    void Press(std::string_view key, std::string_view modifier = "") {
        if (!modifier.empty()) sdl_events::Key(modifier, true);
        sdl_events::Key(key, true);
        sdl_events::Key(key, false);
        if (!modifier.empty()) sdl_events::Key(modifier, false);
        Play(2);
    }

    InputField& field = AddInputField(AddRect(screen, "Field", Box(0, 0, 200, 50)), 20);
    std::vector<std::string> ended;
};

TEST_F(UiField, EditsByCharacterWithinItsLimit) {
    field.characterLimit = 5;
    Type("a汉字b");
    EXPECT_FALSE(field.placeholder->IsEnabled());
    Press("Left");
    Press("Backspace");
    Type("xyz");
    // Left and Backspace remove 字 as one character, and the insertion after 汉 stops at five
    // characters, so z is dropped.
    EXPECT_EQ(field.Value(), "a汉xyb");

    Press("Left", "Left Shift");
    Press("Left", "Left Shift");
    Press("X", "Left Ctrl");
    Press("Home");
    Press("Backspace");
    Press("Delete");
    Press("V", "Left Ctrl");
    Press("End");
    Press("Delete");
    // Cutting xy leaves a汉b; Backspace at the start does nothing, Delete removes a, the paste goes
    // in front, and Delete at the end does nothing.
    EXPECT_EQ(field.Value(), "xy汉b");

    Press("A", "Left Ctrl");
    Desktop::SetClipboardText("1\n2");
    Press("V", "Left Ctrl");
    EXPECT_EQ(field.label->text, "12");
}

TEST_F(UiField, ShowsUnfinishedInputWithoutTakingIt) {
    sdl_events::Compose("ni");
    Press("Return");
    EXPECT_EQ(field.label->text, "ni");
    EXPECT_EQ(field.Value(), "");
    Type("你");
    EXPECT_EQ(field.label->text, "你");
    EXPECT_TRUE(field.IsFocused());
}

TEST_F(UiField, HoldsTheKeyboardUntilTheEditEndsInAnyWay) {
    sdl_events::Key("W", true);
    Type("kept");
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Press("Return");

    field.Activate();
    Type("lost");
    // Escape restores the text from before this edit and still reports it, hence a second "kept".
    Press("Escape");

    field.Activate();
    Click({600, 600});

    field.Activate();
    AddInputField(AddRect(screen, "Other"), 20).Activate();
    EXPECT_THAT(ended, testing::ElementsAre("kept", "kept", "kept", "kept"));
    EXPECT_TRUE(Input::IsTextInputActive());
    screen.SetActive(false);
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(UiField, KeepsTheCaretInViewAndASecretToItself) {
    field.secret = true;
    for (int i = 0; i < 10; ++i) Type("0123456789");
    const auto caretX = [&](int index) {
        return field.label->SceneObject().TransformPoint(field.label->CaretRect(index).min).x;
    };
    EXPECT_NEAR(caretX(100), 188, 2);
    // Shift selects everything on the way, so the copy below has a selection to refuse.
    Press("Home", "Left Shift");
    EXPECT_NEAR(caretX(0), 12, 2);

    Desktop::SetClipboardText("before");
    Press("C", "Left Ctrl");
    EXPECT_EQ(Desktop::ClipboardText(), "before");
    EXPECT_EQ(field.label->text.find('0'), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
