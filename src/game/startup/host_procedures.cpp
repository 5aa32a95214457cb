/*
 * Takes a dedicated host from launch to a running session without anyone at the screen. It passes
 * through the main menu by code, loads the hub, starts listening, and only then reports itself
 * ready for a room. Once allocated, it looks the room up until it can be read, keeps it as the
 * current room and has it published. Last, it picks the host's own character, applies the room's
 * rules and places the character at a level's vote button.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/main_menu_in_play.h"
#include "game/core/session_start.h"
#include "game/core/worker_thread_manager.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/data_manager.h"
#include "game/services/room_manager.h"
#include "game/startup/cloud_host_heart_beat_component.h"
#include "game/startup/cloud_server_component.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_host_connect_ready.h"
#include "game/startup/procedure_host_post_ready.h"
#include "game/startup/procedure_host_pre_ready.h"
#include "game/startup/procedure_launch.h"
#include "sdk/game_server/room_access.h"

namespace tarnwick {

// The dedicated host's way from launch to a session, in order.

namespace {

/// A room offers the levels that its players may have earned, although the host never plays for any.
void LoadHostSave() {
    constexpr int kFirstEarnedLevel = 2;
    constexpr int kLastEarnedLevel = 5;
    StatTracker::Instance().LoadGameForMainUser();
    // Sets entries 2 to 5, both ends included, in the loaded save, so loading must come first.
    auto& levels = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("LevelsUnlocked");
    for (int level = kFirstEarnedLevel; level <= kLastEarnedLevel; ++level) levels.Set(level, true);
}

// Accepts a tag as a number or as a name. A number is turned into its name and looked up again, so
// one that matches no tag gives nothing instead of an invalid enum value.
std::optional<LobbyTags> ParseLobbyTag(const std::string& text) {
    const auto number = ParseInt(text);
    return EnumFromName<LobbyTags>(number ? EnumName(static_cast<LobbyTags>(*number)) : text);
}

}  // namespace

void ProcedureHostPreReady::OnEnter(ProcedureFsm&) {
    Log::Info("Host: before setting up");
    ProcedureLaunch::RegisterManagers();
    GameEntry::cloudServer->InitSDK();
    // Can start this early, because the watch itself waits for a ready server, a room and a
    // player.
    GameEntry::cloudHostHeart->HostServerCheckHeartBeat();
    // The save's loading hands file work to the worker, which the start-up would otherwise start only later.
    WorkerThreadManager::Instance().Initialize();
    LoadHostSave();
}

void ProcedureHostPreReady::OnUpdate(ProcedureFsm& fsm) {
    if (Scenes::ActiveName() == GameState::kHubScene) return fsm.ChangeState<ProcedureHostConnectReady>();
    if (!leftMainMenu && Scenes::ActiveName() == GameState::kMainMenuScene) LeaveMainMenu();
}

// Called on each update in the main menu scene until it succeeds. A menu that is still setting up
// postpones it; a missing menu or home page takes the second branch, so the host still reaches the
// hub.
void ProcedureHostPreReady::LeaveMainMenu() {
    const Ref<MainMenuInPlay> menu = MainMenuInPlay::Current();
    if (menu && !menu->IsSetUp()) return;
    leftMainMenu = true;

    const Ref<MainMenuHome> home = MainMenuHome::Find();
    if (menu && home) {
        const Ref<TouchController> controller = GameState::Instance().touchController;
        if (!controller) Log::Error("No controller!");
        menu->JoinControllerToMainMenu(*controller, true);
        home->OnClickPlayOnline();
        GameEntry::ui->CloseWindow(UIWindowId::UIRoomListWindow);
        // The book has played its part, and nobody looks at it here: it goes before the hub is built beside it.
        menu->DiscardBook();
    } else {
        Log::Error("The main menu is not complete: entering the hub at once");
        // Without the menu's button, the online mode, the session kind and the game mode are set
        // by hand here.
        DataManager::Instance().onlineMode = OnlineModeEnum::ONLINE;
        SessionStart& start = SessionStart::Instance();
        start.startLocal = false;
        RoomRules::Instance().gameMode = GameTuning::Instance().defaultGameMode;
    }
    PlayerManager& players = PlayerManager::Instance();
    // Adds a player only when there is none yet, so the host does not end up with two.
    if (players.NumPlayers() == 0) players.AddPlayer(GameState::Instance().touchController);
    // Not behind the loading screen, which nobody watches here, and which gives up on a hub that is slow to come up.
    Scenes::Load(GameState::kHubScene);
}

void ProcedureHostConnectReady::OnEnter(ProcedureFsm&) {
    Log::Info("Host: setting up");
    isStartedP2P = isStartedP2PSuccess = foundRoom = false;
    // Zero lets the first lookup run as soon as the host is allocated.
    nextQueryAt = 0;
    failedLookups = 0;
}

void ProcedureHostConnectReady::OnUpdate(ProcedureFsm& fsm) {
    if (!isStartedP2P && LobbyManager::Instance()) StartHosting();
    // The lookup's callback only sets this flag; the change of procedure happens here, in the
    // procedure's own update.
    if (foundRoom) return fsm.ChangeState<ProcedureHostPostReady>();
    if (isStartedP2PSuccess && GameEntry::cloudServer->allocated && Time::Real() >= nextQueryAt) LookRoomUp();
}

void ProcedureHostConnectReady::StartHosting() {
    LobbyManager& lobby = *LobbyManager::Instance();
    isStartedP2P = true;
    lobby.SetServerListenIPAndPort();
    if (const char* address = std::getenv(RoomAccess::kBindVariable)) lobby.listenAddress = address;
    // Both callbacks ask the cloud server at the time of the call, so they follow the allocation:
    // before it each ticket is admitted and no account is known, afterwards the ticket is read.
    lobby.checkTicket = [](const std::string& ticket) { return GameEntry::cloudServer->AdmitsTicket(ticket); };
    lobby.accountOf = [](ConnectionId connection) {
        return GameEntry::cloudServer->TicketPlayer(NetHost::TicketOf(connection));
    };
    isStartedP2PSuccess = lobby.StartP2PHost();
    // A host that cannot listen is of no use, and must not be given a room.
    isStartedP2PSuccess ? GameEntry::cloudServer->Ready() : GameEntry::cloudServer->ShutDown();
}

void ProcedureHostConnectReady::LookRoomUp() {
    const CloudServerComponent::ServerInfo& server = GameEntry::cloudServer->GetServerInfo();
    Log::Info("Host: reading its room {0} at {1}:{2}", server.roomId, server.ip, server.port);
    // Holds back further lookups while this one is under way. The callbacks open the way again: at
    // once if the room is not yet allocated, or a second after a failure, so one at 12.4 is
    // followed by another from 13.4.
    nextQueryAt = INFINITY;

    const auto onRoom = [this](const RoomData& room, const QueryRoomResponse& response) {
        if (response.allocationInfo.status != "allocated") {
            nextQueryAt = 0;
            return;
        }
        Log::Info("Host: its room was read and kept");
        Log::Info("Room read: {0}:{1}", room.hostIp, room.hostPort);
        // The room is stored before publishing starts, since the publishing loop reads it from
        // there.
        RoomManager::Instance().curRoomData = room;
        GameEntry::cloudServer->PublishRoom();
        foundRoom = true;
    };
    // Until its owner writes them, a room may hold fewer properties than the game reads: the host says so once, and
    // asks again each second while the room waits for its first player.
    const auto onFail = [this, roomId = server.roomId](const std::string&) {
        // The counter is reset only on entering the procedure, so later failures of the same visit
        // stay out of the log.
        if (failedLookups++ == 0)
            Log::Warning("Host: its room {} could not be read yet; it asks again each second", roomId);
        nextQueryAt = Time::Real() + 1;
    };
    RoomManager::Instance().QueryRoom(server.roomId, onRoom, onFail);
}

void ProcedureHostPostReady::OnEnter(ProcedureFsm&) {
    Log::Info("Host: after setting up");
    movePositionDelayTimer = 0;
    selectCharacter = nullptr;
}

void ProcedureHostPostReady::OnUpdate(ProcedureFsm& fsm) {
    // The delay counts from the update in which the character was chosen; until then the timer
    // stands still.
    if (!selectCharacter && !ChooseHostCharacter()) return;
    movePositionDelayTimer += Time::Delta();
    if (movePositionDelayTimer < movePositionDelay) return;
    MoveToFarmButton();
    fsm.ChangeState<ProcedureGameRoom>();
}

// Returns false until the local player is initialized and a character of the host's type exists,
// and the next update tries again. The pick and the room's rules are thus sent only once per
// visit.
bool ProcedureHostPostReady::ChooseHostCharacter() {
    const Ref<LobbyPlayer> player = SessionSupervisor::GetLocalPlayer();
    if (!player || !player->localPlayer || !player->initialized) return false;
    for (const auto& character : GameObject::FindAllOfType<Character>()) {
        if (character->animalType == Animals::HostUse) selectCharacter = character;
    }
    if (!selectCharacter) return false;
    player->RequestPickCharacter(*selectCharacter);
    if (RoomManager::Instance().curRoomData) ApplyRoomRules();
    return true;
}

// Passes the room's tag and mode on to the session. An unreadable tag leaves the present one in
// place, while a mode number without a known name falls back to PARTY.
void ProcedureHostPostReady::ApplyRoomRules() {
    const RoomData& room = *RoomManager::Instance().curRoomData;
    if (const auto tag = ParseLobbyTag(room.roomTag)) {
        SessionStart::Instance().lobbyTag = *tag;
        SendToHost(MsgGameRuleSet{TabletRule::LobbyOptionsTag, static_cast<int>(*tag)});
    }
    // The room's creator wrote this number.
    const auto mode = EnumFromName<GameMode>(EnumName(static_cast<GameMode>(room.roomMode))).value_or(GameMode::PARTY);
    Log::Info("First game mode: {0}", EnumName(mode));
    LobbyManager::Instance()->ChangeGameModeOnClient(mode);
}

void ProcedureHostPostReady::MoveToFarmButton() {
    Log::Info("The host's player has picked the level Farm");
    // The character lands one unit above the button: from (3, 0, 5) that is (3, 1, 5). Without the
    // button it stays where it is, and the procedure still moves on.
    if (const auto button = GameObject::Find("TreeHouseStates/Below/Level0/VoteButton_Farm")) {
        selectCharacter->SceneObject().SetPosition(button->Position() + Vec3(0, 1, 0));
    }
}

}  // namespace tarnwick
