/*
 * Steers a session between scenes. Removals and aborts are marked first, and Update carries them
 * out in a fixed order, once a frame. Scene changes arrive through the engine's signals, connected
 * in Initialize, and go to one handler for each kind of scene. An abort takes the lobby down,
 * fades out and loads the main menu, and entering that menu ends the session's remaining state.
 */
#include "game/net/session_supervisor.h"

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/scene/scenes.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/frame/game_entry.h"
#include "game/frame/script_localization.h"
#include "game/frame/ui_common_confirm_window.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_panel.h"
#include "game/net/chat_display.h"
#include "game/net/game_player.h"
#include "game/net/loading_screen.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/user_message_manager.h"
#include "game/save/save_system_protector.h"

namespace tarnwick {
namespace {

constexpr float kSaveProtectionSeconds = 5;
constexpr float kAbortNoticeSeconds = 5;

Ref<LobbyPlayer> PlayerInSlot(int slot) {
    return LobbyManager::Instance() ? LobbyManager::Instance()->MemberAt(slot).As<LobbyPlayer>() : nullptr;
}

}  // namespace

SessionSupervisor& SessionSupervisor::Instance() {
    return instance ? *instance : GameObject::Create("LobbyManager Manager").AddComponent<SessionSupervisor>();
}

void SessionSupervisor::Awake() {
    // A second supervisor destroys itself at once, so the marks and counters stay with the first.
    if (instance) return DestroyImmediate(SceneObject());
    instance = this;
    SceneObject().MakePersistent();
}

void SessionSupervisor::OnDestroy() {
    if (instance == this) Log::Info("SessionSupervisor shutting down...");
}

void SessionSupervisor::Initialize() {
    // Disconnecting first keeps each handler connected once when this is called again.
    Scenes::activeSceneChanged.Disconnect(*this);
    Scenes::activeSceneChanged.Connect(*this, &SessionSupervisor::OnActiveSceneChanged);
    Scenes::sceneLoaded.Disconnect(*this);
    Scenes::sceneLoaded.Connect(*this, [](const std::string& name) {
        Log::Info("Scene loaded: {}", name);
        GameState::Instance();
        if (GameState::chatSystem) GameState::chatSystem->UnshiftPosition();
    });
}

// The order matters: departed players leave their slots before an owner is elected, the election
// precedes the check for a changed owner, and the removal events go out after both, so listeners
// already find the new owner. An abort comes last.
void SessionSupervisor::Update() {
    RemoveMarkedPlayers();
    UpdateRoomOwnerIndex();
    WatchRoomOwner();
    // The list is emptied before the loop, so a number marked by a listener waits for the next
    // frame instead of changing the list being walked.
    for (const int number : std::exchange(removedNetworkNumbers, {})) {
        Log::Info("Sending LobbyPlayerRemovedEvent for player {}", number);
        GameEventManager::SendEvent(LobbyPlayerRemovedEvent(number));
    }
    if (abortGameRequested) AbortGame();
}

// Aborting

void SessionSupervisor::AbortGameInProgress(const Reason& reason, KickReasons /*kickReason*/) {
    Log::Warning("AbortGameInProgress called with reason {}", reason.value_or("None"));
    // Until Update has carried out the first request, later ones end here, and their reasons are
    // dropped with them.
    if (abortGameRequested) return;
    SaveSystemProtector::Protect(kSaveProtectionSeconds);
    SetAbortReason(reason);
    abortGameRequested = true;
    Log::Info("Abort game requested!");
}

void SessionSupervisor::AbortGameInProgressGracefully(const Reason& reason) {
    Log::Warning("AbortGameInProgressGracefully called with reason {}", reason.value_or("None"));
    Log::Info("Stopping the game under way");
    SaveSystemProtector::Protect(kSaveProtectionSeconds);
    // Falls back to the immediate abort when no hook is registered or when neither match nor hub
    // is running to fade out.
    if (!leaveSceneForMainMenu || !leaveSceneForMainMenu(reason.value_or(""))) Instance().AbortGameInProgress(reason);
}

void SessionSupervisor::SetAbortReason(const Reason& reason) {
    if (abortReason) return Log::Warning("Did not set abort reason to {}", reason.value_or("None"));
    if (!reason || reason->empty()) return;
    Log::Info("Abort reason set to {}", *reason);
    // A kick is recognised by its localised text, so the caller must pass this very string.
    if (LobbyManager::Instance() && *reason == ScriptLocalization::Network::kickedByHost()) {
        LobbyManager::Instance()->isKicked = true;
    }
    abortReason = reason;
}

void SessionSupervisor::AbortGame() {
    abortGameRequested = false;
    // Taken before the early return, so that a request made in the main menu does not leave the
    // flag set for a later abort.
    const bool inMainMenu = std::exchange(reasonInMainMenu, false);
    if (Scenes::ActiveName() == GameState::kMainMenuScene) return;

    Log::Warning("Aborting game and returning to main menu");
    if (const Ref<LobbyManager> lobby = LobbyManager::Instance()) {
        Guarded("leaving the session", [&] { lobby->Disconnect(); });
        Destroy(lobby->SceneObject());
    }
    // Taking the reason also clears it, so the next session can record its own. An empty notice
    // shows neither window nor message.
    const std::string notice = std::exchange(abortReason, std::nullopt).value_or("");
    if (inMainMenu && !notice.empty()) {
        // The notice is captured by copy, since the action runs from the main menu's update, long
        // after this call has returned.
        WaitForMainMenu([notice] {
            GameEntry::ui->OpenWindow(UIWindowId::UICommonConfirmWindow,
                                      UICommonConfirmData{"提示", notice, [] {}, {}, true});
        });
    } else if (const auto notices = notice.empty() ? nullptr : UserMessageManager::Instance()) {
        notices->UserMessage(notice, kAbortNoticeSeconds, UserMessageManager::UserMsgPriority::Lo, false);
    }
    // A session is often aborted twice, at once and again when the hub or match has faded out.
    if (!fadeToMainMenu.IsRunning()) fadeToMainMenu = StartRoutine(FadeOutToLoad());
}

Routine SessionSupervisor::FadeOutToLoad() {
    if (LoadingScreen::FadeIn()) {
        while (!LoadingScreen::ShownOrGone()) co_await NextFrame();
    }
    // DoGentleSceneLoad, unlike LoadScene, leaves the touch panel alone, so the button is reset
    // here.
    if (TouchPanel::Instance()) TouchPanel::Instance()->ResetButton();
    // Stepped by hand, so that its waits cannot hang on a stopped game clock.
    for (Routine load = SceneManagerWrapper::DoGentleSceneLoad(GameState::kMainMenuScene); load.Step();) {
        co_await NextFrame();
    }
}

// Players

void SessionSupervisor::MarkLobbyPlayerToRemove(Ref<LobbyPlayer> player) {
    if (!player) return;
    // Marking a player twice destroys it once. The number is noted now, while the player can still
    // be read, because the event needs it after the object is gone.
    AddUnique(playersToRemove, player);
    MarkLobbyPlayerRemoved(player->networkNumber);
}

void SessionSupervisor::MarkLobbyPlayerRemoved(int networkNumber) {
    if (!IsNetworkNumber(networkNumber)) return Log::Error("Invalid network number...");
    AddUnique(removedNetworkNumbers, networkNumber);
}

// Announces players destroyed without having been marked. For a marked one whose number is still
// waiting, AddUnique keeps it from being listed twice.
void SessionSupervisor::OnLobbyPlayerObjectDestroyed(const LobbyPlayer& player) {
    MarkLobbyPlayerRemoved(player.networkNumber);
}

void SessionSupervisor::RemoveMarkedPlayers() {
    for (const auto& player : std::exchange(playersToRemove, {})) {
        // The object may have been destroyed by other means between the mark and this frame.
        if (!player) {
            Log::Warning("Marked LobbyPlayer Object was already destroyed!");
            continue;
        }
        Log::Info("Destroying LobbyPlayer Object");
        // The slot is emptied only if it still holds this player; someone else sitting there by
        // now keeps the seat.
        if (PlayerInSlot(player->Slot()) == player) {
            Log::Info("Removing lobby player from slots at index : {}", player->Slot());
            LobbyManager::Instance()->EmptySlot(player->Slot());
        }
        Destroy(player->SceneObject());
    }
}

Ref<LobbyPlayer> SessionSupervisor::GetLocalPlayer() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    return lobby ? lobby->GetLobbyPlayer(lobby->ALocalNetworkNumber()) : nullptr;
}

