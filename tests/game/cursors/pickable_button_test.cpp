/*
 * Checks when a book button may be pressed, how it answers to cursors, and when the page arrows
 * show. Whether a button is allowed depends on static state shared by all buttons: an allow list,
 * a mask over everything and a switch for each masking layer. The first two tests make bare
 * buttons with a trigger box and set hovering by hand, while the last one opens a real book and
 * turns it.
 */
#include "content/cameras/ui_camera.h"
#include "cursor_fixture.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button_kinds.h"

namespace tarnwick {
namespace {

class Buttons : public CursorTest {
public:
    Buttons() { Begin(GameMode::CREATIVE, 2); }

    // The masks are static and outlive the scene, so without this a mask set in one test would
    // block the buttons of the next.
    ~Buttons() override {
        PickableButton::ResetMasks();
        PickableButton::ResetMaskingLayerStates();
    }

    static GenericButton& AddButton(int maskingLayer = 0) {
        GameObject& object = GameObject::Create("Button");
        auto& button = object.AddComponent<GenericButton>();
        // Set before the first frame runs, since the layer decides which switch the button obeys.
        button.maskingLayer = maskingLayer;
        button.pickColliders.emplace_back(AddBoxTrigger(object, {1, 1}));
        return button;
    }

    PickCursor& AddPicker(int player) { return AddCursor<PickCursor>(player, kPickCursorTemplate); }
};

TEST_F(Buttons, AnEmptyAllowListAllowsAllAndMaskAllAllowsNone) {
    GenericButton& button = AddButton();
    GenericButton& other = AddButton();
    GenericButton& layered = AddButton(1);
    Play(2);

    // An empty list means no restriction. A list that names one button shuts out the others, and
    // maskAll overrules even a listed one.
    PickableButton::AllowOnlyButtons({});
    EXPECT_TRUE(button.IsButtonAllowed() && other.IsButtonAllowed());
    PickableButton::AllowOnlyButtons({other});
    EXPECT_FALSE(button.IsButtonAllowed());
    EXPECT_TRUE(other.IsButtonAllowed());
    PickableButton::maskAll = true;
    EXPECT_FALSE(other.IsButtonAllowed());
    PickableButton::ResetMasks();

    // Layer numbers run from 0 to kMaskingLayers - 1, so these are the nearest invalid values on
    // either side. Both are refused with a log line.
    for (const int invalid : {-1, PickableButton::kMaskingLayers}) PickableButton::SetMaskingLayerState(invalid, false);
    EXPECT_EQ(Logged("is not a valid layer ID"), 2);
    // Switching off layer 1 stops only the button on it; the one on layer 0 stays allowed.
    PickableButton::SetMaskingLayerState(1, false);
    EXPECT_FALSE(layered.IsButtonAllowed());
    EXPECT_TRUE(button.IsButtonAllowed());
}

TEST_F(Buttons, OnlyAClickableButtonGrowsUnderItsCursorsAndSoundsItsPress) {
    PickCursor& first = AddPicker(1);
    PickCursor& second = AddPicker(2);
    for (const bool clickable : {true, false}) {
        GenericButton& button = AddButton();
        button.cantClick = !clickable;
        int clicks = 0;
        button.onClick.Connect(button, [&clicks] { ++clicks; });
        Play(2);
        // The size at rest is measured on each button, because the check is for growth and not for
        // a certain scale.
        const float rest = button.SceneObject().LocalScale().x;
        button.hoveredCursors = {first, second};
        Play(40);
        EXPECT_EQ(button.SceneObject().LocalScale().x > rest, clickable);
        // One of the two cursors leaves. The button may shrink only when the last one has gone.
        button.hoveredCursors = {second};
        Play(2);
        EXPECT_EQ(button.SceneObject().LocalScale().x > rest, clickable) << "one cursor is still there";

        // The count of posted sounds keeps adding up over both rounds, so only the difference says
        // what this press did.
        const int sounds = Audio::TimesPosted("UI_Notebook_DefaultClickButton");
        button.OnAccept(first);
        EXPECT_EQ(Audio::TimesPosted("UI_Notebook_DefaultClickButton") - sounds, clickable ? 1 : 0);
        EXPECT_EQ(clicks, clickable ? 1 : 0);
    }
}

TEST_F(Buttons, TheArrowsOfAnItemSheetHideAtEitherEndOfTheItems) {
    auto& book = Instantiate<InventoryBook>(Templates::Get("InventoryBook"), AddUiCamera().SceneObject());
    Play(2);
    const auto arrow = [&](int sheet, const char* name) {
        return book.inventoryPages.at(sheet)->SceneObject().FindChild(name)->GetComponent<PickableInventoryButton>();
    };
    // In a building mode the play sheet follows the items, and turns back only.
    const int play = book.optionPageNumber - 1;
    const int last = play - 1;
    // The last item sheet still shows its next arrow, because the play sheet comes after it. Only
    // the very first page hides its way back.
    for (const auto& [sheet, name, shown] : {std::tuple{0, "Previous Page", false},
                                             {0, "Next Page", true},
                                             {last, "Previous Page", true},
                                             {last, "Next Page", true},
                                             {play, "Previous Page", true}}) {
        book.GotoPage(sheet);
        Play(30);
        const auto button = arrow(sheet, name);
        EXPECT_EQ(button->sprite->IsEnabled(), shown) << sheet << name;
        // A hidden arrow must lose its collider as well, or it could still be pressed unseen.
        EXPECT_EQ(button->pickColliders.front()->IsEnabled(), shown) << sheet << name;
    }
}

}  // namespace
}  // namespace tarnwick
