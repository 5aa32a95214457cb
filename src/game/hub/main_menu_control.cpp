#include "game/hub/main_menu_control.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller_monitor.h"
#include "game/input/reconnect_prompts.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/platform/analytic_event.h"
#include "game/platform/quib_auxs_sdk.h"
#include "game/platform/rich_presence_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/save_system_protector.h"
#include "game/save/stat_tracker.h"
#include "game/services/room_manager.h"
#include "game/startup/procedure_sdk.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "game/tablet/ui_splash_screen.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace {

Ref<TouchController> MenuPhone() { return GameState::wasDestroyed ? nullptr : GameState::Instance().touchController; }

// Below the hub, the tablet's home page and the procedures that leave the menu find it as the main menu in play.
bool AnswerAsMainMenuInPlay() {
    MainMenuInPlay::find = [] { return Ref<MainMenuInPlay>(GameObject::FindFirstOfType<MainMenuControl>()); };
    return true;
}
const bool answersAsMainMenuInPlay = AnswerAsMainMenuInPlay();

}  // namespace

void MainMenuControl::OnEnable() { RoomManager::Instance().isJoining = false; }

void MainMenuControl::Start() {
    if (TouchPanel::Instance()) TouchPanel::Instance()->ResetButton();
    Time::SetScale(1);
    StatTracker::Initialize();
    RichPresenceManager::Instance().SetDefaultPresenceString(nullptr);
    Controller::AddGlobalReceiver(this);
    GameEventManager::ChangeListener<PlayerInGameRuleEvent, DrivingPlayerRemovedEvent, ControllerConnectionEvent>(*this,
                                                                                                                  true);
    ForgetPlayers();
    ForgetSession();
    // Nobody has joined yet: the book stays shut until a player asks for the tablet. Joining the touch controller
    // here would raise the tablet's frame with its screen still dark, over the menu that a match returns to.
    if (const auto phone = MenuPhone()) phone->isMouseAccept = false;
}

void MainMenuControl::OnDestroy() {
    if (const auto phone = MenuPhone()) phone->isMouseAccept = true;
}

void MainMenuControl::ForgetPlayers() {
    PlayerManager& players = PlayerManager::Instance();
    for (const auto& player : players.Players()) player->SetUseController(nullptr);
    for (int number = 1; number <= Controller::kMaxPlayers; ++number) players.RemovePlayer(number);
    ControllerMonitor::Instance().ClearAllJoinedControllers();
    Controller::ClearPlayersForAllControllers();
    ReconnectPrompts::ClearAll();
    for (const auto& player : GameObject::FindAllOfType<LobbyPlayer>()) {
        SessionSupervisor::Instance().MarkLobbyPlayerToRemove(player);
    }
}

void MainMenuControl::ForgetSession() {
    GameState& state = GameState::Instance();
    state.usingHotSeat = false;
    // The way here from a level leads through the pause menu.
    state.paused = false;
    state.lastLevelPlayed.clear();
    state.guaranteedUnlocks.Clear();
    GameEventManager::SendEvent(ClearChatEvent());
    RoomRules::Instance().ResetModsToDefaults();
    LevelSelectController::ClearLastLobbyRulesetCopy();
    SaveSystemProtector::UnProtect();
}

void MainMenuControl::Update() {
    timeSinceLastDisabled += Time::UnscaledDelta();
    // The privacy notice and the sign-in stand over the title art, never over the night that comes before it.
    if (SessionStart::Instance().splashScreenOnce || ProcedureSDK::isLoginShown) SkipSplashes();
    SessionSupervisor::OnMainMenuUpdate();
    if (tabletButton) tabletButton->SetActive(!IsBookInView() && !ProcedureSDK::isLoginShown && !starting);
    if (menuCursor) menuCursor->SceneObject().SetActive(IsBookInView());
}

bool MainMenuControl::IsBookInView() const {
    if (!inventoryBook) return false;
    return inventoryBook->visible && (!inventoryBook->screenMode || inventoryBook->tabletPage->canvasGroup->alpha > 0);
}

void MainMenuControl::SkipSplashes() {
    for (const auto& splash : splashes) splash->Skip();
}

