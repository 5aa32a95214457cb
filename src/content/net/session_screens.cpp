/*
 * Connects the networked session to the loading splash, the running scene and the start-up
 * procedure through plain function pointers. The functions stay private here, and
 * InstallSessionScreens stores them in static hooks of LoadingScreen and SessionSupervisor. Each
 * hooked function looks its target up anew when called and copes with its absence.
 */
#include "content/net/session_screens.h"

#include "game/frame/game_entry.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/loading_interstitial_splash.h"
#include "game/match/game_control.h"
#include "game/net/loading_screen.h"
#include "game/net/lobby_manager.h"
#include "game/net/session_supervisor.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_main_menu.h"

namespace tarnwick {
namespace {

// False tells the caller that there is no splash to wait for.
bool FadeInLoadingScreen() {
    const auto splash = LoadingInterstitialSplash::Instance();
    if (!splash) return false;
    splash->SkipOff();
    splash->FadeIn();
    return true;
}

// A missing splash counts as shown, so that a caller polling this does not wait for ever.
bool LoadingScreenShownOrGone() {
    const auto splash = LoadingInterstitialSplash::Instance();
    return !splash || splash->IsShown();
}

void FadeOutLoadingScreen() {
    if (const auto splash = LoadingInterstitialSplash::Instance()) splash->FadeOut();
}

// The match is tried before the hub, and its session is declared dead before it leaves. False
// means that neither was there and nothing was done.
bool LeaveSceneForMainMenu(const std::string& reason) {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (lobby && lobby->CurrentGameController) {
        lobby->CurrentGameController->DeclareSessionDead();
        lobby->CurrentGameController->BackToMainMenu(reason);
    } else if (lobby && lobby->CurrentLevelSelectController) {
        lobby->CurrentLevelSelectController->BackToMainMenu(reason);
    } else {
        return false;
    }
    return true;
}

// Acts only from the game-room state; in other states the start-up is left where it is.
void FollowToMainMenu() {
    if (GameEntry::Procedure && GameEntry::Procedure->CurrentStateIsTarget<ProcedureGameRoom>()) {
        GameEntry::Procedure->ChangeToState<ProcedureMainMenu>();
    }
}

}  // namespace

void InstallSessionScreens() {
    LoadingScreen::fadeIn = &FadeInLoadingScreen;
    LoadingScreen::shownOrGone = &LoadingScreenShownOrGone;
    LoadingScreen::fadeOut = &FadeOutLoadingScreen;
    SessionSupervisor::leaveSceneForMainMenu = &LeaveSceneForMainMenu;
    SessionSupervisor::followToMainMenu = &FollowToMainMenu;
}

}  // namespace tarnwick
