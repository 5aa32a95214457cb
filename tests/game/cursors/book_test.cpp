/*
 * Opens the game's books from their templates and checks how they number, turn, show and hide
 * their pages. Open builds a book under its own UI camera with two players. From there a test
 * either calls the book directly or sends game events and raw key or finger input, then plays
 * frames until the motion has settled. Many expectations are worked out from the book's own page
 * list and optionPageNumber, the index of the first page after the items' run, so they hold for
 * any number of item sheets.
 */
#include "content/cameras/ui_camera.h"
#include "cursor_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/page_button_panel.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/net/message_component.h"
#include "game/net/messaging_system.h"
#include "game/net/user_message_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/pickable_keyboard_binding.h"
#include "support/engine_sdl_events.h"

namespace tarnwick {
namespace {

using testing::ElementsAreArray;

class Books : public CursorTest {
public:
    // Creative mode matters to the page counts below, because a building mode adds the play sheet
    // to the items' run.
    Books() { Begin(GameMode::CREATIVE, 2); }

    InventoryBook& Open(const char* name) {
        auto& book = Instantiate<InventoryBook>(Templates::Get(name), AddUiCamera().SceneObject());
        // Both players are known to the book from here on, but a cursor opens for one only when
        // that player enters.
        for (int player = 1; player <= 2; ++player) book.AddPlayer(player, player, nullptr, Animals::NONE);
        Play(2);
        return book;
    }

    static std::vector<std::string> Numbers(const InventoryBook& book) {
        std::vector<std::string> numbers;
        for (const auto& page : book.inventoryPages) numbers.push_back(page->pageNumberText->text);
        return numbers;
    }

    static int ItemPages(const InventoryBook& book) {
        return static_cast<int>(std::count_if(book.inventoryPages.begin(), book.inventoryPages.end(),
                                              [](const auto& page) { return IsItemPage(page->pageType); }));
    }

