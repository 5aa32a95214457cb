/*
 * Runs the main menu's home page: it shows the outside links that are set and starts local or
 * online play. Both ways first choose the online mode and end in StartLoading, which marks the
 * start as made, fades the splash in and launches LoadHub. Online play goes through the room list
 * window, whose callbacks lead to GoToLobbyScene. LoadHub runs on the SessionSupervisor and waits
 * for the splash and for pending save operations before it loads the hub scene.
 */
#include "game/tablet/tablet_main_menu_home.h"

#include "engine/net/http.h"
#include "game/core/open_url_wrapper.h"
#include "game/platform/analytic_event.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_main_menu_online_indicator.h"
#include "game/tablet/tablet_sidebar.h"
#include "sdk/outside_links.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/core/enum_names.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_component.h"
#include "game/frame/version.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/save/save_system_protector.h"
#include "game/services/data_manager.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_main_menu.h"
#include "game/startup/ui_room_list_window.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {
namespace {

// Also puts the game mode back to the default, so that a mode from an earlier session doesn't
// carry over into the new one.
void ChooseOnlineMode(OnlineModeEnum onlineMode) {
    RoomRules& rules = RoomRules::Instance();
    DataManager::Instance().onlineMode = onlineMode;
    SessionStart::Instance().startLocal = onlineMode == OnlineModeEnum::LOCAL;
    rules.gameMode = GameTuning::Instance().defaultGameMode;
    Log::Info("Game mode by default: {0}", EnumName(rules.gameMode));
}

// Modes that aren't listed post no sound.
void PostHubSound(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: Audio::PostEvent("Lobby_Freeplay"); break;
        case GameMode::CREATIVE: Audio::PostEvent("Lobby_Normal"); break;
        case GameMode::PARTY: Audio::PostEvent("Lobby_PartyMode"); break;
        case GameMode::CHALLENGE: Audio::PostEvent("Lobby_Challenge"); break;
        default: break;
    }
}

// Below the tablet, the procedures that start a session find this page as the main menu's home.
bool AnswerAsMainMenuHome() {
    // Searches at each call and includes inactive objects, so the page is found even while the
    // tablet hides it.
    MainMenuHome::find = [] {
        return Ref<MainMenuHome>(GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive));
    };
    return true;
}
// Exists for its initializer, which installs the finder during static initialization, before any
// page is made. The value itself carries no meaning.
const bool answersAsMainMenuHome = AnswerAsMainMenuHome();

}  // namespace

// Giving the control here is optional for online play: GoToLobbyScene looks it up when it is still
// missing.
void TabletMainMenuHome::Initialize(MainMenuInPlay& control) { mainMenuControl = control; }

void TabletMainMenuHome::Update() {
    // Any difference counts as outdated, not just a lower number. The button also needs an address
    // to open.
    const bool outdated = GameState::GetLocalizationVersionNumber() != VersionNumber();
    pleaseUpdateButton->SceneObject().SetActive(outdated && !outside_links::UpdateAddress().empty());
    const std::pair<Ref<TabletButton>, outside_links::Link> keys[] = {
        {forumKey, outside_links::kForum},           {socialKey, outside_links::kSocialPage},
        {chatKey, outside_links::kChatInvite},       {shopKey, outside_links::kShop},
        {feedbackKey, outside_links::kFeedbackForm}, {bugReportKey, outside_links::kBugReportForm}};
    // Checked on every update. A page that has no such key is passed over, and a key without a
    // link is hidden.
    for (const auto& [key, link] : keys) {
        if (key) key->SceneObject().SetActive(link.IsSet());
    }
    // The row lies over the welcome beside the open sidebar, and goes with it.
    const Ref<Tablet> tablet = SceneObject().GetComponentInParent<Tablet>();
    // True only with the sidebar open and no screen chosen, where a null current screen counts the
    // same as the empty one.
    const bool welcome = tablet && tablet->tabletSidebar && tablet->tabletSidebar->IsOpen() &&
                         (!tablet->currentScreen || tablet->currentScreen == tablet->emptyScreen);
    if (linkRow) linkRow->SetActive(welcome);
}

void TabletMainMenuHome::OnDisable() {
    // Update no longer runs on a disabled page, so the row must be hidden here or it would stay on
    // view.
    if (linkRow) linkRow->SetActive(false);
}

void TabletMainMenuHome::OnClickReddit() {
    outside_links::kForum.Open();
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::Reddit, "");
}

void TabletMainMenuHome::OnClickTwitter() {
    outside_links::kSocialPage.Open();
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::Twitter, "");
}

void TabletMainMenuHome::OnClickDiscord() {
    outside_links::kChatInvite.Open();
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::Discord, "");
}

void TabletMainMenuHome::OnClickStore() {
    outside_links::kShop.Open();
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::Shop, "");
}

// The forms end with the field that takes the game's version.
void TabletMainMenuHome::OnClickFunReport() {
    // Escaped because the version becomes part of an address.
    outside_links::kFeedbackForm.Open(Http::Escape(VersionNumber()));
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::FunReport, "");
}

