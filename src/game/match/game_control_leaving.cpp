// The end of a match, the scene's clean-up before the next, and the record for reconnecting, which outlasts it.

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/cursors/cursor.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/coroutine_component.h"
#include "game/frame/game_entry.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/session_supervisor.h"
#include "game/save/achievement_checker.h"
#include "game/save/stat_tracker.h"
#include "game/services/room_manager.h"
#include "game/startup/record_data_manager.h"

namespace tarnwick {
namespace {

/// Fills in this machine's player; without one, nothing is stored.
void StoreReconnectRecord(ContinueRoomInfo& record) {
    const auto player = SessionSupervisor::GetLocalPlayer();
    if (!player || player->networkNumber < 1 || player->networkNumber > Count(record.playerIDList)) return;
    // Network numbers start at 1 and the list at 0, so player 3 takes playerIDList[2]. The guard
    // above turns away 0 and anything beyond the list.
    record.localPlayerID = record.playerIDList[player->networkNumber - 1];
    record.localSelectPlayer = EnumName(player->pickedAnimal.Get());
    RecordDataManager::SaveData(RecordDataManager::continueKey, record.ToJson());
}

}  // namespace

// Destroys the whole scene object that carries the component, not the component alone. Null is
// ignored, so callers may pass members that were never set.
void GameControl::CheckNullAndDestroy(Ref<Component> component) {
    if (component) Destroy(component->SceneObject());
}

void GameControl::SetupEnd() {
    Log::Info("Game ending");
    phases.Entered(GamePhase::END);
    if (HasAuthority()) phases.Send(GamePhase::END);
    leaving.SendGameEnd(true);

    int playersHere = 0;
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) playersHere += player->localPlayer ? 1 : 0;
    // The achievement needs an online match with at least two players on this machine; with one
    // local player the method ends here.
    if (!IsOnline() || playersHere < 2) return;
    for (const auto& save : StatTracker::Instance().GetActiveUserSaveFileDatas()) {
        AchievementChecker::Instance().TakinOnTheWorldAchievementUnlock(*save);
    }
}

void GameControl::CleanUpSceneForLoad() {
    cleanUpStarted = true;
    if (levelLayout) {
        // The list of these objects belongs to the level, so it must be worked through before
        // levelLayout itself is destroyed below.
        for (const auto& object : levelLayout->deletePreUnload) Destroy(object);
    }
    CheckNullAndDestroy(levelLayout);
    CheckNullAndDestroy(invBookInstance);
    CheckNullAndDestroy(graphPaper);
    for (const auto& piece : Placeable::allPlaceables) CheckNullAndDestroy(piece);
    for (const auto& player : Players()) {
        CheckNullAndDestroy(player->characterInstance);
        CheckNullAndDestroy(player->cursorInstance);
    }
}

void GameControl::OnStartFadingOut(bool /*toMainMenu*/, const std::string& levelSceneName) {
    leaving.OnStartFadingOut(levelSceneName);
}

void GameControl::MoveHostCharacterToLevelFarmPosition() {
    // The button is looked up only after the half second, and the callback checks lobby and server
    // role at that point, since either may have changed during the wait.
    GameEntry::coroutine->RunAfter(0.5f, [] {
        const auto button = GameObject::Find("TreeHouseStates/Below/Level0/VoteButton_Farm");
        if (!button || !LobbyManager::Instance() || !IsServer()) return;
        for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
            if (!player->IsOwnPlayer() || player->pickedAnimal != Animals::HostUse || !player->characterInstance)
                continue;
            player->characterInstance->PositionCharacter(button->Position() + Vec3(0, 1, 0));
        }
    });
}

// The record for reconnecting

void GameControl::HostContinueData() {
    // Without a current room the room fields keep their defaults, and the record is still stored
    // and sent.
    ContinueRoomInfo record;
    if (const auto& room = RoomManager::Instance().curRoomData) {
        record.roomUUID = room->roomUuid;
        record.hostIP = room->hostIp;
        record.hostPort = room->hostPort;
    }
    // One fresh id for each lobby slot, taken or not, so that a network number from 1 to
    // kLobbySlots finds its id in the list.
    for (int slot = 0; slot < kLobbySlots; ++slot) record.playerIDList.push_back(Crypto::NewGuid(false));
    StoreReconnectRecord(record);
    // Sent after the host has stored its copy, so the JSON may also hold the host's own id and
    // animal. A receiver overwrites both in StoreReconnectRecord before it saves.
    rpcContinueData(record.ToJson());
}

void GameControl::OnContinueData(const std::string& json) {
    // A message that yields no record leaves what was stored before untouched.
    if (auto record = ContinueRoomInfo::FromJson(json)) StoreReconnectRecord(*record);
}

}  // namespace tarnwick
