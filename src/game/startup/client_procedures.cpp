/*
 * Moves a player's client from launch into a session as a chain of procedures, where OnEnter
 * prepares a step and OnUpdate polls until the next one may begin. Scene names drive the waits:
 * the main menu scene ends the launch and the hub scene ends the preparation. The connection step
 * then picks an address from the data manager's mode and the current room, starts the lobby, and
 * hands over to the room step, which introduces the player to the host once.
 */
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "game/core/sdk_runtime_data.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/session_supervisor.h"
#include "game/save/stat_tracker.h"
#include "game/services/data_manager.h"
#include "game/services/manager_center_component.h"
#include "game/services/room_manager.h"
#include "game/startup/procedure_check_continue.h"
#include "game/startup/procedure_client_connect_ready.h"
#include "game/startup/procedure_client_pre_ready.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_launch.h"
#include "game/startup/procedure_main_menu.h"
#include "game/startup/procedure_sdk.h"
#include "game/startup/sdk_entry.h"

namespace tarnwick {

// A player's way from launch to a session, in order. ProcedureSDK comes between the main menu and the check.

void ProcedureLaunch::RegisterManagers() {
    ManagerCenterComponent::RegisterManager<RoomManager>();
    ManagerCenterComponent::RegisterManager<DataManager>();
}

void ProcedureLaunch::OnEnter(ProcedureFsm&) {
    Log::Info("进入启动流程！");
    SDKEntry::sdk->Logout();
    RegisterManagers();
}

void ProcedureLaunch::OnUpdate(ProcedureFsm& fsm) {
    if (Scenes::ActiveName() == GameState::kMainMenuScene) fsm.ChangeState<ProcedureMainMenu>();
}

void ProcedureMainMenu::OnEnter(ProcedureFsm& fsm) {
    Log::Info("进入主菜单流程~");
    StatTracker::Instance().LoadGameForMainUser();
    fsm.ChangeState<ProcedureSDK>();
}

void ProcedureCheckContinue::OnEnter(ProcedureFsm&) { Log::Info("进入检测断线重连流程~"); }
void ProcedureCheckContinue::OnUpdate(ProcedureFsm& fsm) { fsm.ChangeState<ProcedureClientPreReady>(); }

void ProcedureClientPreReady::OnEnter(ProcedureFsm&) { Log::Info("进入客户端前置准备流程！"); }

void ProcedureClientPreReady::OnUpdate(ProcedureFsm& fsm) {
    if (Scenes::ActiveName() == GameState::kHubScene) fsm.ChangeState<ProcedureClientConnectReady>();
}

void ProcedureClientConnectReady::OnEnter(ProcedureFsm&) {
    Log::Info("进入客户端连接准备流程~");
    // Cleared on each visit, because the flag allows one start per visit and would otherwise block
    // the next session.
    isStartedP2P = false;
}

// Returns false while no mode is chosen, or while online play has no room yet; OnUpdate then asks
// again on its next call.
bool ProcedureClientConnectReady::SetConnectAddress(LobbyManager& lobby) {
    constexpr int kLocalPort = 9998;
    std::optional<RoomData>& room = RoomManager::Instance().curRoomData;
    if (DataManager::Instance().IsLocalMode()) {
        // A local session belongs to no room, so one left from online play must not linger.
        room.reset();
        lobby.SetClientConnectIPAndPort("127.0.0.1", kLocalPort);
        return true;
    }
    if (!DataManager::Instance().IsOnlineMode() || !room) return false;
    lobby.SetClientConnectIPAndPort(room->hostIp, room->hostPort);
    lobby.ticket = room->ticket;
    return true;
}

void ProcedureClientConnectReady::OnUpdate(ProcedureFsm& fsm) {
    // A start that failed leads back there, and the next session needs a visit of its own.
    if (Scenes::ActiveName() == GameState::kMainMenuScene) return fsm.ChangeState<ProcedureMainMenu>();

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (isStartedP2P || !lobby || !SetConnectAddress(*lobby)) return;
    // Set before the start, so a failed attempt is not repeated on every update.
    isStartedP2P = true;
    const bool started = DataManager::Instance().IsLocalMode() ? lobby->StartP2PHost() : lobby->StartP2PClient();
    if (started) fsm.ChangeState<ProcedureGameRoom>();
}

void ProcedureGameRoom::OnEnter(ProcedureFsm&) {
    isSend = false;
    Log::Info("Entering the room");
}

void ProcedureGameRoom::OnUpdate(ProcedureFsm&) {
    // Waits for a lobby and a user id; a host sends nothing here.
    if (isSend || !LobbyManager::Instance() || LobbyManager::Instance()->isHost || SDKRuntimeData::userId.empty())
        return;
    const Ref<LobbyPlayer> player = SessionSupervisor::GetLocalPlayer();
    // The player object may come later than the connection. The flag is still clear, so the next
    // update tries again.
    if (!player) return;
    isSend = true;
    const RoomPlayerInfo info{player->networkNumber, DataManager::Instance().selfPlayerId, SDKRuntimeData::userNick};
    Log::Info("客户端连接id:{0}", info.netId);
    player->cmdSendAddPlayerInfo(info.ToJson());
}

}  // namespace tarnwick
