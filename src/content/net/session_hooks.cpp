/*
 * Gives the session, lobby and input classes their ways into the hub, the match and the loading
 * screen, as functions put into static fields. InstallSessionHooks fills those fields and has to
 * run before a session uses them. The functions look up what they act on at each call and keep no
 * object between calls, so they go on working when scenes change.
 */
#include "content/net/session_hooks.h"

#include "engine/core/collections.h"
#include "engine/text/strings.h"
#include "game/blocks/active_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/frame/game_entry.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller.h"
#include "game/match/challenge_control.h"
#include "game/match/freeplay_play_level_button.h"
#include "game/match/game_control.h"
#include "game/net/all_placement_info.h"
#include "game/net/game_player.h"
#include "game/net/loading_screen.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/treehouse_button.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_main_menu.h"
#include "game/tablet/loading_interstitial_splash.h"
#include "game/tablet/tablet_main_menu_home.h"

namespace tarnwick {
namespace {

// True means only that the fade has begun; LoadingScreenShownOrGone tells when the splash is up.
bool FadeInLoadingScreen() {
    const auto splash = LoadingInterstitialSplash::Instance();
    if (!splash) return false;
    splash->SkipOff();
    splash->FadeIn();
    return true;
}

// A missing splash counts as shown, so that waiting for this cannot go on for ever without one.
bool LoadingScreenShownOrGone() {
    const auto splash = LoadingInterstitialSplash::Instance();
    return !splash || splash->IsShown();
}

void FadeOutLoadingScreen() {
    if (const auto splash = LoadingInterstitialSplash::Instance()) splash->FadeOut();
}

// A running match goes before the hub, and is declared dead before it is left. False means that
// neither controller was there and nothing was done.
bool LeaveSceneForMainMenu(const std::string& reason) {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (lobby && lobby->currentGameController) {
        lobby->currentGameController->DeclareSessionDead();
        lobby->currentGameController->BackToMainMenu(reason);
    } else if (lobby && lobby->currentLevelSelectController) {
        lobby->currentLevelSelectController->BackToMainMenu(reason);
    } else {
        return false;
    }
    return true;
}

void RetryChallenge() {
    if (const auto scoreboard = GameObject::FindFirstOfType<ChallengeScoreboard>()) scoreboard->Hide(false, true);
}

void BackToHub() {
    const auto button = GameObject::FindFirstOfType<TreehouseButton>();
    // A return already under way is not started a second time.
    if (button && !button->returningToLobby) button->ReturnToLobby();
}

void PassLeaderboards(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                      const std::string& metadataJson) {
    if (const auto challenge = GameObject::FindFirstOfType<ChallengeControl>()) {
        challenge->rpcPassLeaderboardData(noCoinsListJson, allCoinsListJson, metadataJson);
    }
}

AllPlacementInfo ListPieces() {
    AllPlacementInfo all;
    for (const auto& piece : Placeable::allPlaceables) {
        // Emptied references are skipped, so the list can be shorter than allPlaceables.
        if (piece)
            all.placementList.push_back({piece->SceneObject().Name(), piece->id, piece->SceneObject().Position()});
    }
    return all;
}

// Adds to what already stands and clears nothing. Names come from scene objects, so "Plank(Clone)"
// is looked up as "Plank"; a name without a template is skipped and the rest are still placed.
void PlacePieces(const AllPlacementInfo& all) {
    for (const PlacementInfo& entry : all.placementList) {
        const Template source =
            PlaceableMetadataList::Instance()->GetTemplateFormName(ReplaceAll(entry.name, "(Clone)", ""));
        if (!source) continue;
        if (const auto block = Instantiate(source, entry.pos).GetComponent<ActiveBlock>()) block->SetActive(true);
    }
}

// Null for a slot out of range or without a hub: with four portals, 0 to 3 are in range and -1 or
// 4 gives null.
RoomDoor* DoorInSlot(int slot) {
    const auto hub = LevelSelectController::lastInstance;
    return hub && slot >= 0 && slot < Count(hub->snapshotPortals) ? hub->snapshotPortals[slot].Get() : nullptr;
}

AnimalPicking* PickingHub() { return LevelSelectController::lastInstance.Get(); }

void FollowToMainMenu() {
    // Only the game room state is left, so a call from elsewhere, such as the main menu itself,
    // changes nothing.
    if (GameEntry::procedure && GameEntry::procedure->CurrentStateIsTarget<ProcedureGameRoom>()) {
        GameEntry::procedure->ChangeToState<ProcedureMainMenu>();
    }
}

void ReportAway(bool away, int networkNumber) {
    SendToHost(MsgAFKPlayer{.isAFK = away, .playerNetworkNumber = networkNumber});
}

bool ReenterTreeHouse() {
    // The home page may be switched off, hence the search through inactive objects too.
    const auto home = GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive);
    if (!home) return false;
    home->GoToLobbyScene();
    return true;
}

}  // namespace

void InstallSessionHooks() {
    LoadingScreen::fadeIn = &FadeInLoadingScreen;
    LoadingScreen::shownOrGone = &LoadingScreenShownOrGone;
    LoadingScreen::fadeOut = &FadeOutLoadingScreen;
    SessionSupervisor::leaveSceneForMainMenu = &LeaveSceneForMainMenu;
    SessionSupervisor::followToMainMenu = &FollowToMainMenu;
    SessionSupervisor::reenterTreeHouse = &ReenterTreeHouse;
    // Assigns the whole set at once: a command left out here would be reset, not kept.
    GamePlayer::roomCommands = {
        .retry = &RetryChallenge,
        .backToHub = &BackToHub,
        .playBuiltLevel = &FreeplayPlayLevelButton::ReloadWithWhatWasBuilt,
        .passLeaderboards = &PassLeaderboards,
    };
    LobbyPlayer::listPieces = &ListPieces;
    LobbyPlayer::placePieces = &PlacePieces;
    LobbyPlayer::doorInSlot = &DoorInSlot;
    LobbyPlayer::pickingHub = &PickingHub;
    Controller::reportAway = &ReportAway;
}

}  // namespace tarnwick