void MainMenuControl::ReceiveEvent(InputEvent& e) {
    const bool back = e.IsPress(InputKey::Back) || e.IsPress(InputKey::Esc);
    if (!back && !e.IsPress(InputKey::Accept) && !e.IsPress(InputKey::Start)) return;
    const bool automatic = e.sender == MenuPhone() && std::exchange(expectsAutomaticPress, false);
    const bool asked = automatic && std::exchange(playerAskedForMenu, false);
    // Once somebody has been in the menu, the splashes are on their way out and hold back no press.
    const bool splashesUp = !SessionStart::Instance().splashScreenOnce &&
                            std::any_of(splashes.begin(), splashes.end(), [](const auto& s) { return !s->IsHidden(); });
    if (splashesUp) {
        if (!automatic || asked) SkipSplashes();
        // A press only skips them; the tablet's button and the login window mean to open the menu, and go on to.
        if (!asked) return;
    }
    constexpr float kSecondsBetweenPresses = 0.2f;
    if (started || ProcedureSDK::isLoginShown) return;
    if (!automatic && timeSinceLastDisabled <= kSecondsBetweenPresses) return;
    JoinControllerToMainMenu(e.sender, true);
    if (!automatic) ShowTablet(true);
    // Back from the title, where nothing lies behind, offers the way out of the game.
    if (const auto tablet = back && inventoryBook ? inventoryBook->ShownTablet().As<Tablet>() : nullptr)
        tablet->OpenQuitMenu();
}

void MainMenuControl::DiscardBook() {
    if (inventoryBook) Destroy(inventoryBook->SceneObject());
}

void MainMenuControl::JoinControllerToMainMenu(Ref<Controller> controller, bool popupMainMenuBook) {
    PickableButton::ResetMasks();
    timeSinceLastDisabled = 0;
    ControllerMonitor::Instance().SetMainMenuController(controller);
    PlayerManager::Instance().SetFirstLogin();
    if (popupMainMenuBook && inventoryBook) {
        menuCursor = inventoryBook->AddMainMenuPlayer(1, 1, controller, Animals::NONE);
    }
    AnalyticEvent::GameStartEvent(LocalizationManager::CurrentLanguage());
    if (menuCursor && popupMainMenuBook) {
        inventoryBook->Show(false);
        inventoryBook->GotoPage(PageTypes::TabletInterface);
        inventoryBook->backPage = 1;
        inventoryBook->backEnabled = true;
        inventoryBook->GetComponentInChildren<TabletMainMenuHome>(Search::IncludeInactive)->Initialize(*this);
        GameEventManager::SendEvent(PlayerInGameRuleEvent(true, 1, false));
    }
    if (!TouchPanel::Instance()) return;
    TouchPanel::Instance()->ResetButton();
    TouchPanel::Instance()->ClickToBackImageShow(IsBookInView());
}

void MainMenuControl::ResetMenu() {
    timeSinceLastDisabled = 0;
    started = false;
    if (const auto player = menuCursor ? menuCursor->localPlayer : nullptr) {
        if (player->controller) player->controller->RemovePlayer(1);
        player->SetUseController(nullptr);
    }
    StatTracker::Instance().SaveGameForAllUsers();
    PlayerManager& players = PlayerManager::Instance();
    players.ClearAllPlayers();
    if (players.firstUserLoggedIn) players.ClearFirstLogin(false);
    if (menuCursor) Destroy(menuCursor->SceneObject());
    ControllerMonitor::Instance().ClearAllJoinedControllers();
}

void MainMenuControl::HandleEvent(GameEvent& e) {
    if (const auto* book = e.As<PlayerInGameRuleEvent>()) {
        if (book->entered) {
            started = SessionStart::Instance().splashScreenOnce = true;
        } else if (!starting) {
            ResetMenu();
        }
        if (cameraAnimator) cameraAnimator->SetBool("Start", started);
        return;
    }
    const auto* connection = e.As<ControllerConnectionEvent>();
    const bool lostController =
        connection && !connection->connected && menuCursor && connection->player == menuCursor->localPlayer;
    if (lostController || e.As<DrivingPlayerRemovedEvent>())
        GameEventManager::SendEvent(PlayerInGameRuleEvent(false, 0, true));
}

void MainMenuControl::ShowTablet(bool show) {
    if (!inventoryBook) return;
    inventoryBook->tabletPage->SetCanvasShow(show);
    if (TouchPanel::Instance()) TouchPanel::Instance()->ClickToBackImageShow(show);
}

void MainMenuControl::OnTabletButtonClick(bool isShow) {
    // Hiding asks for no menu: a player joined by it would get the book with an empty frame where the tablet was.
    if (!isShow) return ShowTablet(false);
    if (const auto phone = MenuPhone()) {
        phone->isMouseAccept = true;
        // A player who has joined would press whatever appears under the cursor.
        if (!started) phone->mainMenuBegin = expectsAutomaticPress = playerAskedForMenu = true;
    }
    ShowTablet(isShow);
    Audio::PostEvent("UI_Tablet_Open", SceneObject());
}

void MainMenuControl::OnClickOrderButton() {
    Log::Info("OnClickOrderButton");
    QuibAuxsSDK::OpenPageDetail(1);
}

}  // namespace tarnwick
