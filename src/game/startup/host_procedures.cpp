#include <cstdlib>

#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/gf_log.h"
#include "game/core/session_start.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_component.h"
#include "game/hub/main_menu_control.h"
#include "game/input/mobile_phone_controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_manager_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/startup/cloud_host_heart_beat_component.h"
#include "game/startup/cloud_server_component.h"
#include "game/startup/data_manager.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_host_connect_ready.h"
#include "game/startup/procedure_host_post_ready.h"
#include "game/startup/procedure_host_pre_ready.h"
#include "game/startup/procedure_launch.h"
#include "game/startup/room_manager.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "sdk/game_server/room_access.h"

namespace tarnwick {

// The dedicated host's way from launch to a session, in order.

namespace {

/// A room offers the levels that its players may have earned, although the host never plays for any.
void LoadHostSave() {
    constexpr int kFirstEarnedLevel = 2;
    constexpr int kLastEarnedLevel = 5;
    StatTracker::Instance().LoadGameForMainUser();
    auto& levels = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("LevelsUnlocked");
    for (int level = kFirstEarnedLevel; level <= kLastEarnedLevel; ++level) levels.Set(level, true);
}

std::optional<LobbyTags> ParseLobbyTag(const std::string& text) {
    const auto number = ParseInt(text);
    return EnumFromName<LobbyTags>(number ? EnumName(static_cast<LobbyTags>(*number)) : text);
}

}  // namespace

void ProcedureHostPreReady::OnEnter(ProcedureFsm&) {
    GFLog::Info("Host: before setting up");
    ProcedureLaunch::RegisterManagers();
    GameEntry::CloudServer->InitSDK();
    GameEntry::CloudHostHeart->HostServerCheckHeartBeat();
    LoadHostSave();
}

void ProcedureHostPreReady::OnUpdate(ProcedureFsm& fsm) {
    if (Scenes::ActiveName() == GameState::kHubScene) return fsm.ChangeState<ProcedureHostConnectReady>();
    if (!leftMainMenu && Scenes::ActiveName() == GameState::kMainMenuScene) LeaveMainMenu();
}

void ProcedureHostPreReady::LeaveMainMenu() {
    const auto menu = GameObject::FindFirstOfType<MainMenuControl>();
    if (menu && !menu->HasStarted()) return;
    leftMainMenu = true;

    const auto home = GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive);
    if (menu && home) {
        const Ref<MobilePhoneController> controller = GameState::GetInstance().mobilePhoneController;
        if (!controller) GFLog::Error("No controller!");
        menu->JoinControllerToMainMenu(*controller, true);
        home->OnClickPlayOnline();
        GameEntry::UI->CloseWindow(UIWindowId::UIRoomListWindow);
        // The book has played its part, and nobody looks at it here: it goes before the hub is built beside it.
        if (menu->inventoryBook) Destroy(menu->inventoryBook->SceneObject());
    } else {
        GFLog::Error("The main menu is not complete: entering the hub at once");
        DataManager::Instance().OnlineMode = OnlineModeEnum::ONLINE;
        SessionStart& start = SessionStart::Instance();
        start.StartLocal = false;
        RoomRules::Instance().gameMode = GameTuning::Instance().DefaultGameMode;
    }
    PlayerManager& players = PlayerManager::GetInstance();
    if (players.NumPlayers() == 0) players.AddPlayer(GameState::GetInstance().mobilePhoneController);
    // Not behind the loading screen, which nobody watches here, and which gives up on a hub that is slow to come up.
    Scenes::Load(GameState::kHubScene);
}

void ProcedureHostConnectReady::OnEnter(ProcedureFsm&) {
    GFLog::Info("Host: setting up");
    m_IsStatedP2P = m_IsStartedP2PSuccess = foundRoom = false;
    nextQueryAt = 0;
}

void ProcedureHostConnectReady::OnUpdate(ProcedureFsm& fsm) {
    if (!m_IsStatedP2P && LobbyManager::instance) StartHosting();
    if (foundRoom) return fsm.ChangeState<ProcedureHostPostReady>();
    if (m_IsStartedP2PSuccess && GameEntry::CloudServer->allocated && Time::Real() >= nextQueryAt) LookRoomUp();
}