void TabletMainMenuHome::OnClickBugReport() {
    outside_links::kBugReportForm.Open(Http::Escape(VersionNumber()));
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::BugReport, "");
}

void TabletMainMenuHome::OnClickPleaseUpdate() {
    OpenURLWrapper::Open(outside_links::UpdateAddress());
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::Update, "");
}

// StartLoading uses the splash without testing it, so each caller must ask here first. The flag
// keeps a second click from starting the load twice.
bool TabletMainMenuHome::CanStart() const { return LoadingInterstitialSplash::Instance() && !startGameClicked; }

void TabletMainMenuHome::OnClickStartGame() {
    Log::Info("Clicked: play here");
    ChooseOnlineMode(OnlineModeEnum::LOCAL);
    if (!CanStart()) return;
    Log::Info("Starting Local Play");
    // A local start carries no match info, so whatever an earlier session left is dropped.
    SessionStart::Instance().matchInfo.reset();
    StartLoading();
}

void TabletMainMenuHome::PrepareOnlinePlay() {
    ChooseOnlineMode(OnlineModeEnum::ONLINE);
    // Otherwise a flag left from an earlier start would make CanStart turn GoToLobbyScene away.
    startGameClicked = false;
}

void TabletMainMenuHome::OnPressPlayOnline() {
    if (!onlineIndicator) return OnClickPlayOnline();
    // The indicator decides whether the player may go online and answers through the callback. By
    // then the page may be gone, so self is tested.
    onlineIndicator->OnClickPlayOnlineButton([self = Ref<TabletMainMenuHome>(this)](bool mayPlay) {
        if (self && mayPlay) self->OnClickPlayOnline();
    });
}

void TabletMainMenuHome::OnClickPlayOnline() {
    Log::Info("Clicked: play online");
    PrepareOnlinePlay();
    const auto enterHub = [self = Ref<TabletMainMenuHome>(this)] {
        if (self) self->GoToLobbyScene();
    };
    // The same callback fills both places in the window's data, so either one leads into the hub.
    GameEntry::ui->OpenWindow(UIWindowId::UIRoomListWindow, UIRoomListWindowData{enterHub, enterHub});
}

void TabletMainMenuHome::GoToLobbyScene() {
    if (!CanStart()) return;
    // The game room state is left for the main menu state before the hub is loaded.
    if (GameEntry::procedure && GameEntry::procedure->CurrentStateIsTarget<ProcedureGameRoom>()) {
        GameEntry::procedure->ChangeToState<ProcedureMainMenu>();
    }
    // Only when Initialize gave no control. The touch controller then joins the menu here, as this
    // path has no control that it could have joined before.
    if (!mainMenuControl) {
        mainMenuControl = MainMenuInPlay::Current();
        const auto phone = GameState::Instance().touchController;
        if (!phone) Log::Error("No controller!");
        if (mainMenuControl) mainMenuControl->JoinControllerToMainMenu(phone, true);
    }
    StartLoading();
}

void TabletMainMenuHome::StartLoading() {
    if (mainMenuControl) mainMenuControl->MarkStarting();
    // Set before the routine starts, so that CanStart refuses further clicks during the whole
    // load.
    startGameClicked = true;
    LoadingInterstitialSplash::Instance()->SkipOff();
    LoadingInterstitialSplash::Instance()->FadeIn();
    // Started on the supervisor and not on this page, so the load doesn't depend on the page
    // staying alive while scenes change.
    SessionSupervisor::Instance().StartRoutine(LoadHub());
}

Routine TabletMainMenuHome::LoadHub() {
    const auto splash = LoadingInterstitialSplash::Instance();
    // Keeps the splash up until the hub is loaded. The old setting is remembered and put back
    // after the load.
    const bool fadedOutByItself = std::exchange(splash->fadeOutAutomatically, false);
    while (splash && !splash->IsShown()) co_await NextFrame();
    // The scene isn't changed while save files are still being worked on. The wait has no time
    // limit.
    if (SaveSystemProtector::WaitingForSavefileOperations()) {
        Log::Info("Waiting for savefile operations to complete before starting...");
        // Looked up afresh, and the page may be missing, in which case the wait goes on without
        // touching the button.
        const auto home = GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive);
        const auto indicator = home ? home->onlineIndicator : nullptr;
        if (indicator) indicator->ForceSetOnlineButtonState(true, false);
        while (SaveSystemProtector::WaitingForSavefileOperations()) co_await NextFrame();
        // Undoes the forced state, or the online button would keep it after the wait.
        if (indicator) indicator->ResetForcedSet();
    }
    // Read only now, after the waits, so the sound fits the mode that holds when the hub loads.
    PostHubSound(RoomRules::Instance().gameMode);
    if (TouchPanel::Instance()) TouchPanel::Instance()->InLobby();
    co_await SceneManagerWrapper::DoGentleSceneLoad(GameState::kHubScene);
    // Put back only after the scene has loaded, so the splash covers the whole change.
    if (splash) splash->fadeOutAutomatically = fadedOutByItself;
    Log::Info("Going to the lobby scene");
    isJumpToLobbyScene = true;
}

}  // namespace tarnwick
