/*
 * Runs the tablet's life on a book: it is linked to the book, set up once, shown, moved between
 * screens and hidden. Changes of screen go through TransitionTo, which keeps currentScreen and the
 * two transition layers in step; GotoScreen adds the sound and closes the sidebar, and GoHome puts
 * the empty screen behind the open sidebar. OnPressBack undoes one step at a time, and hiding the
 * tablet repeats it until nothing is left to undo.
 */
#include "game/tablet/tablet.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pick_cursor.h"
#include "game/net/chat_display.h"
#include "game/net/lobby_manager.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/session_supervisor.h"
#include "game/tablet/tablet_in_game_mods_screen.h"
#include "game/tablet/tablet_initializer.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_quit_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_sidebar.h"
#include "game/tablet/tablet_treehouse_menu_home.h"

namespace tarnwick {

void TabletInitializer::Awake() {
    const auto book = GetComponent<InventoryBook>();
    book->tabletPage = Instantiate(tabletPagePrefab, SceneObject()).GetComponentInChildren<InventoryPage>();
    // The link goes both ways, so the page can find the book that its own prefab knows nothing
    // about.
    book->tabletPage->inventoryBook = book;
}

void Tablet::SetUp() {
    // The canvas doubles as the mark that the setup is done, so Start and OnShowTablet can both
    // call this in either order.
    if (canvas) return;
    canvas = GetComponentInChildren<Canvas>();
    book = GetComponentInParent<InventoryBook>();
    canvas->camera = GetComponentInParent<Camera>();
    if (modalOverlay) modalOverlay->SceneObject().SetActive(false);
    for (const auto& screen : tabletScreens) {
        screen->tablet = this;
        screen->SceneObject().SetActive(false);
    }
    if (rulesScreen) rulesScreen->Initialize();
    AdaptToPlace();
}

void Tablet::AdaptToPlace() {
    const auto session = LobbyManager::Instance();
    if (!session) return;
    if (!session->IsInOnlineGame()) {
        for (const auto& element : hiddenOfflineElements) element->SetActive(false);
    }
    // The new parent is also what GotoModifiers later reads to tell that the tablet is in a level.
    if (session->currentGameController && modifiersContainer && inGameModifiersContainer) {
        modifiersContainer->SetParent(inGameModifiersContainer, Keep::LocalPose);
    }
}

void Tablet::ResetStyles() {
    for (const auto& screen : tabletScreens) {
        // A screen that has its own scheme keeps it; the default only fills the gap, and must do
        // so before the styles are reset.
        if (!screen->colorScheme) screen->colorScheme = defaultScheme;
        screen->ResetStyles();
    }
    tabletSidebar->ResetStyles();
}

bool Tablet::CurrentlyShown() const { return book && book->ShownTablet() == this; }

void Tablet::OnShowTablet() {
    SetUp();
    // A tablet shown again soon after it was hidden may still be backing out, and that routine
    // would go on closing what the player now opens.
    backingOut.Stop();
    Audio::PostEvent("UI_Tablet_Open", SceneObject());
    // The flag is static, so the loading screen appears on the first show of any tablet and not
    // once for each.
    if (!std::exchange(introShown, true)) {
        TransitionTo(*loadingScreen);
    } else if (!currentScreen || currentScreen == quitScreen) {
        // A player who left the way out for the book comes back to the home, not to the question they walked away from.
        GoHome();
    }
    if (pickableBlockButtonsOverlay) pickableBlockButtonsOverlay->SetActive(true);
    if (rulesScreen) rulesScreen->DisableUIforClient();
    if (tabletTreehouseMenuHome && LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame()) {
        tabletTreehouseMenuHome->AllowModeChoice(SessionSupervisor::LocalPlayerIsHomeOwner());
    }
}

void Tablet::OnHideTablet() {
    Audio::PostEvent("UI_Tablet_Close", SceneObject());
    if (GameState::chatSystem) GameState::chatSystem->UnshiftPosition();
    ClearHoverEffects();
    backingOut.Stop();
    backingOut = StartRoutine(BackOut());
}

// Presses Back once a frame, without a cursor: an open overlay is cancelled, the screen takes its
// own steps back, then the tablet goes home. It ends when OnPressBack returns false, as it does at
// the open sidebar.
Routine Tablet::BackOut() {
    while (OnPressBack(nullptr)) co_await NextFrame();
}

void Tablet::TransitionTo(TabletScreen& screen) {
    // Without this the current screen would be sent out and brought in at the same time.
    if (currentScreen == &screen) return;
    const Ref<TabletScreen> previous = std::exchange(currentScreen, screen);
    if (previous) {
        previous->TransitionOut();
        previous->SceneObject().SetParent(transitionTopLayer, Keep::LocalPose);
    }
    screen.SceneObject().SetParent(transitionBottomLayer, Keep::LocalPose);
    UiRect::Of(screen.SceneObject()).SetAnchoredPosition({0, 0});
    screen.TransitionIn(previous);
}

void Tablet::GotoScreen(TabletScreen& screen) {
    if (currentScreen != &screen) Audio::PostEvent("UI_Tablet_To_Broadmenu", SceneObject());
    TransitionTo(screen);
    tabletSidebar->Close();
}

// In a level the modifiers have been moved to the screen for them there; elsewhere they are a part
// of the rules screen, which has to be shown before its modifier settings are entered.
void Tablet::GotoModifiers() {
    const bool inLevel =
        inGameModsScreen && modifiersContainer && modifiersContainer->Parent() == inGameModifiersContainer;
    if (inLevel) return GotoScreen(*inGameModsScreen);
    if (!rulesScreen) return;
    GotoScreen(*rulesScreen);
    rulesScreen->EnterModifierSettings();
}

void Tablet::OpenTreehouseHome() {
    if (tabletTreehouseMenuHome) tabletTreehouseMenuHome->Open();
}

void Tablet::GoHome() {
    TransitionTo(*emptyScreen);
    OpenBurgerMenu();
}

void Tablet::OpenBurgerMenu() { tabletSidebar->Open(); }

void Tablet::OpenQuitMenu() {
    using enum TabletQuitScreen::DisplayMode;
    GotoScreen(*quitScreen);
    // The order of the tests matters: the main menu comes first, then the treehouse, known by its
    // level select controller, and only what remains counts as a level, where host and client get
    // different questions.
    const auto session = LobbyManager::Instance();
    if (!session || SceneManagerWrapper::IsInMainMenu()) return quitScreen->Initialize(MainMenu);
    if (session->currentLevelSelectController) return quitScreen->Initialize(Treehouse);
    quitScreen->Initialize(session->isHost ? InGameHost : InGameClient);
}

// Returns whether there was something to go back from. The overlay comes first because it lies on
// top, then the screen's own steps, and the way home last.
bool Tablet::OnPressBack(Ref<PickCursor> cursor) {
    // An overlay that is still opening counts too, or a quick Back would act on the screen beneath
    // it.
    if (modalOverlay && (modalOverlay->IsOpen() || modalOverlay->IsOpening())) {
        modalOverlay->OnCancel();
        return true;
    }
    if (!currentScreen) return false;
    if (currentScreen->OnPressBack(cursor)) return true;
    if (tabletSidebar->IsOpen()) {
        ClearHoverEffects();
        return false;
    }
    const bool worthReturningTo = currentScreen != emptyScreen && currentScreen != loadingScreen;
    // Remembered for OnRotateRight: Back from the rules screen opens the sidebar, and a turn to
    // the right then returns to the rules. The empty and loading screens clear it.
    lastBackedScreen = worthReturningTo ? currentScreen : nullptr;
    Audio::PostEvent("UI_Tablet_Back_Broadmenu", SceneObject());
    GoHome();
    return true;
}

bool Tablet::OnRotateLeft(Ref<PickCursor> cursor) {
    if (currentScreen->OnRotateLeft(cursor)) return true;
    // A turn that no screen uses means Back, except from a mouse wheel, where scrolling past the
    // end of a list would otherwise leave the screen.
    return !cursor->lastRotateWasMouseWheel && OnPressBack(cursor);
}

bool Tablet::OnRotateRight(Ref<PickCursor> cursor) {
    if (currentScreen->OnRotateRight(cursor)) return true;
    // Goes forward only from the open sidebar and only if Back has left a screen to return to.
    if (cursor->lastRotateWasMouseWheel || !tabletSidebar->IsOpen() || !lastBackedScreen) return false;
    GotoScreen(*lastBackedScreen);
    return true;
}

}  // namespace tarnwick
