/*
 * Runs the book around one number, currentPage, which counts the pages from 0 and is negative for
 * a raised screen. Awake collects and numbers the pages, and the later calls rely on those
 * numbers. A jump by page type ends either in TurnScreenOn or in a jump by number. The latter and
 * turns by hand both go through TurnTo, which clamps the target, tells each page whether it is
 * turned, open or ahead, and sends an event. Show and Hide raise and lower the whole, and remember
 * the page in between.
 */
#include "game/cursors/inventory_book.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/core/hub_in_play.h"
#include "game/cursors/book_announcement.h"
#include "game/cursors/book_tablet.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/level_bg_page.h"
#include "game/cursors/order_button.h"
#include "game/cursors/page_button_panel.h"
#include "game/cursors/pick_cursor.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/input/controller_monitor.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/net/lobby_manager.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

void ShowBackOverlay(bool show) {
    if (TouchPanel::Instance()) TouchPanel::Instance()->ClickToBackImageShow(show);
}

// The ray cast is switched along with the alpha, since a layer at alpha 0 is unseen but could
// still take touches.
void ShowWindowLayer(bool show) {
    if (!GameEntry::ui) return;
    GameEntry::ui->SetAlpha(show ? 1 : 0);
    GameEntry::ui->SetRayCastEnable(show);
}

void TakeTapsAsAccept(bool take) {
    if (const auto phone = GameState::Instance().touchController) phone->isMouseAccept = take;
}

// False wherever there is no lobby or no hub in play, so Update does not close a level's book
// through it.
bool IsLevelAboutToLoad() {
    const auto session = LobbyManager::Instance();
    const Ref<HubInPlay> hub = HubInPlay::Current();
    return session && hub && hub->CountdownAlmostOver() && session->HasPlayersLockedForLoad();
}

}  // namespace

// Setting up

void InventoryBook::Awake() {
    // The order matters: numbering needs the collected pages and the final optionPageNumber, and
    // UpdatePages compares the numbers that NumberPages gave out.
    CollectPages();
    NumberPages();
    if (rings) rings->SetPosition(pageHolder->Position());
    UpdatePages(0);
    ShowWindowLayer(true);
    GameEventManager::ChangeListener<PlayerInventoryEvent, PlayerInGameRuleEvent, PauseEvent, SoftPauseEvent,
                                     ControllerConnectionEvent>(*this, true);
    ShowAnnouncement(false);
}

void InventoryBook::Start() {
    // Comes before the checks, because it looks up the camera whose absence is logged below.
    FitToScreen();
    if (!SceneObject().Parent()) {
        Log::Warning("Rule book is missing its parent.");
    } else if (!uiCamera) {
        Log::Error("Still missing camera in parent for rule book. ");
    }
}

void InventoryBook::OnDestroy() {
    ShowBackOverlay(false);
    // Show may have hidden the window layer, which outlives the book, so a book destroyed while
    // open has to bring it back.
    if (visible) ShowWindowLayer(true);
}

void InventoryBook::CollectPages() {
    // Pages are replaced in a pass of their own, so that the second pass reads the children afresh
    // and collects the replacements.
    for (const auto& child : pageHolder->Children()) {
        const auto page = child->GetComponent<InventoryPage>();
        if (page && child->ActiveSelf() && page->useThisPrefabInstead) page->ReplaceSelfWithPrefab();
    }
    for (const auto& child : pageHolder->Children()) {
        const auto page = child->GetComponent<InventoryPage>();
        if (!page) continue;
        if (page->BelongsInBook()) {
            inventoryPages.push_back(page);
        } else {
            child->SetActive(false);
        }
    }
    // Counts the pages that belong among the items, which gives the index of the first option page
    // only if they all come before the option pages.
    if (dynamicOptionPageNumber) {
        optionPageNumber = 0;
        for (const auto& page : inventoryPages)
            optionPageNumber += IsItemPage(page->pageType) || page->amongItems ? 1 : 0;
    }
}

