// The ways out of a match, and what outlasts it: unlocks and the record for reconnecting.

#include "engine/core/log.h"
#include "engine/net/net_client.h"
#include "engine/storage/crypto.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/blocks/un_lock_box.h"
#include "game/character/character.h"
#include "game/core/debug_switches.h"
#include "game/core/events/match_events.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/coroutine_component.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/hub/loading_interstitial_splash.h"
#include "game/input/controller.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/net/session_supervisor.h"
#include "game/net/user_message_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/achievement_checker.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info_library.h"
#include "game/startup/record_data_manager.h"
#include "game/startup/room_manager.h"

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

Routine CoverWithLoadingScreen() {
    const auto splash = LoadingInterstitialSplash::Instance();
    if (!splash) {
        Log::Error("fadeOut is null");
        co_return;
    }
    splash->FadeIn();
    while (splash && !splash->IsShown()) co_await NextFrame();
}

/// Absent for one that the library does not know.
Ref<UnLockInfo> AnnouncedUnlock(const MsgUnlockAvailable& message) {
    const auto library = UnlockInfoLibrary::Instance();
    if (!library) return nullptr;
    try {
        switch (message.UnlockType) {
            case UnlockType::Level: return library->GetLevelUnlock(message.AssociatedLevel);
            case UnlockType::Outfit: return library->GetOutfitUnlock(message.AssociatedCharacter, message.OutfitNumber);
            case UnlockType::Character: return library->GetCharacterUnlock(message.AssociatedCharacter);
        }
    } catch (const std::out_of_range&) {
    }
    return nullptr;
}

/// Fills in this machine's player; without one, nothing is stored.
void StoreReconnectRecord(ContinueRoomInfo& record) {
    const auto player = SessionSupervisor::GetLocalPlayer();
    if (!player || player->networkNumber < 1 || player->networkNumber > Count(record.playerIDList)) return;
    record.localPlayerID = record.playerIDList[player->networkNumber - 1];
    record.localSelectPlayer = EnumName(player->PickedAnimal.Get());
    RecordDataManager::SaveData(RecordDataManager::ContinueKey, record.ToJson());
}

}  // namespace

void GameControl::CheckNullAndDestroy(Ref<Component> component) {
    if (component) Destroy(component->SceneObject());
}

// To the hub

void GameControl::SetupEnd() {
    Log::Info("Game ending");
    Phase = GamePhase::END;
    if (HasAuthority()) {
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::END));
        RpcStartPhase(GamePhase::END);
    }
    SendGameEnd(true);

    int playersHere = 0;
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) playersHere += player->LocalPlayer ? 1 : 0;
    if (!IsOnline() || playersHere < 2) return;
    for (const auto& save : StatTracker::Instance().GetActiveUserSaveFileDatas()) {
        AchievementChecker::Instance().Takin_On_the_World_AchievementUnlock(*save);
    }
}

void GameControl::EndGame() {
    fadeToLobby();
    PrepareToLeave();
    SendGameEnd(false);
    if (HasAuthority()) nextPhase = GamePhase::WAIT;
}

void GameControl::SendGameEnd(bool completed) const {
    GameEventManager::SendEvent(GameEndEvent(RoomRules::Instance().gameMode, GameState::Instance().SelectedLevel,
                                             IsOnline(), completed, roundNumber));
}

void GameControl::fadeToLobby() {
    if (!HasAuthority() || std::exchange(fadingToLobby, true)) return;
    RpcStartFadingOut(false, GameState::kHubScene);
    PlayHubMusic();
    if (TouchPanel::Instance()) TouchPanel::Instance()->InLobby();
}

void GameControl::PlayHubMusic() const {
    RpcPlayMusic("MUS_Menu_Start");
    RpcPlayMusic(HubMusicOf(RoomRules::Instance().gameMode));
}

void GameControl::OnStartFadingOut(bool /*toMainMenu*/, const std::string& levelSceneName) {
    fadingOut = true;
    SessionSupervisor::Instance().StartRoutine(FadeOutStay(this, levelSceneName));
    sendEndAnalytics();
}

// It outlives the match, as the host may change the scene before a slow client has faded.
Routine GameControl::FadeOutStay(Ref<GameControl> match, std::string levelSceneName) {
    const bool isHost = match->HasAuthority();
    co_await CoverWithLoadingScreen();
    if (match) match->CleanUpSceneForLoad();
    co_await RealSeconds(0.2f);
    if (isHost && !levelSceneName.empty() && LobbyManager::Instance()) {
        LobbyManager::Instance()->ServerChangeScene(levelSceneName);
    }
}

void GameControl::PrepareToLeave() {
    if (MainCamera) MainCamera->AllowFollow(false);
    for (const auto& player : Players()) {
        if (const auto character = std::exchange(player->CharacterInstance, nullptr)) {
            character->SceneObject().SetParent(nullptr);
            character->Disable(true);
        }
        if (const auto cursor = std::exchange(player->CursorInstance, nullptr)) {
            cursor->SceneObject().SetParent(nullptr);
            cursor->Disable(false, false);
        }
    }
}

