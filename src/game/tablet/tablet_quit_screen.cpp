/*
 * Takes the player out of the present place: back to the tree house, to the main menu or to the
 * desktop. Each click handler tests the triggered flag and then has OnQuitTriggered set it and
 * disable the buttons, so a second click finds the way closed. The static functions do the actual
 * leaving and use no state of the screen, so they can run without one. They work through the
 * lobby, the player manager and SessionSupervisor, telling the others first when this machine is
 * the host.
 */
#include "game/tablet/tablet_quit_screen.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/net_objects.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/cursors/lobby_cursor.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/tablet/tablet_button.h"

namespace tarnwick {
namespace {

bool IsSessionOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame(); }

bool IsSessionHost() { return LobbyManager::Instance() && LobbyManager::Instance()->isHost; }

// Logs a warning when it refuses. Without a lobby there are no players to wait for, so nothing is
// locked.
bool IsLockedForLoad(std::string_view action) {
    if (!LobbyManager::Instance() || !LobbyManager::Instance()->HasPlayersLockedForLoad()) return false;
    Log::Warning("Ignored {} -- found a player that was locked for load", action);
    return true;
}

}  // namespace

void TabletQuitScreen::Initialize(DisplayMode mode) {
    const bool ownsRoom = IsSessionOnline() && SessionSupervisor::LocalPlayerIsHomeOwner();
    // The main menu offers no way to itself. A client gets the tree house button only when it owns
    // the online room.
    mainMenuQuitButton->SceneObject().SetActive(mode != DisplayMode::MainMenu);
    backToTreehouseButton->SceneObject().SetActive(mode == DisplayMode::InGameHost ||
                                                   (mode == DisplayMode::InGameClient && ownsRoom));
}

void TabletQuitScreen::Update() {
    TabletScreen::Update();
    // While nobody has set the function pointer, the warning stays hidden.
    challengeTimesWarning->SetActive(challengeTimesWaiting && challengeTimesWaiting());
}

void TabletQuitScreen::OnQuitTriggered() {
    triggered = true;
    buttonDisableGroup->SetDisabled(true);
}

void TabletQuitScreen::OnClickReturnToTreehouse() {
    if (triggered) return;
    OnQuitTriggered();
    if (IsSessionOnline() && SessionSupervisor::LocalPlayerIsHomeOwner()) {
        LobbyCursor::ReturnToLobbyFun(*SessionSupervisor::GetLocalPlayer());
    } else {
        LobbyCursor::EndMatchForAll();
    }
}

void TabletQuitScreen::OnClickReturnToMainMenu() {
    // The lock is tested before OnQuitTriggered, so a refused click leaves the buttons enabled for
    // another try.
    if (triggered || IsLockedForLoad("ReturnToMainMenu")) return;
    OnQuitTriggered();
    ReturnToMainMenu();
}

void TabletQuitScreen::OnClickQuitToDesktop() {
    if (triggered || IsLockedForLoad("ExitProgram")) return;
    OnQuitTriggered();
    // An online room's host outlasts its players.
    if (!IsSessionOnline() || !IsSessionHost()) QuitGame();
}

void TabletQuitScreen::ReturnToMainMenu(const std::optional<std::string>& reason) {
    SessionSupervisor::Instance().SetAbortReason(reason);
    // Sent before the players are removed and the game is aborted, while the session is still
    // there to carry it.
    if (IsSessionHost()) SendToAll(MsgHostEndedGame{});
    if (LobbyManager::Instance()) CleanUpPlayers();
    if (ZoomCamera::currentZoomCamera) ZoomCamera::currentZoomCamera->manualZoom = true;
    SessionSupervisor::AbortGameInProgressGracefully(reason);
}

void TabletQuitScreen::CleanUpPlayers() {
    Log::Info("清理玩家~");
    if (!LobbyManager::Instance()) return;
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
        SessionSupervisor::Instance().MarkLobbyPlayerToRemove(player);
    }
    // Player numbers run from 1 to 4. A number without a player yields nothing to reset.
    for (int number = 1; number <= 4; ++number) {
        if (const auto player = PlayerManager::Instance().RemovePlayer(number)) player->Reset(true);
    }
}

void TabletQuitScreen::QuitGame() {
    if (IsSessionHost()) SendToAll(MsgHostEndedGame{});
    GameState::CleanupBeforeQuit();
    Engine::RequestQuit();
}

}  // namespace tarnwick