void InventoryBook::NumberPages() {
    const int count = Count(inventoryPages);
    const auto allPages = pageHolder->GetComponentsInChildren<InventoryPage>(Search::IncludeInactive);
    const bool hasTitle = std::any_of(allPages.begin(), allPages.end(),
                                      [](const auto& page) { return page->pageType == PageTypes::TitlePage; });
    for (int index = 0; index < count; ++index) {
        // The item pages and the option pages are counted apart.
        // A title page is never counted.
        const bool isOption = index >= optionPageNumber;
        // With 6 pages, optionPageNumber 4, startNumberingAt 1 and no title page, index 3 becomes
        // 4 of 4 and index 4 becomes 1 of 2. The minimum covers an optionPageNumber set beyond the
        // last page.
        const int total = isOption ? count - optionPageNumber : std::min(optionPageNumber, count) - (hasTitle ? 1 : 0);

        InventoryPage& page = *inventoryPages[index];
        page.inventoryBook = this;
        page.SceneObject().SetPosition(pageHolder->Position());
        page.SetPageLayer(-10 * index);
        page.SetPageNumber(index, index - (isOption ? optionPageNumber : 0) + startNumberingAt, total);
    }
    int screenNumber = 0;
    for (const auto& screen : {screenPage, secondScreenPage, tabletPage}) {
        // Counts down for a missing screen too, so the tablet is -3 in every book, and no screen's
        // number can equal a page's index.
        --screenNumber;
        if (screen) screen->SetPageNumber(screenNumber, screenNumber, 0);
    }
}

void InventoryBook::FitToScreen() {
    if (!uiCamera) uiCamera = GetComponentInParent<Camera>(Search::IncludeInactive);
    // Returns before lastScreenSize is stored, so Update keeps calling until a camera is found.
    if (!uiCamera) return;
    lastScreenSize = Screen::Size();
    const float leftEdge = uiCamera->ScreenToWorldPoint({0, lastScreenSize.y / 2, 250}).x;
    SceneObject().SetPosition(Vec2(leftEdge + horizontalPosition, SceneObject().Position().y));
    // The book keeps to the left edge. The screens that it raises are shrunk to fit a narrow view (their
    // AutoCenterComputerScreen keeps them in its middle); a screen's paper is its frame.
    const float viewWidth = 2 *
                            uiCamera->HalfHeightAt(SceneObject().Position().z - uiCamera->SceneObject().Position().z) *
                            Screen::Aspect() / std::abs(SceneObject().LocalScale().x);
    for (const auto& screen : {screenPage, secondScreenPage, tabletPage}) {
        if (!screen) continue;
        GameObject& object = screen->SceneObject();
        const Ref<SpriteRenderer> frame = screen->pagePaper;
        if (frame && frame->drawMode == SpriteRenderer::DrawMode::Sliced && frame->size.x > 0) {
            // A paper 16 wide in a view 12 wide is scaled to 0.75. In a wider view the scale stays
            // at 1, so screens shrink but do not grow.
            object.SetLocalScale(std::min(1.0f, viewWidth / frame->size.x));
        }
    }
}

// Widens an area laid out for 16:9 by half the difference in view width. At height 9 and an aspect
// of 2:1 the view is 18 wide instead of 16, which gives 1. A narrower screen gives a negative
// amount.
Rect InventoryBook::GetBoundsForCurrentAspect(const Rect& bounds) const {
    if (!uiCamera) return bounds;
    const float height = 2 * uiCamera->HalfHeightAt(SceneObject().Position().z - uiCamera->SceneObject().Position().z);
    return bounds.Expanded({height * (Screen::Aspect() - 16.0f / 9) / 2, 0});
}

void InventoryBook::Update() {
    if (Screen::Size() != lastScreenSize) FitToScreen();
    // A closed book must not take the steering thumb for a swipe.
    if (!visible) return;
    if (const int pages = swipe.PagesTurned()) NextPage(pages);
    if (IsLevelAboutToLoad()) ForceClose();
}

// Opening and closing

void InventoryBook::Show(bool openSound) {
    if (OrderButton::Instance()) OrderButton::Instance()->OnBookShown();
    bookAnimator->SetBool("On", true);
    // Returns to the remembered page only when the book was closed. A second player opening it
    // leaves the page as it is.
    if (!std::exchange(visible, true)) GotoPage(lastCurrentPage);
    if (openSound) Audio::PostEvent("UI_InGame_Open_Inventory", SceneObject());
    GameEventManager::SendEvent(NoteBookDisplayEvent(true));
    FitToScreen();
    ShowAnnouncement(true);
    if (!SceneManagerWrapper::IsInMainMenu()) {
        ShowBackOverlay(true);
        ShowWindowLayer(false);
    }
    if (Scenes::ActiveName() == GameState::kHubScene) {
        if (const auto tablet = GetComponentInChildren<BookTablet>()) tablet->OpenTreehouseHome();
    }
}