void GameControl::CleanUpSceneForLoad() {
    CleanUpStarted = true;
    if (LevelLayout) {
        for (const auto& object : LevelLayout->DeletePreUnload) Destroy(object);
    }
    CheckNullAndDestroy(LevelLayout);
    CheckNullAndDestroy(invBookInstance);
    CheckNullAndDestroy(graphPaper);
    for (const auto& piece : Placeable::AllPlaceables) CheckNullAndDestroy(piece);
    for (const auto& player : Players()) {
        CheckNullAndDestroy(player->CharacterInstance);
        CheckNullAndDestroy(player->CursorInstance);
    }
}

void GameControl::MoveHostCharacterToLevelFarmPosition() {
    GameEntry::Coroutine->RunAfter(0.5f, [] {
        const auto button = GameObject::Find("TreeHouseStates/Below/Level0/VoteButton_Farm");
        if (!button || !LobbyManager::Instance() || !IsServer()) return;
        for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
            if (!player->IsOwnPlayer() || player->PickedAnimal != Animals::HOST_USE || !player->characterInstance)
                continue;
            player->characterInstance->PositionCharacter(button->Position() + Vec3(0, 1, 0));
        }
    });
}

// To the main menu

void GameControl::BackToMainMenu(const std::string& abortReason) {
    if (!localSetupStartDone) {
        if (const auto notices = abortReason.empty() ? nullptr : UserMessageManager::Instance()) {
            notices->UserMessage(abortReason, kAbortNoticeTime, UserMessageManager::UserMsgPriority::lo, false);
        }
        return SceneManagerWrapper::LoadScene(GameState::kMainMenuScene);
    }
    if (std::exchange(GoingBackToMainMenu, true)) return;

    Controller::RemoveGlobalReceiver(this);
    SessionSupervisor::Instance().StartRoutine(FadeToLevel(this, abortReason));
    if (IsServer()) PrepareToLeave();
}

Routine GameControl::FadeToLevel(Ref<GameControl> match, std::string abortReason) {
    co_await CoverWithLoadingScreen();
    if (match && IsServer()) match->PlayHubMusic();
    SessionSupervisor::Instance().AbortGameInProgress(abortReason);
}

// Unlock boxes

void GameControl::ProcessNextUnlocks() {
    const DebugSwitches& debugSwitches = DebugSwitches::Instance();
    for (const auto& [player, earned] : GameState::Instance().nextUnlocks) {
        const Ref<UnLockInfo> unlock = debugSwitches.UseDebugUnlock ? debugSwitches.DebugUnlock : earned;
        if (!player || !unlock) continue;
        SendToHost(MsgUnlockAvailable{.UnlockType = unlock->unlockType,
                                      .AssociatedCharacter = unlock->AssociatedCharacter,
                                      .AssociatedLevel = unlock->AssociatedLevel,
                                      .OutfitNumber = unlock->OutfitMaskNumber(),
                                      .DisplayName = player->playerName,
                                      .connid = NetClient::Connection(),
                                      .playerLocalNumber = player->localNumber});
    }
}

void GameControl::OnUnlockAvailable(const MsgUnlockAvailable& message) {
    const Ref<UnLockInfo> unlock = AnnouncedUnlock(message);
    if (!unlock) return;
    unlock->DisplayName = message.DisplayName;
    unlock->unlockType = message.UnlockType;
    unlock->IsLocal = message.connid == NetClient::Connection();
    unlock->forPlayerLocalNumber = message.playerLocalNumber;
    CreateUnlockBox(*unlock);
}

void GameControl::CreateUnlockBox(UnLockInfo& unlockInfo) {
    if (!LevelLayout || LevelLayout->UnlockSpawnLocations.empty() || !UnLockBoxPrefab) return;
    const GameTuning& tuning = GameTuning::Instance();
    const auto& spots = LevelLayout->UnlockSpawnLocations;
    const std::size_t number = tuning.UseDebugUnlockPosition ? tuning.DebugUnlockPosition : unlockOffset + unlockNumber;

    const auto box = Instantiate(UnLockBoxPrefab, spots[number % spots.size()]->Position()).GetComponent<UnLockBox>();
    box->SetupUnlockTextAndImage(unlockInfo);
    activeBlocks.push_back(box);
    placedBlocks.push_back(box);
    ++unlockNumber;
}

// The record for reconnecting

void GameControl::HostContinueData() {
    ContinueRoomInfo record;
    if (const auto& room = RoomManager::Instance().CurRoomData) {
        record.roomUUID = room->RoomUuid;
        record.hostIP = room->HostIP;
        record.hostPort = room->HostPort;
    }
    for (int slot = 0; slot < kLobbySlots; ++slot) record.playerIDList.push_back(Crypto::NewGuid(false));
    StoreReconnectRecord(record);
    RpcContinueData(record.ToJson());
}

void GameControl::OnContinueData(const std::string& json) {
    if (auto record = ContinueRoomInfo::FromJson(json)) StoreReconnectRecord(*record);
}

}  // namespace tarnwick
