/*
 * Checks how menus share out input: the selected control is asked first, then the navigation map,
 * and what neither uses is passed on. The fixture builds a main menu with a grid of four choices
 * and an options menu that leads back to it. Tests hand events straight to a menu and look at
 * whether the event was consumed, which choice is selected and which menu is visible. Switching
 * between menus waits for a frame, so those tests run one before they look.
 */
#include "game/input/ui_menu.h"
#include "engine/audio/audio.h"
#include "game/core/game_state.h"
#include "game/input/input_event.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

/// A control that says which one is selected, and keeps the Accept presses that reach it.
class Choice : public UIControl {
public:
    int accepted = 0;
    // Starts false and changes only through Show and Hide, so it tells whether the menu made the
    // call and not whether the menu is visible.
    bool shown = false;

    void Show() override { shown = true; }
    void Hide(bool) override { shown = false; }
    bool HandleInputEvent(const InputEvent& e) override {
        // Answering false leaves the event to the menu, which can then use a direction key to move
        // the selection.
        if (!e.IsPress(InputKey::Accept)) return false;
        ++accepted;
        return true;
    }
};

// players is a bit mask: 0b01 is the first player and 0b10 the second.
InputEvent Press(InputKey key, int players = 1) { return InputEvent(players, key, true, true); }

/// Two menus: a main one of four choices in a square, A B over C D, and the options that Back leaves for it.
class UIMenuTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
        // Wired while asleep, as a builder wires a scene.
        GameObject& root = GameObject::Create("Menus");
        // Keeps the menus from waking before previousMenu, navMap, startNode and the links between
        // the nodes are set. They wake together when the root is switched on again.
        root.SetActive(false);
        main = MakeMenu("Main", true, &root);
        options = MakeMenu("Options", false, &root);
        options->previousMenu = main;
        GameObject& map = main->SceneObject().AddChild("Map");
        main->navMap = map.AddComponent<UINavigationMap>();
        std::vector<Ref<UINavigationNode>> nodes;
        for (const char* name : {"A", "B", "C", "D"}) {
            GameObject& object = main->SceneObject().AddChild(name);
            choices.emplace_back(object.AddComponent<Choice>());
            auto& node = object.AddComponent<UINavigationNode>();
            node.control = choices.back();
            nodes.emplace_back(node);
        }
        // Each link goes one way, so every neighbour is entered from both sides. A side left out
        // is an edge of the grid: A has nothing to its left or above it.
        nodes[0]->right = nodes[1], nodes[0]->down = nodes[2];
        nodes[1]->left = nodes[0], nodes[1]->down = nodes[3];
        nodes[2]->up = nodes[0], nodes[2]->right = nodes[3];
        nodes[3]->up = nodes[1], nodes[3]->left = nodes[2];
        main->navMap->startNode = nodes[0];
        root.SetActive(true);
        RunFrames(2);
    }
    void TearDown() override {
        // The game state outlives the scene, and the pause test ends with the game still paused.
        GameState::Instance().paused = false;
        GameTest::TearDown();
    }

    template <class Menu = UIMenu>
    Ref<Menu> MakeMenu(const std::string& name, bool startVisible, GameObject* parent = nullptr) {
        auto& menu = (parent ? parent->AddChild(name) : GameObject::Create(name)).template AddComponent<Menu>();
        // Set after the component is added, which is early enough because the menu acts on it at
        // its start, in a later frame.
        menu.startVisible = startVisible;
        return menu;
    }
    /// Which choices are selected: "x" for each that is, "." for each that is not.
    std::string Selection() const {
        std::string marks;
        for (const auto& choice : choices) marks += choice->selected ? 'x' : '.';
        return marks;
    }
    /// Whether the menu passed the event on to the receivers after it.
    static bool PassedOn(UIMenu& menu, InputEvent e) {
        menu.ReceiveEvent(e);
        return !e.Consumed();
    }

    Ref<UIMenu> main, options;
    std::vector<Ref<Choice>> choices;
};