void InventoryBook::Hide() {
    if (OrderButton::Instance()) OrderButton::Instance()->SetClickable(true);
    if (frozenOnPage) return;
    bookAnimator->SetBool("On", false);
    const bool wasVisible = std::exchange(visible, false);
    // Has to be saved before the screens are lowered or the book goes to page 0, since both change
    // currentPage. A repeated Hide must not overwrite it, hence wasVisible.
    if (wasVisible) lastCurrentPage = currentPage;
    if (screenMode) {
        // Asked for before TurnOffScreens, which clears the state that ShownTablet tests.
        if (const auto tablet = ShownTablet()) tablet->OnHideTablet();
        TurnOffScreens(false);
    } else {
        if (wasVisible) Audio::PostEvent("UI_InGame_Close_Inventory", SceneObject());
        GotoPage(0);
    }
    cursorCounter = 0;
    GameEventManager::SendEvent(NoteBookDisplayEvent(false));
    if (ControllerMonitor::Instance().IsMainControllerSet()) StatTracker::Instance().SaveGameForAllUsers();
    ShowAnnouncement(false);
    ShowBackOverlay(false);
    ShowWindowLayer(true);
}

void InventoryBook::ShowAnnouncement(bool show) {
    if (!announcement) return;
    // The news card keeps running while out, to fetch its picture and slide.
    if (const auto card = announcement->GetComponentInChildren<BookAnnouncement>())
        return show ? card->Show() : card->Hide();
    announcement->SetActive(show);
}

void InventoryBook::FreezeUntilNextFrame() {
    frozenWhileOpening = true;
    StartRoutine(Unfreeze());
}

Routine InventoryBook::Unfreeze() {
    // Waits for the next step and then for the end of that frame, so the book stays frozen for the
    // whole of it.
    co_await NextStep();
    co_await EndOfFrame();
    frozenWhileOpening = false;
}

// Turning

void InventoryBook::NextPage(int pageDifference, bool allowClearBackPage, bool pageTurnSound) {
    if (frozenOnPage) return;
    Controller::UnlockInputField();
    const int target = currentPage + pageDifference;
    const bool isOptionPage = target >= optionPageNumber;
    // Turning by hand cannot cross between item and option pages. With optionPageNumber 4, page 3
    // does not turn on to 4 in play, and page 4 does not turn back to 3 while pausing.
    if (screenMode || isOptionPage != pauseMode) return;
    TurnTo(target, pageTurnSound);
    if (allowClearBackPage && clearBackPage) backEnabled = clearBackPage = false;
}

void InventoryBook::PreviousPage(bool allowClearBackPage, bool pageTurnSound) {
    NextPage(-1, allowClearBackPage, pageTurnSound);
}

void InventoryBook::TurnTo(int page, bool sound) {
    // A target of -3 opens page 0. In an empty book the upper limit is -1, and taking the maximum
    // last still yields 0.
    currentPage = std::max(0, std::min(page, Count(inventoryPages) - 1));
    // A clamped target makes no sound: with 6 pages, a turn from 5 to 6 stays on 5 silently.
    if (sound && currentPage == page) Audio::PostEvent("UI_InGame_Inventory_Page_Turn", SceneObject());
    UpdatePages(currentPage);
    RefreshPageButtons();
}

void InventoryBook::SetPageStates(int openPage) {
    using enum InventoryPage::State;
    for (const auto& page : inventoryPages) {
        page->SetPageState(page->pageNumber < openPage ? Turned : page->pageNumber == openPage ? Open : Ahead);
    }
}

// Unlike SetPageStates alone, which TurnOffScreens uses, this also tells the listeners which page
// is open.
void InventoryBook::UpdatePages(int openPage) {
    SetPageStates(openPage);
    GameEventManager::SendEvent(InventoryPageDisplayEvent(openPage));
}

void InventoryBook::RefreshPageButtons() {
    if (pageButtonPanel) pageButtonPanel->RefreshPageNumber(currentPage, optionPageNumber);
}