// The room's owner

bool SessionSupervisor::LocalPlayerIsHomeOwner() {
    const Ref<LobbyPlayer> owner = GetRoomOwnerIndex().first;
    return owner && owner->IsLocalPlayer();
}

// The player in slot 0 is the host, and its hostIndex names the owner's slot. If it says 2 and
// slot 2 is empty, the answer is absent and -1.
std::pair<Ref<LobbyPlayer>, int> SessionSupervisor::GetRoomOwnerIndex() {
    const Ref<LobbyPlayer> host = PlayerInSlot(0);
    const Ref<LobbyPlayer> owner = host ? PlayerInSlot(host->hostIndex) : nullptr;
    return {owner, owner ? owner->Slot() : -1};
}

void SessionSupervisor::UpdateRoomOwnerIndex() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby || !lobby->isHost || !PlayerInSlot(0)) return;

    const auto players = lobby->GetLobbyPlayers();
    int ownerSlot = GetRoomOwnerIndex().second;
    // Both -1 (the owner has left) and 0 (the host stood in) call for an election. If the list
    // holds slots 0 and 3 in that order, slot 3 becomes owner; with the host alone it stays 0. A
    // present owner in a higher slot is never replaced.
    if (ownerSlot <= 0) {
        ownerSlot = players.size() > 1 ? players[1]->Slot() : 0;
        if (ownerSlot > 0) Log::Info("The room's owner is now {}", ownerSlot);
    }
    // Written to everyone on each pass, so a player who has just joined learns the owner too.
    for (const auto& player : players) player->hostIndex = ownerSlot;
}

