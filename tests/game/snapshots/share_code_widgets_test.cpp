/*
 * Tests the small widgets around share codes: a group of toggle buttons of which at most one is
 * chosen, and a button that copies a text to the clipboard. A press goes to a button's OnAccept,
 * which passes the choice to its group; the group keeps the value, colours the buttons and signals
 * the change. The fixture builds such a group by hand and counts the signals, so that State can
 * compare value, colours and count in one step. The copy button is tested on objects of its own.
 */
#include "engine/input/desktop.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/snapshots/clipboard_copy_button.h"
#include "game/snapshots/get_code_toggle_button.h"
#include "game/snapshots/get_code_toggle_group.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

const Color kChosen = Color::Hex(0x228a80), kOther = Color::Hex(0xfffaf0);

/// A group of three toggle buttons, standing for the values 10, 20 and 30, outside any book.
class ShareCodeWidgetsTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
        GameObject& root = GameObject::Create("Group");
        root.AddComponent<CanvasGroup>();
        group = root.AddComponent<GetCodeToggleGroup>();
        group->selectedColor = kChosen;
        group->unselectedColor = kOther;
        // The values differ from the indexes 0 to 2, so a mix-up of the two shows up in the tests.
        for (int i = 0; i < 3; ++i) {
            GameObject& object = root.AddChild("Toggle " + std::to_string(i));
            auto& button = object.AddComponent<GetCodeToggleButton>();
            // The link is needed both ways: the button hands its presses to the group, and the
            // group reaches its buttons through the list filled below.
            button.toggleGroup = group;
            button.toggleValue = 10 * (i + 1);
            button.bgImage = object.AddComponent<Image>();
            button.pickColliders.emplace_back(AddBoxTrigger(object, Vec2{1, 1}));
            group->toggleButtons.emplace_back(button);
        }
        group->onValueChange.Connect(*group, [this] { ++changes; });
        // Gives the new components their first frames before a test uses them.
        RunFrames(2);
    }

    Ref<GetCodeToggleButton> Button(int i) const { return group->toggleButtons[static_cast<std::size_t>(i)]; }
    /// Which buttons wear the chosen colour.
    std::string Colours() const {
        // One sign for each button in list order, so ".x." means that the middle one alone is
        // chosen.
        std::string shown;
        for (const auto& button : group->toggleButtons) shown += button->bgImage->color == kChosen ? 'x' : '.';
        return shown;
    }

    /// The value, the colours and how often the group has told of a change.
    std::tuple<int, std::string, int> State() const { return {group->GetCurrentValue(), Colours(), changes}; }

    Ref<GetCodeToggleGroup> group;
    int changes = 0;
};

TEST_F(ShareCodeWidgetsTest, APressChoosesOneAndASecondPressOnItChoosesNone) {
    // -1 stands for no choice, both at the start and after a deselection.
    EXPECT_EQ(group->GetCurrentValue(), -1);
    Button(1)->OnAccept(nullptr);
    EXPECT_EQ(State(), (std::tuple<int, std::string, int>{20, ".x.", 1}));
    Button(2)->OnAccept(nullptr);
    EXPECT_EQ(State(), (std::tuple<int, std::string, int>{30, "..x", 2}));
    // Pressing the chosen button again clears the choice, and that counts as a change too, the
    // third.
    Button(2)->OnAccept(nullptr);
    EXPECT_EQ(State(), (std::tuple<int, std::string, int>{-1, "...", 3}));
}

TEST_F(ShareCodeWidgetsTest, ChoosingByIndexTellsOnlyWhenAskedAndRefusesAnIndexOutsideTheList) {
    // The flag decides whether listeners are told. Value and colours change either way.
    group->SelectButtonByIndex(0, false);
    EXPECT_EQ(State(), (std::tuple<int, std::string, int>{10, "x..", 0}));
    // 3 is one past the last index. -2 is tested rather than -1, because -1 is accepted and means
    // no button, as used further down. Each refusal logs a line and leaves the choice at 10.
    for (const int outside : {3, -2}) group->SelectButtonByIndex(outside, true);
    EXPECT_EQ(std::pair(group->GetCurrentValue(), changes), (std::pair{10, 0}));
    EXPECT_EQ(Logged("out of range"), 2);
    group->SelectButtonByIndex(2, true);
    EXPECT_EQ(std::pair(group->GetCurrentValue(), changes), (std::pair{30, 1}));
    group->SelectButtonByIndex(-1, false);
    EXPECT_EQ(State(), (std::tuple<int, std::string, int>{-1, "...", 1}));
    // The count is 1 here. The silent choice leaves it there, and the deselection with the flag
    // set raises it to 2.
    group->SelectButtonByIndex(1, false);
    group->DeselectCurrentToggle(true);
    EXPECT_EQ(std::pair(group->GetCurrentValue(), changes), (std::pair{-1, 2}));
}

TEST_F(ShareCodeWidgetsTest, AGroupThatCannotBeUsedIsFaintAndOffersNothingToPress) {
    group->SetInteractable(false);
    EXPECT_EQ(group->GetComponent<CanvasGroup>()->alpha, 0.5f);
    // Fading alone would leave the buttons open to presses, so their colliders have to go off as
    // well, and come back on later.
    for (const auto& button : group->toggleButtons) EXPECT_FALSE(button->pickColliders[0]->IsEnabled());
    group->SetInteractable(true);
    EXPECT_EQ(group->GetComponent<CanvasGroup>()->alpha, 1);
    for (const auto& button : group->toggleButtons) EXPECT_TRUE(button->pickColliders[0]->IsEnabled());
}

TEST_F(ShareCodeWidgetsTest, ACopyButtonStaysOnlyWhereItIsMarkedAndCopiesEvenAnEmptyText) {
    const auto make = [](bool marked) {
        GameObject& object = GameObject::Create(marked ? "Marked" : "Unmarked");
        auto& copy = object.AddComponent<ClipboardCopyButton>();
        copy.adminOnly = marked;
        copy.textToCopy = object.AddComponent<Text>();
        // A Ref reads as false once its component is destroyed, which is how the test sees that
        // the unmarked button has removed itself.
        return Ref<ClipboardCopyButton>(copy);
    };
    const auto unmarked = make(false), marked = make(true);
    // The removal takes place while frames run, so the Refs are checked afterwards.
    RunFrames(2);
    EXPECT_FALSE(unmarked);
    ASSERT_TRUE(marked);

    marked->textToCopy->text = "KMN3479";
    marked->OnAccept(nullptr);
    EXPECT_EQ(Desktop::ClipboardText(), "KMN3479");
    // An empty text has to replace the clipboard's content. If the press were ignored, KMN3479
    // would still be there.
    marked->textToCopy->text.clear();
    marked->OnAccept(nullptr);
    EXPECT_EQ(Desktop::ClipboardText(), "");
    RunFrames(2);
    int notices = 0;
    // Adds 1 for each text in the scene that reads Copied. The button's own text is empty by now
    // and does not count.
    for (const auto& text : GameObject::FindAllOfType<Text>()) notices += text->text == "Copied";
    EXPECT_GE(notices, 1);
}

}  // namespace
}  // namespace tarnwick
