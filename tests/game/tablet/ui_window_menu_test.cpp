#include "game/tablet/ui_window_menu.h"
#include "content/screens/kit.h"
#include "engine/ui/canvas_group.h"
#include "game/input/device_controller.h"
#include "game/input/input_event.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

/// Stands for a book's cursor: it listened to the pad before any window opened.
class Behind : public Component, public InputReceiver {
public:
    std::vector<std::string> heard;

    void ReceiveEvent(InputEvent& e) override {
        if (e.changed) heard.push_back((e.valueb ? "+" : "-") + std::string(EnumName(e.key)));
    }
};

/// A window of three buttons over a fourth, which opens on the middle one; the first is its Cancel.
struct TestWindow {
    GameObject* root;
    std::map<std::string, Button*> buttons;
    std::string clicked;

    std::string Selection() const {
        for (const auto& [name, button] : buttons) {
            if (button->GetComponent<UIControl>()->selected) return name;
        }
        return "";
    }
};

class UIWindowMenuTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        pad.AddReceiver(behind);
        RunFrames(1);
    }

    TestWindow& MakeWindow(const std::string& name) {
        TestWindow& window = *windows.emplace_back(std::make_unique<TestWindow>());
        window.root = &GameObject::Create(name);
        window.root->SetActive(false);
        AddScreenCanvas(*window.root);
        std::vector<Control*> row;
        for (const char* button : {"A", "B", "C", "D"}) {
            Button& made = kit::TextButton(*window.root, button, "");
            made.onClick.Connect(made, [&window, button] { window.clicked += button; });
            window.buttons[button] = &made;
            row.push_back(&made);
        }
        kit::KeyMenu(*window.root, {{row[0], row[1], row[2]}, {row[3]}}, *row[1], window.buttons["A"]);
        return window;
    }

    /// Sends a press and its release; says whether the book behind heard the press.
    bool Press(InputKey key, bool tapped = false) {
        InputEvent press(0, key, true, true);
        press.tapped = tapped;
        pad.Notify(press);
        pad.Notify({0, key, false, true});
        const std::string word = "+" + std::string(EnumName(key));
        const bool heard = std::ranges::find(behind.heard, word) != behind.heard.end();
        behind.heard.clear();
        return heard;
    }

    DeviceController& pad = Spawn<DeviceController>("Pad");
    Behind& behind = Spawn<Behind>("Book");
    std::vector<std::unique_ptr<TestWindow>> windows;
};

TEST_F(UIWindowMenuTest, AnOpenWindowTakesEveryPressBeforeTheBookAndLetsItGoWhenItCloses) {
    TestWindow& window = MakeWindow("Window");
    EXPECT_TRUE(Press(InputKey::Accept)) << "no window is open";
    window.root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(window.Selection(), "B");
    // The touch controller sends a held direction as new in every frame.
    Press(InputKey::OrthoLeft);
    for (int frame = 0; frame < 3; ++frame) pad.Notify({0, InputKey::OrthoRight, true, true});
    pad.Notify({0, InputKey::OrthoRight, false, true});
    EXPECT_EQ(window.Selection(), "B") << "a held direction moves once";

    const struct {
        InputKey key;
        bool tapped;
        const char* selection;
        const char* clicked;
    } steps[] = {
        {InputKey::Accept, false, "B", "B"},
        {InputKey::Start, false, "B", "BB"},
        {InputKey::OrthoRight, false, "C", "BB"},
        {InputKey::OrthoRight, false, "C", "BB"},
        {InputKey::OrthoDown, false, "D", "BB"},
        {InputKey::OrthoUp, false, "A", "BB"},
        {InputKey::OrthoRight, false, "B", "BB"},
        {InputKey::Jump, false, "B", "BB"},
        // A tap beside the buttons is no press of the selection.
        {InputKey::Accept, true, "B", "BB"},
        {InputKey::Back, false, "B", "BBA"},
        {InputKey::Esc, false, "B", "BBAA"},
    };
    for (const auto& step : steps) {
        EXPECT_FALSE(Press(step.key, step.tapped)) << EnumName(step.key) << ": the book behind heard it";
        EXPECT_EQ(window.Selection(), step.selection) << EnumName(step.key);
        EXPECT_EQ(window.clicked, step.clicked) << EnumName(step.key);
    }
    // Releases go on, for whatever saw the press before the window opened.
    pad.Notify({0, InputKey::Accept, false, true});
    EXPECT_EQ(behind.heard, std::vector<std::string>{"-Accept"});

    // A window opened above it takes the keys first, and gives them back as it closes.
    TestWindow& above = MakeWindow("Above");
    above.root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(window.Selection(), "") << "only the window in front shows its selection";
    Press(InputKey::Accept);
    EXPECT_EQ(above.clicked, "B");
    EXPECT_EQ(window.clicked, "BBAA");
    above.root->SetActive(false);
    EXPECT_EQ(window.Selection(), "B");
    Press(InputKey::Accept);
    EXPECT_EQ(window.clicked, "BBAAB");

    window.root->SetActive(false);
    EXPECT_TRUE(Press(InputKey::Accept));
    EXPECT_EQ(window.clicked, "BBAAB");
}

TEST_F(UIWindowMenuTest, TheSelectionPassesOverHiddenButtonsAndStartsAgainAtEachOpening) {
    TestWindow& window = MakeWindow("Window");
    window.buttons["B"]->SceneObject().SetActive(false);
    window.root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(window.Selection(), "C") << "the start is hidden: its nearest shown neighbour";
    Press(InputKey::OrthoLeft);
    EXPECT_EQ(window.Selection(), "A") << "over the hidden one";

    // The window hides the selected button while it is open.
    window.buttons["B"]->SceneObject().SetActive(true);
    window.buttons["A"]->SceneObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(window.Selection(), "B");
    Press(InputKey::OrthoDown);
    EXPECT_EQ(window.Selection(), "D");

    window.root->SetActive(false);
    window.root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(window.Selection(), "B");
    Press(InputKey::Back);
    EXPECT_EQ(window.clicked, "") << "Cancel is hidden, so Back does nothing";

    // A window left open under a layer that lets the pointer through, as while a book is open in play.
    window.root->AddComponent<CanvasGroup>().takesPointer = false;
    EXPECT_TRUE(Press(InputKey::Accept));
    EXPECT_EQ(window.clicked, "");
}

}  // namespace
}  // namespace tarnwick