void SessionSupervisor::WatchRoomOwner() {
    const Ref<LobbyPlayer> owner = GetRoomOwnerIndex().first;
    // Compares the players rather than their slots, so a new player in the same slot counts as a
    // change, and so does an owner who becomes absent.
    if (std::exchange(lastRoomOwner, owner) != owner) roomOwnerChanged.Emit();
}

// Scenes

void SessionSupervisor::OnActiveSceneChanged(const std::string& previous, const std::string& next) {
    Log::Info("Scene changed: {} => {}", previous, next);
    const bool isMainMenu = next == GameState::kMainMenuScene;
    lastSceneLoaded = next;
    ++sceneLoadCounter;
    Log::Info("Scene change: {}{}", next, isMainMenu ? ", destroying lobby manager" : "");
    SaveSystemProtector::Protect(kSaveProtectionSeconds);
    isInTreeHouse = next == GameState::kHubScene;

    // The init scene matches no branch, so it has no handler of its own.
    if (isInTreeHouse) {
        OnEnterTreehouse();
    } else if (isMainMenu) {
        OnEnterMainMenu();
    } else if (next != GameState::kInitScene) {
        OnEnterGame();
    }
}

void SessionSupervisor::OnEnterTreehouse() {
    Log::Info("Entered the tree house");
    if (LobbyManager::Instance()) LobbyManager::Instance()->lobbyScene = GameState::kHubScene;
    BeforeLoadingTreehouse();
    // Undoes the increment made just before in OnActiveSceneChanged: the hub counts 0, the first
    // level after it 1, the next 2.
    sceneLoadCounter = 0;
    if (TouchPanel::Instance()) TouchPanel::Instance()->InLobby();
}

void SessionSupervisor::OnEnterMainMenu() {
    Log::Info("Entered the main menu");
    // Lobby players are only marked here, and a later Update destroys and announces them; game
    // players are destroyed directly.
    for (const auto& player : GameObject::FindAllOfType<LobbyPlayer>()) MarkLobbyPlayerToRemove(player);
    for (const auto& player : GameObject::FindAllOfType<GamePlayer>()) Destroy(player->SceneObject());
    if (const Ref<LobbyManager> lobby = LobbyManager::Instance()) {
        lobby->StopSession();
        Destroy(lobby->SceneObject());
    }
    LoadingScreen::FadeOut();
    // The session is over: what it kept must not reach the next one.
    Resets::End(Resets::Session);
    // Emitted after the reset, so what listeners set up for the next session is not wiped by it.
    mainMenuEntered.Emit();

    if (followToMainMenu) followToMainMenu();
}

void SessionSupervisor::OnMainMenuUpdate() {
    // The queue is emptied first, so an action that queues another does not disturb this loop; the
    // new one runs in the next frame.
    for (const auto& action : std::exchange(mainMenuActions, {})) Guarded("a main-menu action", action);
}

void SessionSupervisor::BeforeLoadingTreehouse() {
    if (LobbyManager::Instance()) LobbyManager::Instance()->networkSceneName.clear();
}

void SessionSupervisor::OnEnterGame() { Log::Info("Loading the game scene"); }

}  // namespace tarnwick
