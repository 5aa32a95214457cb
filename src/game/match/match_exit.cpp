// The ways out of a match.

#include "game/match/match_exit.h"

#include "engine/core/log.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/input/controller.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/session_supervisor.h"
#include "game/net/user_message_manager.h"
#include "game/rules/room_rules.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {
namespace {

constexpr float kAbortNoticeTime = 5;

const char* HubMusicOf(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return "Lobby_Freeplay";
        case GameMode::PARTY: return "Lobby_PartyMode";
        case GameMode::CHALLENGE: return "Lobby_Challenge";
        default: return "Lobby_Normal";
    }
}

// Finishes once the splash reports itself shown, or at once when there is none, so the caller goes
// on either way. The splash is tested again each frame because it can vanish during the wait.
Routine CoverWithLoadingScreen() {
    const auto splash = LoadingInterstitialSplash::Instance();
    if (!splash) {
        Log::Error("fadeOut is null");
        co_return;
    }
    splash->FadeIn();
    while (splash && !splash->IsShown()) co_await NextFrame();
}

}  // namespace

// To the hub

void MatchExit::GiveUp() {
    ToHub();
    LetGoOfPlayers();
    SendGameEnd(false);
    // WAIT runs no frames of its own, so the match stands still while the fade goes on.
    if (m.HasAuthority()) m.phases.GoTo(GamePhase::WAIT);
}

void MatchExit::SendGameEnd(bool completed) const {
    GameEventManager::SendEvent(GameEndEvent(RoomRules::Instance().gameMode, GameState::Instance().selectedLevel,
                                             GameControl::IsOnline(), completed, m.roundNumber));
}

void MatchExit::ToHub() {
    // Authority is tested first, so a client's call leaves toHub unset.
    if (!m.HasAuthority() || std::exchange(toHub, true)) return;
    m.rpcStartFadingOut(false, GameState::kHubScene);
    PlayHubMusic();
    if (TouchPanel::Instance()) TouchPanel::Instance()->InLobby();
}

void MatchExit::PlayHubMusic() const {
    m.rpcPlayMusic("MUS_Menu_Start");
    m.rpcPlayMusic(HubMusicOf(RoomRules::Instance().gameMode));
}

void MatchExit::OnStartFadingOut(const std::string& levelSceneName) {
    // From here Covering() is true, which keeps a LiftLoadingScreenIn that is still waiting from
    // lifting this screen.
    fading = true;
    SessionSupervisor::Instance().StartRoutine(FadeOutStay(&m, levelSceneName));
    m.SendEndAnalytics();
}

// The scene name is taken by value because the coroutine can outlive the caller's string.
Routine MatchExit::FadeOutStay(Ref<GameControl> match, std::string levelSceneName) {
    // Read before the first wait, after which the match may be gone.
    const bool isHost = match->HasAuthority();
    co_await CoverWithLoadingScreen();
    if (match) match->CleanUpSceneForLoad();
    co_await RealSeconds(0.2f);
    // The host alone changes the scene; with an empty name the routine only covers and cleans up.
    if (isHost && !levelSceneName.empty() && LobbyManager::Instance()) {
        LobbyManager::Instance()->ServerChangeScene(levelSceneName);
    }
}

// Clears each player's reference as it takes it, so a second call finds nothing left to disable.
// Character and cursor are detached from their parents before they are disabled.
void MatchExit::LetGoOfPlayers() {
    if (m.mainCamera) m.mainCamera->AllowFollow(false);
    for (const auto& player : m.Players()) {
        if (const auto character = std::exchange(player->characterInstance, nullptr)) {
            character->SceneObject().SetParent(nullptr);
            character->Disable(true);
        }
        if (const auto cursor = std::exchange(player->cursorInstance, nullptr)) {
            cursor->SceneObject().SetParent(nullptr);
            cursor->Disable(false, false);
        }
    }
}

// To the main menu

void MatchExit::ToMainMenu(const std::string& abortReason) {
    // Before the local setup is done, this path skips both the fade and the toMainMenu mark: it
    // posts the reason, if there is one, and loads the menu straight away.
    if (!m.localSetupStartDone) {
        if (const auto notices = abortReason.empty() ? nullptr : UserMessageManager::Instance()) {
            notices->UserMessage(abortReason, kAbortNoticeTime, UserMessageManager::UserMsgPriority::Lo, false);
        }
        return SceneManagerWrapper::LoadScene(GameState::kMainMenuScene);
    }
    // A second call would otherwise start a second fade and abort the session twice.
    if (std::exchange(toMainMenu, true)) return;

    Controller::RemoveGlobalReceiver(&m);
    SessionSupervisor::Instance().StartRoutine(FadeToMainMenu(&m, abortReason));
    if (GameControl::IsServer()) LetGoOfPlayers();
}

Routine MatchExit::FadeToMainMenu(Ref<GameControl> match, std::string abortReason) {
    co_await CoverWithLoadingScreen();
    // The match can vanish during the fade; the session is aborted all the same.
    if (match && GameControl::IsServer()) match->leaving.PlayHubMusic();
    SessionSupervisor::Instance().AbortGameInProgress(abortReason);
}

}  // namespace tarnwick
