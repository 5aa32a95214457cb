/*
 * Offers to resume an online game and carries the resume out. The prompt's buttons record an
 * answer, which the next update turns into a change of procedure. ProcedureContinue then loads the
 * stored record, heads for the hub and, once there, starts a client towards the recorded host.
 * Without a readable record it falls back to ProcedureClientPreReady.
 */
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "game/core/main_menu_in_play.h"
#include "game/core/session_start.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_extension.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"
#include "game/services/data_manager.h"
#include "game/services/room_manager.h"
#include "game/startup/procedure_client_pre_ready.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_continue.h"
#include "game/startup/procedure_continue_pre_ready.h"
#include "game/startup/procedure_game_room.h"

namespace tarnwick {

void ProcedureContinuePreReady::OnEnter(ProcedureFsm&) {
    // The machine keeps one instance of each procedure, so an answer from an earlier visit would
    // otherwise be acted on at once.
    isOK.reset();
    Log::Info("断线重连弹窗");
    UIExtension::OpenConfirmWindow(
        *GameEntry::ui, "是否断线重连", [this] { Accept(); }, [this] { Decline(); });
}

void ProcedureContinuePreReady::Accept() {
    Log::Info("点击-网络对战");
    if (const Ref<MainMenuHome> home = MainMenuHome::Find()) {
        RoomRules& rules = RoomRules::Instance();
        // Sets up an online start in the default mode before AllowStart is called.
        DataManager::Instance().onlineMode = OnlineModeEnum::ONLINE;
        SessionStart::Instance().startLocal = false;
        rules.gameMode = GameTuning::Instance().defaultGameMode;
        Log::Info("选择游戏模式为默认：{0}", EnumName(rules.gameMode));
        home->AllowStart();
    }
    // The resumed connection doesn't use this address: ProcedureContinue takes the host and port
    // from the stored record.
    RoomManager::Instance().curRoomData = RoomData{.roomUuid = "999999",
                                                   .roomNumber = 99,
                                                   .roomMaxPlayers = 4,
                                                   .hostIp = "127.0.0.1",
                                                   .hostPort = 9998,
                                                   .roomMode = 1};
    // Set last, so that the room data is in place when OnUpdate leaves.
    isOK = true;
}

void ProcedureContinuePreReady::Decline() {
    // Overwrites the record with an empty text, so the declined game isn't kept for later.
    RecordDataManager::SaveData(RecordDataManager::continueKey, "");
    isOK = false;
}

void ProcedureContinuePreReady::OnUpdate(ProcedureFsm& fsm) {
    // The first test asks whether there is an answer, the second what it is. A refusal is an
    // answer too, and leads to ProcedureClientPreReady.
    if (isOK) *isOK ? fsm.ChangeState<ProcedureContinue>() : fsm.ChangeState<ProcedureClientPreReady>();
}

void ProcedureContinue::OnEnter(ProcedureFsm& fsm) {
    // Allows one connection attempt for this visit.
    isStartedP2P = false;
    data = ContinueRoomInfo::FromJson(RecordDataManager::LoadData(RecordDataManager::continueKey));
    if (!data) return fsm.ChangeState<ProcedureClientPreReady>();
    Log::Info("进入断线重连流程");
    if (const Ref<MainMenuHome> home = MainMenuHome::Find()) {
        Log::Info("断线重连流程加载树屋(大厅)");
        home->GoToLobbyScene();
    }
}

void ProcedureContinue::OnUpdate(ProcedureFsm& fsm) {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    const bool arrived = Scenes::ActiveName() == GameState::kHubScene && MainMenuHome::isJumpToLobbyScene;
    // The order matters: the exchange runs only once the hub is active and a lobby exists. Put
    // first, it would use up the single attempt while the scene is still loading.
    if (!arrived || !lobby || std::exchange(isStartedP2P, true)) return;
    Log::Info("设置联机地址");
    // The address and the ready text are handed over before the client starts.
    lobby->SetClientConnectIPAndPort(data->hostIP, data->hostPort);
    lobby->readyText = data->ToJson();
    if (lobby->StartP2PClient()) fsm.ChangeState<ProcedureGameRoom>();
}

// Cleared so that a later visit doesn't take this jump for its own.
void ProcedureContinue::OnLeave(ProcedureFsm&) { MainMenuHome::isJumpToLobbyScene = false; }

}  // namespace tarnwick