void InventoryBook::GotoPage(int targetPageNumber, bool enableBack, bool pageTurnSounds) {
    // A frozen book keeps its page, and where Back leads from it.
    if (frozenOnPage) return;
    if (LevelBGPage::Instance()) LevelBGPage::Instance()->OnClickFirst();
    // From a screen, the earlier back target is kept, since currentPage is then negative and no
    // page to return to. TurnOffScreens puts currentPage on a real page before it is compared with
    // the target below.
    if (screenMode) {
        TurnOffScreens(true);
    } else {
        backEnabled = enableBack;
        backPage = currentPage;
    }
    Controller::UnlockInputField();
    if (targetPageNumber != currentPage) TurnTo(targetPageNumber, pageTurnSounds);
    // Armed for the next turn by hand. This jump does not use it up, because it goes through
    // TurnTo and not NextPage.
    if (backEnabled) clearBackPage = true;
}

void InventoryBook::GotoPage(PageTypes targetPage, bool enableBack, bool pageTurnSounds) {
    if (LevelBGPage::Instance()) LevelBGPage::Instance()->OnClickFirst();
    // A book without the screen asked for treats it as a missing page.
    switch (targetPage) {
        case PageTypes::ComputerTerminal:
            if (screenPage) return TurnScreenOn(*screenPage);
            break;
        case PageTypes::SecondComputerTerminal:
            if (secondScreenPage) return TurnScreenOn(*secondScreenPage);
            break;
        case PageTypes::TabletInterface:
        case PageTypes::TabletInterfaceMods:
            if (!tabletPage) break;
            TurnScreenOn(*tabletPage);
            // ShownTablet finds the tablet only once TurnScreenOn has made it the current screen,
            // so this order must stay.
            if (const auto tablet = ShownTablet()) {
                tablet->OnShowTablet();
                if (targetPage == PageTypes::TabletInterfaceMods) tablet->GotoModifiers();
            }
            return;
        default: break;
    }
    for (const auto& page : inventoryPages) {
        if (page->pageType == targetPage) return GotoPage(page->pageNumber, enableBack, pageTurnSounds);
    }
    // A kind that the book lacks opens page 0, without a sound even if one was asked for.
    GotoPage(0, enableBack, false);
    Log::Info("Page {} not found", static_cast<int>(targetPage));
}

// Screens

void InventoryBook::LowerScreens() {
    for (const auto& screen : {screenPage, secondScreenPage, tabletPage}) {
        if (screen) screen->animator->SetBool("Up", false);
    }
}

void InventoryBook::TurnScreenOn(InventoryPage& thisScreen) {
    const bool isTablet = tabletPage == &thisScreen;
    // Lowers whichever screen is up first, so that going from one screen to another leaves just
    // the new one raised.
    LowerScreens();
    bookAnimator->SetBool("On", false);
    thisScreen.animator->SetBool("Up", true);
    // Chosen by the scene object's name, so renaming that object would leave the back overlay
    // showing.
    if (thisScreen.SceneObject().Name() == "ComputerScreen") ShowBackOverlay(false);
    currentScreenpage = thisScreen;
    screenMode = true;
    currentPage = thisScreen.pageNumber;
    RefreshPageButtons();
    ShowAnnouncement(isTablet);
    // A computer screen has its own cursor area. On the tablet the cursors keep the area they had.
    if (!isTablet) {
        for (const auto& cursor : cursors) SetCursorBounds(*cursor, true);
    }
    thisScreen.ShowContent();
    TakeTapsAsAccept(true);
}

void InventoryBook::TurnOffScreens(bool showBook) {
    Controller::fullScreenComputerIsActive = false;
    bookAnimator->SetBool("On", showBook);
    LowerScreens();
    currentScreenpage = nullptr;
    screenMode = false;
    // Replaces the screen's negative number with page 1, or 0 in a book of at most one page,
    // before the page states are set from it.
    currentPage = Count(inventoryPages) > 1 ? 1 : 0;
    SetPageStates(currentPage);
    RefreshPageButtons();
    ShowAnnouncement(true);
    // Cursors that no longer exist are dropped before the loop dereferences them.
    RemoveAbsent(cursors);
    for (const auto& cursor : cursors) SetCursorBounds(*cursor, false);
    // An open book is pressed by taps too.
    if (SceneManagerWrapper::IsInMainMenu() && !showBook) TakeTapsAsAccept(false);
}

Ref<BookTablet> InventoryBook::ShownTablet() const {
    if (!screenMode || !tabletPage || currentScreenpage != tabletPage) return nullptr;
    // Inactive objects are searched too, so the tablet is found even while its content is switched
    // off.
    return tabletPage->GetComponentInChildren<BookTablet>(Search::IncludeInactive);
}

// The rest

}  // namespace tarnwick