void ProcedureHostConnectReady::StartHosting() {
    LobbyManager& lobby = *LobbyManager::instance;
    m_IsStatedP2P = true;
    lobby.SetServerListenIPAndPort();
    if (const char* address = std::getenv(RoomAccess::kBindVariable)) lobby.listenAddress = address;
    lobby.checkTicket = [](const std::string& ticket) { return GameEntry::CloudServer->AdmitsTicket(ticket); };
    lobby.accountOf = [](ConnectionId connection) {
        return GameEntry::CloudServer->TicketPlayer(NetHost::TicketOf(connection));
    };
    m_IsStartedP2PSuccess = lobby.StartP2PHost();
    // A host that cannot listen is of no use, and must not be given a room.
    m_IsStartedP2PSuccess ? GameEntry::CloudServer->Ready() : GameEntry::CloudServer->ShutDown();
}

void ProcedureHostConnectReady::LookRoomUp() {
    const CloudServerComponent::ServerInfo& server = GameEntry::CloudServer->GetServerInfo();
    GFLog::Info("Host: reading its room {0} at {1}:{2}", server.roomId, server.ip, server.port);
    nextQueryAt = INFINITY;

    const auto onRoom = [this](const RoomData& room, const QueryRoomResponse& response) {
        if (response.allocationInfo.status != "allocated") {
            nextQueryAt = 0;
            return;
        }
        GFLog::Info("Host: its room was read and kept");
        GFLog::Info("Room read: {0}:{1}", room.HostIP, room.HostPort);
        RoomManager::Instance().CurRoomData = room;
        GameEntry::CloudServer->PublishRoom();
        foundRoom = true;
    };
    const auto onFail = [this](const std::string&) {
        GFLog::Info("Host: its room could not be read; trying again");
        nextQueryAt = Time::Real() + 1;
    };
    RoomManager::Instance().QueryRoom(server.roomId, onRoom, onFail);
}

void ProcedureHostPostReady::OnEnter(ProcedureFsm&) {
    GFLog::Info("Host: after setting up");
    m_MovePositionDelayTimer = 0;
    m_SelectCharacter = nullptr;
}

void ProcedureHostPostReady::OnUpdate(ProcedureFsm& fsm) {
    if (!m_SelectCharacter && !ChooseHostCharacter()) return;
    m_MovePositionDelayTimer += Time::Delta();
    if (m_MovePositionDelayTimer < m_MovePositionDelay) return;
    MoveToFarmButton();
    fsm.ChangeState<ProcedureGameRoom>();
}

bool ProcedureHostPostReady::ChooseHostCharacter() {
    const Ref<LobbyPlayer> player = LobbyManagerManager::GetLocalPlayer();
    if (!player || !player->LocalPlayer || !player->Initialized) return false;
    for (const auto& character : GameObject::FindAllOfType<Character>()) {
        if (character->AnimalType == Animals::HOST_USE) m_SelectCharacter = character;
    }
    if (!m_SelectCharacter) return false;
    player->RequestPickCharacter(*m_SelectCharacter);
    if (RoomManager::Instance().CurRoomData) ApplyRoomRules();
    return true;
}

void ProcedureHostPostReady::ApplyRoomRules() {
    const RoomData& room = *RoomManager::Instance().CurRoomData;
    if (const auto tag = ParseLobbyTag(room.RoomTag)) {
        SessionStart::Instance().lobbyTag = *tag;
        SendToHost(MsgGameRuleSet{TabletRule::LobbyOptionsTag, static_cast<int>(*tag)});
    }
    // The room's creator wrote this number.
    const auto mode = EnumFromName<GameMode>(EnumName(static_cast<GameMode>(room.RoomMode))).value_or(GameMode::PARTY);
    GFLog::Info("First game mode: {0}", EnumName(mode));
    LobbyManager::instance->ChangeGameModeOnClient(mode);
}

void ProcedureHostPostReady::MoveToFarmButton() {
    GFLog::Info("The host's player has picked the level Farm");
    if (const auto button = GameObject::Find("TreeHouseStates/Below/Level0/VoteButton_Farm")) {
        m_SelectCharacter->SceneObject().SetPosition(button->Position() + Vec3(0, 1, 0));
    }
}

}  // namespace tarnwick
