/*
 * Runs the session's bookkeeping once a frame and carries it from one scene to the next. Update
 * works off what other calls have queued: players marked for removal, their network numbers, and a
 * requested abort. It also keeps the room's owner current on the host. An abort ends in AbortGame,
 * which disconnects the lobby and fades to the main menu; the scene change then reaches
 * OnActiveSceneChanged, where the last of the session is cleared. Initialize must have connected
 * the scene signals for that second half to run.
 */
#include "game/net/lobby_manager_manager.h"

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/scene/scenes.h"
#include "game/core/events/player_events.h"
#include "game/frame/game_entry.h"
#include "game/core/game_state.h"
#include "game/core/gf_log.h"
#include "game/startup/procedure_component.h"
#include "game/frame/scene_manager_wrapper.h"
#include "game/frame/script_localization.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/loading_interstitial_splash.h"
#include "game/input/touch_pannel.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/user_message_manager.h"
#include "game/save/save_system_protector.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_main_menu.h"

namespace tarnwick {
namespace {

constexpr float kSaveProtectionSeconds = 5;
constexpr float kAbortNoticeSeconds = 5;

// Null without a lobby manager as well as when the slot holds no LobbyPlayer, so callers need only
// one check.
Ref<LobbyPlayer> PlayerInSlot(int slot) {
    return LobbyManager::instance ? LobbyManager::instance->MemberAt(slot).As<LobbyPlayer>() : nullptr;
}

}  // namespace

LobbyManagerManager& LobbyManagerManager::Instance() {
    return instance ? *instance : GameObject::Create("LobbyManager Manager").AddComponent<LobbyManagerManager>();
}

// The first copy becomes the instance and outlives scene loads, which the fade to the main menu
// depends on; a later copy destroys its own object at once.
void LobbyManagerManager::Awake() {
    if (instance) return DestroyImmediate(SceneObject());
    instance = this;
    SceneObject().MakePersistent();
}

void LobbyManagerManager::OnDestroy() {
    if (instance == this) Log::Info("LobbyManagerManager shutting down...");
}

void LobbyManagerManager::Initialize() {
    // Disconnecting first lets Initialize run again without a scene change being handled twice.
    Scenes::activeSceneChanged.Disconnect(*this);
    Scenes::activeSceneChanged.Connect(*this, &LobbyManagerManager::OnActiveSceneChanged);
    Scenes::sceneLoaded.Disconnect(*this);
    Scenes::sceneLoaded.Connect(*this, [](const std::string& name) {
        GFLog::Debug("Scene loaded: {}", name);
        GameState::GetInstance().OnSceneChange();
    });
}

// The order matters: slots are emptied before the owner is worked out, and the owner is settled
// before its change is announced. The abort comes last, so a request made by a listener to the
// events above is still met in this frame.
void LobbyManagerManager::Update() {
    RemoveMarkedPlayers();
    UpdateRoomOwnerIndex();
    WatchRoomOwner();
    // The list is swapped out before sending, so a number that a listener adds waits for the next
    // frame instead of changing the list being walked.
    for (const int number : std::exchange(removedNetworkNumbers, {})) {
        Log::Info("Sending LobbyPlayerRemovedEvent for player {}", number);
        GameEventManager::SendEvent(LobbyPlayerRemovedEvent(number));
    }
    if (abortGameRequested) AbortGame();
}

// Aborting

void LobbyManagerManager::AbortGameInProgress(const Reason& reason, KickReasons /*kickReason*/) {
    Log::Warning("AbortGameInProgress called with reason {}", reason.value_or("None"));
    // Until Update has acted on the first request, further ones are dropped together with their
    // reasons.
    if (abortGameRequested) return;
    SaveSystemProtector::Protect(kSaveProtectionSeconds);
    SetAbortReason(reason);
    abortGameRequested = true;
    Log::Info("Abort game requested!");
}

void LobbyManagerManager::AbortGameInProgressGracefully(const Reason& reason) {
    Log::Warning("AbortGameInProgressGracefully called with reason {}", reason.value_or("None"));
    Log::Info("Stopping the game under way");
    SaveSystemProtector::Protect(kSaveProtectionSeconds);
    const Ref<LobbyManager> lobby = LobbyManager::instance;
    // A running match or hub is asked to leave by itself and is handed the reason directly; only
    // when neither exists does the abort go through the flag that Update reads.
    if (lobby && lobby->CurrentGameController) {
        lobby->CurrentGameController->DeclareSessionDead();
        lobby->CurrentGameController->BackToMainMenu(reason.value_or(""));
    } else if (lobby && lobby->CurrentLevelSelectController) {
        lobby->CurrentLevelSelectController->BackToMainMenu(reason.value_or(""));
    } else {
        Instance().AbortGameInProgress(reason);
    }
}

void LobbyManagerManager::SetAbortReason(const Reason& reason) {
    // The first reason stands: a kick followed by a general disconnect still shows the kick.
    if (abortReason) return Log::Warning("Did not set abort reason to {}", reason.value_or("None"));
    if (!reason || reason->empty()) return;
    Log::Info("Abort reason set to {}", *reason);
    // OnClientDisconnect reads this mark to tell a kick from a lost connection, for which it would
    // offer to rejoin.
    if (LobbyManager::instance && *reason == ScriptLocalization::Network::Kicked_By_host()) {
        LobbyManager::instance->isKicked = true;
    }
    abortReason = reason;
}

void LobbyManagerManager::AbortGame() {
    abortGameRequested = false;
    if (Scenes::ActiveName() == GameState::kMainMenuScene) return;

    Log::Warning("Aborting game and returning to main menu");
    if (const Ref<LobbyManager> lobby = LobbyManager::instance) {
        // Disconnect has to come before the lobby's object is destroyed, as it still goes through
        // the lobby's players and stops the session.
        Guarded("leaving the session", [&] { lobby->Disconnect(); });
        Destroy(lobby->SceneObject());
    }
    // Taking the reason out leaves room for the next session's; without a reason no notice is
    // shown.
    const std::string notice = std::exchange(abortReason, std::nullopt).value_or("");
    if (const auto notices = notice.empty() ? nullptr : UserMessageManager::Instance()) {
        notices->UserMessage(notice, kAbortNoticeSeconds, UserMessageManager::UserMsgPriority::lo, false);
    }
    // A session is often aborted twice, at once and again when the hub or match has faded out.
    if (!fadeToMainMenu.IsRunning()) fadeToMainMenu = StartRoutine(FadeOutToLoad());
}

Routine LobbyManagerManager::FadeOutToLoad() {
    if (const auto splash = LoadingInterstitialSplash::instance) {
        splash->SkipOff();
        // The load waits until the splash covers the screen. The splash is tested again after each
        // frame, since it may be destroyed during the wait.
        splash->FadeIn();
        while (splash && !splash->IsShown()) co_await NextFrame();
    }
    if (TouchPannel::instance) TouchPannel::instance->ResetButton();
    // Stepped by hand, so that its waits cannot hang on a stopped game clock.
    for (Routine load = SceneManagerWrapper::DoGentleSceneLoad(GameState::kMainMenuScene); load.Step();) {
        co_await NextFrame();
    }
}

// Players

void LobbyManagerManager::MarkLobbyPlayerToRemove(Ref<LobbyPlayer> player) {
    // The object lives on until the next Update, but its number is queued now. Marking a player
    // twice before then still destroys it once.
    if (!player) return;
    AddUnique(playersToRemove, player);
    MarkLobbyPlayerRemoved(player->networkNumber);
}

void LobbyManagerManager::MarkLobbyPlayerRemoved(int networkNumber) {
    if (!IsNetworkNumber(networkNumber)) return Log::Error("Invalid network number...");
    AddUnique(removedNetworkNumbers, networkNumber);
}

void LobbyManagerManager::OnLobbyPlayerObjectDestroyed(const LobbyPlayer& player) {
    MarkLobbyPlayerRemoved(player.networkNumber);
}

void LobbyManagerManager::RemoveMarkedPlayers() {
    for (const auto& player : std::exchange(playersToRemove, {})) {
        if (!player) {
            Log::Warning("Marked LobbyPlayer Object was already destroyed!");
            continue;
        }
        Log::Info("Destroying LobbyPlayer Object");
        // The slot is emptied only if this player still holds it; a newcomer who has taken it over
        // stays. A match also proves that the lobby manager exists.
        if (PlayerInSlot(player->Slot()) == player) {
            Log::Info("Removing lobby player from slots at index : {}", player->Slot());
            LobbyManager::instance->EmptySlot(player->Slot());
        }
        Destroy(player->SceneObject());
    }
}

Ref<LobbyPlayer> LobbyManagerManager::GetLocalPlayer() {
    const Ref<LobbyManager> lobby = LobbyManager::instance;
    return lobby ? lobby->GetLobbyPlayer(lobby->ALocalNetworkNumber()) : nullptr;
}

// The room's owner

bool LobbyManagerManager::LocalPlayerIsHomeOwner() {
    const Ref<LobbyPlayer> owner = GetRoomOwnerIndex().first;
    return owner && owner->IsLocalPlayer();
}

// The player in slot 0 carries the owner's slot in hostIndex. With slot 0 or the named slot empty,
// the result is null and -1.
std::pair<Ref<LobbyPlayer>, int> LobbyManagerManager::GetRoomOwnerIndex() {
    const Ref<LobbyPlayer> host = PlayerInSlot(0);
    const Ref<LobbyPlayer> owner = host ? PlayerInSlot(host->hostIndex) : nullptr;
    return {owner, owner ? owner->Slot() : -1};
}

void LobbyManagerManager::UpdateRoomOwnerIndex() {
    const Ref<LobbyManager> lobby = LobbyManager::instance;
    if (!lobby || !lobby->IsHost || !PlayerInSlot(0)) return;

    const auto players = lobby->GetLobbyPlayers();
    int ownerSlot = GetRoomOwnerIndex().second;
    // Slot 0 gives way as soon as somebody else is there. With players in slots 0, 2 and 3 and the
    // owner in 2, that owner's leaving gives -1, and the second player listed, now the one in slot
    // 3, takes over. Alone, the host gets 0.
    if (ownerSlot <= 0) {
        ownerSlot = players.size() > 1 ? players[1]->Slot() : 0;
        if (ownerSlot > 0) Log::Info("The room's owner is now {}", ownerSlot);
    }
    for (const auto& player : players) player->hostIndex = ownerSlot;
}

void LobbyManagerManager::WatchRoomOwner() {
    const Ref<LobbyPlayer> owner = GetRoomOwnerIndex().first;
    // Emits also when the owner becomes null, as when the lobby manager goes.
    if (std::exchange(lastRoomOwner, owner) != owner) roomOwnerChanged.Emit();
}

// Scenes

void LobbyManagerManager::OnActiveSceneChanged(const std::string& previous, const std::string& next) {
    GFLog::Debug("Scene changed: {} => {}", previous, next);
    const bool isMainMenu = next == GameState::kMainMenuScene;
    LastSceneLoaded = next;
    // Entering the hub sets this back to 0 further on, so the first scene after the hub counts as
    // 1.
    ++SceneLoadCounter;
    Log::Info("Scene change: {}{}", next, isMainMenu ? ", destroying lobby manager" : "");
    SaveSystemProtector::Protect(kSaveProtectionSeconds);
    IsInTreeHouse = next == GameState::kHubScene;

    if (IsInTreeHouse) {
        OnEnterTreehouse();
    } else if (isMainMenu) {
        OnEnterMainMenu();
    } else if (next != GameState::kInitScene) {
        OnEnterGame();
    }
}

void LobbyManagerManager::OnEnterTreehouse() {
    GFLog::Info("Entered the tree house");
    if (LobbyManager::instance) LobbyManager::instance->lobbyScene = GameState::kHubScene;
    BeforeLoadingTreehouse();
    SceneLoadCounter = 0;
    if (TouchPannel::instance) TouchPannel::instance->InLobby();
}

void LobbyManagerManager::OnEnterMainMenu() {
    GFLog::Info("Entered the main menu");
    // These players are only marked here and go with the next Update, while the game players are
    // destroyed directly.
    for (const auto& player : GameObject::FindAllOfType<LobbyPlayer>()) MarkLobbyPlayerToRemove(player);
    for (const auto& player : GameObject::FindAllOfType<GamePlayer>()) Destroy(player->SceneObject());
    if (const Ref<LobbyManager> lobby = LobbyManager::instance) {
        lobby->StopSession();
        Destroy(lobby->SceneObject());
    }
    if (LoadingInterstitialSplash::instance) LoadingInterstitialSplash::instance->FadeOut();
    // The session is over: what it kept must not reach the next one.
    Resets::End(Resets::Session);
    // Emitted after the resets, so listeners that start something new don't have it wiped.
    EnterMainMenulOver.Emit();

    if (GameEntry::Procedure && GameEntry::Procedure->CurrentStateIsTarget<ProcedureGameRoom>()) {
        GameEntry::Procedure->ChangeToState<ProcedureMainMenu>();
    }
}

void LobbyManagerManager::OnMainMenuUpdate() {
    // An action that queues another one leaves it for the next call.
    for (const auto& action : std::exchange(mainMenuActions, {})) Guarded("a main-menu action", action);
}

void LobbyManagerManager::AddExpectedSceneLoad(const std::string& sceneName) {
    // A repeated name is reported but still added to the list.
    if (Contains(expectedSceneLoads, sceneName)) Log::Error("WARNING! Scene load added more than once: {}", sceneName);
    expectedSceneLoads.push_back(sceneName);
}

void LobbyManagerManager::AcknowledgeSceneLoad(const std::string& sceneName) { Remove(expectedSceneLoads, sceneName); }

void LobbyManagerManager::BeforeLoadingTreehouse() {
    if (LobbyManager::instance) LobbyManager::instance->networkSceneName.clear();
}

void LobbyManagerManager::OnEnterGame() { GFLog::Info("Loading the game scene"); }

}  // namespace tarnwick