    // Player events drive the book as they do in play. The 30 frames let the book finish rising or
    // falling before a test looks at it.
    void Enter(int player, bool entered = true) {
        GameEventManager::SendEvent(PlayerInventoryEvent(entered, player));
        Play(30);
    }
};

// The total is text of its own and is not derived from the count: Counted(0, 3, "2") gives "0 /
// 2", "1 / 2" and "2 / 2".
std::vector<std::string> Counted(int from, int count, const std::string& total) {
    std::vector<std::string> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(std::to_string(from + i) + " / " + total);
    return numbers;
}

TEST_F(Books, AKeySheetBindsTheNextKeyAndEscapeWritesNothing) {
    InventoryBook& book = Open("MainMenuBook");
    PickableKeyboardBinding* jump = nullptr;
    // Inactive objects are searched too, since the sheet that holds the keys need not be the one
    // on show.
    for (const auto& key : book.pageHolder->GetComponentsInChildren<PickableKeyboardBinding>(Search::IncludeInactive)) {
        if (key->keyEvent == InputKey::Jump) jump = &*key;
    }
    ASSERT_TRUE(jump);
    auto& rows = StatTracker::Instance().GetSaveFileDataForMainUser().defaultKeys;
    // Reads the saved binding and not the button's own. A row holds the input key first and its
    // key code second, and a missing row gives None.
    const auto savedJump = [&] {
        for (const auto& row : rows) {
            if (row[0] == static_cast<int>(InputKey::Jump)) return static_cast<KeyCode>(row[1]);
        }
        return KeyCode::None;
    };
    // Holds the key for two frames so that the press is seen as such, then leaves six for the
    // binding to be stored.
    const auto press = [&](const char* key) {
        sdl_events::Key(key, true);
        Play(2);
        sdl_events::Key(key, false);
        Play(6);
    };

    jump->OnAccept(nullptr);
    Play(2);
    press("G");
    EXPECT_EQ(jump->keyboardButton, KeyCode::G);
    EXPECT_EQ(savedJump(), KeyCode::G);

    // A binding kept in the save that the keyboard does not show, as another device's would be, outlives a cancel.
    for (auto& row : rows) {
        // Now the save says H while the button still shows G. If a cancel wrote the shown key
        // back, the save would end up with G.
        if (row[0] == static_cast<int>(InputKey::Jump)) row[1] = static_cast<int>(KeyCode::H);
    }
    jump->OnAccept(nullptr);
    Play(2);
    press("Escape");
    EXPECT_FALSE(jump->Rebinding());
    EXPECT_EQ(jump->keyboardButton, KeyCode::G);
    EXPECT_EQ(savedJump(), KeyCode::H);
}

TEST_F(Books, AKeyThatStopsWaitingLetsGoOfTheBookAndTheOtherButtons) {
    InventoryBook& book = Open("MainMenuBook");
    const auto keys = book.pageHolder->GetComponentsInChildren<PickableKeyboardBinding>(Search::IncludeInactive);
    ASSERT_GE(keys.size(), 2u);
    // Cut short by its sheet closing, then by its object going.
    for (int which = 0; which < 2; ++which) {
        PickableKeyboardBinding& key = *keys[which];
        key.OnAccept(nullptr);
        EXPECT_TRUE(key.Rebinding());
        // A waiting key holds two things outside itself: the book's freeze and the static mask
        // over all buttons. If either were left behind, the book could no longer be used.
        EXPECT_TRUE(book.frozenOnPage);
        EXPECT_TRUE(PickableButton::maskAll);
        // The first way disables only the component, the second switches off its whole object, and
        // both have to end the wait.
        if (which == 0) {
            key.Disable();
        } else {
            key.SceneObject().SetActive(false);
        }
        Play(3);
        EXPECT_FALSE(book.frozenOnPage) << which;
        EXPECT_FALSE(PickableButton::maskAll) << which;
        EXPECT_FALSE(key.Rebinding()) << which;
    }
}

TEST_F(Books, EachBookNumbersItsRunsOfPagesAndListsEveryItemOnce) {
    const InventoryBook& level = Open("InventoryBook");
    const int items = ItemPages(level);
    ASSERT_GE(items, 2);
    // While players build, the sheet that plays the level in another mode follows the items, and is turned to as one.
    const int building = items + 1;
    // With 5 item sheets, building is 6: the run reads "1 / 6" to "6 / 6", and the one page after
    // it starts again at "1 / 1".
    std::vector<std::string> expected = Counted(1, building, std::to_string(building));
    expected.push_back("1 / 1");
    EXPECT_THAT(Numbers(level), ElementsAreArray(expected));
    // Page indices start at 0, so the length of the first run is also the index of the page that
    // follows it.
    EXPECT_EQ(level.optionPageNumber, building);
    RoomRules::Instance().gameMode = GameMode::PARTY;
    // In party mode the play sheet is not part of the items' run, so the options begin one page
    // earlier.
    EXPECT_EQ(Open("InventoryBook").optionPageNumber, items);
    // The mode is shared by the whole session and is read when a book opens, so it goes back
    // before the next ones do.
    RoomRules::Instance().gameMode = GameMode::CREATIVE;

    // The sheets of options, keys and statistics, which plates open, are a run of their own after the tabbed ones.
    constexpr int kSettingsSheets = 6;
    const InventoryBook& hub = Open("RuleBook");
    const int tabbed = static_cast<int>(hub.inventoryPages.size()) - kSettingsSheets;
    std::vector<std::string> hubNumbers = Counted(1, tabbed, std::to_string(tabbed));
    for (const auto& number : Counted(1, kSettingsSheets, std::to_string(kSettingsSheets)))
        hubNumbers.push_back(number);
    EXPECT_THAT(Numbers(hub), ElementsAreArray(hubNumbers));
    // Only the tabbed pages have a button in the panel; the settings sheets get none.
    EXPECT_EQ(hub.pageButtonPanel->pageButtons.size(), static_cast<std::size_t>(tabbed));
    EXPECT_EQ(hub.optionPageNumber, tabbed);

    // Without its title, the main menu's book has two pages before those, and its run opens with the online sheet.
    std::vector<std::string> menuNumbers = Counted(0, 3, "2");
    constexpr int kMenuSheets = kSettingsSheets + 1;
    for (const auto& number : Counted(0, kMenuSheets, std::to_string(kMenuSheets))) menuNumbers.push_back(number);
    EXPECT_THAT(Numbers(Open("MainMenuBook")), ElementsAreArray(menuNumbers));

    std::vector<std::string> pictures;
    for (const auto& page : level.inventoryPages) {
        for (const auto& pickable : page->pickableOnPage) {
            // Pickables that are not items, such as the page arrows, give no block here and are
            // passed over.
            if (const auto item = pickable->ThisPickableBlock()) pictures.push_back(item->placeablePrefab->name);
        }
    }
    std::vector<std::string> offered;
    for (const auto& item : AllItems()) {
        // Set pieces and items with a filter override are not offered in this book. The comparison
        // below includes the order, so a missing, doubled or misplaced item fails it.
        if (!item->isSetPiece && item->filterOverride.empty()) offered.push_back(item->name);
    }
    EXPECT_THAT(pictures, ElementsAreArray(offered));
}

TEST_F(Books, ByHandItemsAndPauseOptionsStayApartButAJumpCrossesOver) {
    InventoryBook& book = Open("InventoryBook");
    // The last page of the items' run, from which turning by hand must not lead on into the
    // options.
    const int last = book.optionPageNumber - 1;
    book.GotoPage(last);
    book.NextPage();
    EXPECT_EQ(book.currentPage, last);
    Play(30);
    EXPECT_FALSE(book.inventoryPages[last - 1]->pagePaper->IsEnabled()) << "a turned sheet hides under the rings";
    EXPECT_TRUE(book.inventoryPages[last]->pagePaper->IsEnabled());

    // In pause mode the same border holds from the other side: turning back from the first options
    // page stays there.
    book.pauseMode = true;
    book.GotoPage(book.optionPageNumber);
    book.PreviousPage();
    EXPECT_EQ(book.currentPage, book.optionPageNumber);
    book.pauseMode = false;
    // A jump by page type ignores the border. For a type that this book lacks it logs the miss and
    // lands on page 0.
    book.GotoPage(PageTypes::ComputerTerminal);
    EXPECT_FALSE(book.screenMode) << "the level's book has no computer screen";
    EXPECT_EQ(book.currentPage, 0);
    EXPECT_EQ(Logged("not found"), 1);
    Play(30);
    // Only the open page shows its items; those of the next sheet would otherwise be seen through
    // it.
    EXPECT_TRUE(book.inventoryPages[0]->pickableOnPage.front()->ThisPickableBlock()->visible.Get());
    EXPECT_FALSE(book.inventoryPages[1]->pickableOnPage.front()->ThisPickableBlock()->visible.Get());
}

TEST_F(Books, TheBookStaysUpUntilItsLastReaderLeaves) {
    InventoryBook& book = Open("InventoryBook");
    // Starts hidden, so that it is the first player's entering that raises the book.
    book.Hide();
    Enter(1);
    Enter(2);
    EXPECT_TRUE(book.visible);
    EXPECT_TRUE(book.GetCursor(2)->Enabled());
    Enter(1, false);
    EXPECT_TRUE(book.visible);
    Enter(2, false);
    EXPECT_FALSE(book.visible);
}

TEST_F(Books, APauseRaisesTheTabletAndTheEndOfItReturnsToTheItems) {
    InventoryBook& book = Open("InventoryBook");
    book.Hide();
    Enter(1);
    book.NextPage();
    GameEventManager::SendEvent(PauseEvent(true, 2));
    // Player 2 pauses without having entered the book, and the tablet still comes up for the
    // reader who is there.
    Play(30);
    EXPECT_TRUE(book.screenMode);
    EXPECT_EQ(book.currentScreenpage, book.tabletPage);
    // No sheet is open while the tablet is up, so the index is negative. The page turned to
    // before, 1, comes back with the end of the pause.
    EXPECT_EQ(book.currentPage, -3);

    GameEventManager::SendEvent(PauseEvent(false, 2));
    Play(30);
    EXPECT_FALSE(book.screenMode);
    EXPECT_TRUE(book.visible);
    EXPECT_EQ(book.currentPage, 1);
}

TEST_F(Books, ACornerNoticeGoesWithTheScreenThatRisesOrFallsWhileItShows) {
    InventoryBook& book = Open("InventoryBook");
    Instantiate(Templates::Get("UserMessageManager"));
    Play(2);
    book.Hide();
    Enter(1);
    UserMessageManager::Instance()->UserMessage("Saved", 6, UserMessageManager::UserMsgPriority::Lo, false);
    Play(2);
    const auto overlays = GameObject::FindAllOfType<MessagingSystem>();
    ASSERT_EQ(overlays.size(), 1u);
    const MessagingSystem& overlay = *overlays[0];
    // Measured anew at each call, because the corner is moved while the notice is showing.
    const auto standsAt = [&] { return UiRect::Of(overlay.rightCorner->SceneObject()).AnchoredPosition(); };
    EXPECT_EQ(standsAt(), overlay.cornerPlace.position);

    GameEventManager::SendEvent(PauseEvent(true, 2));
    // Two frames are far fewer than the tablet needs to settle, so the notice has to move as the
    // screen starts and not when it arrives.
    Play(2);
    EXPECT_EQ(standsAt(), overlay.cornerPlaceOverScreens.position) << "the tablet's frame fills the corner";
    GameEventManager::SendEvent(PauseEvent(false, 2));
    Play(2);
    EXPECT_EQ(standsAt(), overlay.cornerPlace.position) << "back in the corner as the tablet goes";
}

TEST_F(Books, OnAnyShapeOfScreenTheBookKeepsLeftItsScreensTheMiddleAndItsCursorsTheirRoom) {
    InventoryBook& book = Open("InventoryBook");
    const Camera& view = *book.uiCamera;
    const float width = book.boundingBox.Width();
    for (const auto& [pixels, aspect] :
         {std::pair{Vec2(1280, 720), 16.0f / 9}, {Vec2(960, 720), 4.0f / 3}, {Vec2(1680, 720), 21.0f / 9}}) {
        Screen::SetResolution(static_cast<int>(pixels.x), static_cast<int>(pixels.y), false);
        Play(2);
        // The left edge of the view at half height, in world units. The book keeps a fixed
        // distance from it, while the screens below stay centred on the camera.
        const float left = view.ScreenToWorldPoint({0, pixels.y / 2, 250}).x;
        EXPECT_NEAR(book.SceneObject().Position().x - left, book.horizontalPosition, 1e-3f) << pixels.x;
        for (const auto& screen : {book.screenPage, book.secondScreenPage, book.tabletPage}) {
            // A book may lack some of its screens; this one has no computer screen.
            if (screen)
                EXPECT_NEAR(screen->SceneObject().Position().x, view.SceneObject().Position().x, 1e-3f) << pixels.x;
        }
        const Rect frame = book.tabletPage->pagePaper->WorldBounds();
        EXPECT_LE(frame.Width(), 15 * aspect + 1e-3f) << pixels.x;
        // 15 * aspect is 20 at 4:3, about 26.7 at 16:9 and 35 at 21:9. So on the narrowest screen
        // the frame has to fill the width of 20, and on the wider ones it must be at least 22.
        EXPECT_GE(frame.Width(), std::min(15 * aspect, 22.0f)) << pixels.x;

        book.TurnOffScreens(true);
        const Rect room = book.GetCursor(1)->boundary;
        // The cursor's room is the book's width at 16:9 and changes with the view: about 6.7 less
        // at 4:3 and 8.3 more at 21:9.
        EXPECT_NEAR(room.Width(), width + 15 * (aspect - 16.0f / 9), 1e-3f) << pixels.x;
    }
}

TEST_F(Books, BackInTheMainMenusBookLeadsHomeAndFromThereOut) {
    InventoryBook& book = Open("MainMenuBook");
    GameEventManager::SendEvent(PlayerInGameRuleEvent(true, 1, false));
    Play(30);
    const Ref<PickCursor> cursor = book.GetCursor(1);
    // Starts away from the home page, so the first Back only turns to page 1. The second one, from
    // there, closes the book and removes the cursor.
    book.GotoPage(2);
    cursor->OnBack();
    EXPECT_EQ(book.currentPage, 1);
    cursor->OnBack();
    Play(30);
    EXPECT_FALSE(book.visible);
    EXPECT_FALSE(book.HasCursor(1));
}

TEST_F(Books, ATabTurnsTheHostsRuleBookToItsPage) {
    InventoryBook& book = Open("RuleBook");
    book.showingOnHost = true;
    Enter(1);
    // The tab's place in the panel, the page it opens and the number it carries are all 2, since
    // tabs follow the order of the pages.
    PickableInventoryButton& tab = *book.pageButtonPanel->pageButtons.at(2);
    EXPECT_TRUE(tab.sprite->IsEnabled() && tab.pickColliders.front()->IsEnabled());
    tab.OnAccept(book.GetCursor(1));
    EXPECT_EQ(book.currentPage, 2);
    EXPECT_EQ(tab.pageNumber, 2);
}

TEST_F(Books, OneFingerSwipesThePagesAndTwoDoNot) {
    InventoryBook& book = Open("InventoryBook");
    book.Hide();
    Enter(1);
    book.NextPage();
    // Moves the fingers from one x to the other in eight steps, one frame each, and lifts them at
    // the end. For 200 to 370 a step is 21.25. Each finger keeps a height of its own, 40 apart.
    const auto swipe = [&](std::initializer_list<int> fingers, float from, float to) {
        for (const int finger : fingers)
            sdl_events::Finger(finger, {from, 300.0f + 40 * finger}, sdl_events::FingerAction::Down);
        Play(2);
        for (float x = from; std::abs(x - to) > 1; x += (to - from) / 8) {
            for (const int finger : fingers)
                sdl_events::Finger(finger, {x, 300.0f + 40 * finger}, sdl_events::FingerAction::Move);
            Play(1);
        }
        for (const int finger : fingers)
            sdl_events::Finger(finger, {to, 300.0f + 40 * finger}, sdl_events::FingerAction::Up);
        Play(30);
    };
    // Page 1 has neighbours on both sides, so a turn in either direction would show.
    swipe({1, 2}, 200, 400);
    EXPECT_EQ(book.currentPage, 1);
    // Dragging to the right turns back and dragging to the left turns on.
    swipe({1}, 200, 370);
    EXPECT_EQ(book.currentPage, 0);

    // What a long swipe leaves beyond its page must not swallow a short one back.
    swipe({1}, 450, 200);
    EXPECT_EQ(book.currentPage, 1);
    swipe({1}, 200, 370);
    EXPECT_EQ(book.currentPage, 0);
}

}  // namespace
}  // namespace tarnwick