TEST_F(UIMenuTest, TheDirectionKeysWalkTheGridAndAKeyWithNowhereToGoIsPassedOn) {
    EXPECT_EQ(Selection(), "x...") << "the map starts on its first node";
    // The walk goes A, B, D, C and back to A, with a step off the edge at B and at C. Jump stands
    // for a key that is no direction.
    const struct {
        InputKey key;
        bool moves;
        const char* after;
    } walk[] = {
        {InputKey::OrthoRight, true, ".x.."}, {InputKey::OrthoRight, false, ".x.."},
        {InputKey::OrthoDown, true, "...x"},  {InputKey::OrthoLeft, true, "..x."},
        {InputKey::OrthoDown, false, "..x."}, {InputKey::OrthoUp, true, "x..."},
        {InputKey::Jump, false, "x..."},
    };
    for (const auto& step : walk) {
        EXPECT_EQ(PassedOn(*main, Press(step.key)), !step.moves) << static_cast<int>(step.key);
        EXPECT_EQ(Selection(), step.after) << static_cast<int>(step.key);
    }
    // A release moves nothing, and the selected control answers first.
    EXPECT_TRUE(PassedOn(*main, InputEvent(1, InputKey::OrthoRight, false, true)));
    EXPECT_FALSE(PassedOn(*main, Press(InputKey::Accept)));
    // The Accept went to A alone and was consumed there, so the selection has not moved.
    EXPECT_EQ(choices[0]->accepted, 1);
    EXPECT_EQ(Selection(), "x...");
}

TEST_F(UIMenuTest, BackLeadsToTheMenuBeforeOnTheNextFrameAndAMenuWithoutOneStays) {
    EXPECT_TRUE(main->visible && !options->visible);
    EXPECT_FALSE(choices[0]->shown) << "only Show shows the elements";
    main->GoToMenu(options);
    EXPECT_TRUE(main->visible) << "a switch waits for the menu's own frame";
    RunFrames(1);
    EXPECT_TRUE(!main->visible && options->visible);
    // Going away hides the elements, so the shown flag seen after Back must come from a new Show.
    EXPECT_FALSE(choices[0]->shown);

    InputEvent leave = Press(InputKey::Back);
    options->ReceiveEvent(leave);
    RunFrames(1);
    EXPECT_TRUE(main->visible && !options->visible);
    // Coming back also selects a choice again; A is the map's first node.
    EXPECT_TRUE(choices[0]->shown && choices[0]->selected);

    InputEvent back = Press(InputKey::Back);
    main->ReceiveEvent(back);
    RunFrames(1);
    EXPECT_TRUE(main->visible) << "no menu before it";

    // A hidden menu, or one that listens to another player, hears nothing.
    EXPECT_TRUE(PassedOn(*options, Press(InputKey::OrthoRight)));
    main->associatedPlayer = 2;
    EXPECT_TRUE(PassedOn(*main, Press(InputKey::OrthoRight, 0b01)));
    // The same key from the player it listens to is consumed, as it moves the selection from A to
    // B.
    EXPECT_FALSE(PassedOn(*main, Press(InputKey::OrthoRight, 0b10)));
}

TEST_F(UIMenuTest, APauseMenuIgnoresThePressThatOpenedItAndBackUnpausesWhenItLeadsNowhere) {
    const Ref<UIPauseMenu> pause = MakeMenu<UIPauseMenu>("Pause", false);
    // Paused by hand first, so that the menu's own start has something to undo.
    GameState::Instance().paused = true;
    RunFrames(1);
    EXPECT_FALSE(GameState::Instance().paused) << "hiding itself at its start unpauses";

    pause->Pause();
    EXPECT_TRUE(GameState::Instance().paused && pause->visible);
    EXPECT_EQ(Audio::TimesPosted("UI_Pause_Game"), 1);
    InputEvent same = Press(InputKey::Back);
    pause->ReceiveEvent(same);
    EXPECT_TRUE(pause->visible) << "the press that opened it";
    // The next frame ends the wait: from here on a Back press counts as a new one.
    RunFrames(1);
    InputEvent next = Press(InputKey::Back);
    pause->ReceiveEvent(next);
    // Closing takes effect inside ReceiveEvent, with no frame run in between, unlike a switch to
    // another menu.
    EXPECT_FALSE(pause->visible || GameState::Instance().paused);
    EXPECT_EQ(Logged("BACK"), 1);

    // Going to another menu keeps the game paused.
    pause->Pause();
    RunFrames(1);
    pause->GoToMenu(options);
    RunFrames(1);
    EXPECT_TRUE(options->visible && !pause->visible && GameState::Instance().paused);
}

}  // namespace
}  // namespace tarnwick
