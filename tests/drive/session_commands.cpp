// Brings up sessions without the menus or the room service, and shows their state. tests/e2e/session.py wraps these.

#include "drive/drive.h"
#include "engine/net/net_client.h"
#include "engine/scene/scenes.h"
#include "game/core/events/network_events.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/cursors/cursor.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_component.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller_monitor.h"
#include "game/input/touch_controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/services/data_manager.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_host_post_ready.h"
#include "sdk/game_server/room_access.h"
#include "sdk/launch.h"

namespace tarnwick::drive {
namespace {

class MessageCounter : public Object, public IGameEventListener {
public:
    std::map<std::string, int> countById;

    void HandleEvent(GameEvent& e) override {
        ++countById[std::to_string(e.As<NetworkMessageReceivedEvent>()->message.id)];
    }
};

std::unique_ptr<MessageCounter> messageCounter;

void CountMessages() {
    messageCounter = std::make_unique<MessageCounter>();
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*messageCounter, true);
}

void RunUntilScene(const std::string& scene) {
    constexpr int kPatienceFrames = 30 * 60;
    for (int frame = 0; Scenes::ActiveName() != scene; ++frame) {
        if (frame == kPatienceFrames) throw std::runtime_error("the game does not reach " + scene);
        RunFrames(1);
    }
}

LobbyManager& EnterHub(OnlineModeEnum mode) {
    RunUntilScene(GameState::kMainMenuScene);
    RunFrames(2);
    // Nobody signs in, so the procedures stay where they are and leave the session to these commands.
    GameEntry::ui->CloseWindow(UIWindowId::UILoginWindow);
    DataManager::Instance().onlineMode = mode;
    SessionStart::Instance().startLocal = mode == OnlineModeEnum::LOCAL;
    // As the main menu does: the touch controller is the main one, and its first player keeps the device's save.
    const Ref<TouchController> phone = GameState::Instance().touchController;
    ControllerMonitor::Instance().SetMainMenuController(phone);
    PlayerManager& players = PlayerManager::Instance();
    if (players.NumPlayers() == 0) players.AddPlayer(phone);
    CountMessages();

    Scenes::Load(GameState::kHubScene);
    RunUntilScene(GameState::kHubScene);
    return *LobbyManager::Instance();
}

/// A game with --host walks its own procedures. Only its wait for a room is skipped.
void BecomeDedicatedHost(int port) {
    LaunchOptions::Get().port = port;
    setenv(RoomAccess::kBindVariable, "127.0.0.1", 1);
    CountMessages();
    RunUntilScene(GameState::kHubScene);
    RunFrames(2);
    GameEntry::procedure->ChangeToState<ProcedureHostPostReady>();
}

Json Describe(const LobbyPlayer& player) {
    return {{"number", player.networkNumber.Get()},
            {"own", player.IsOwnPlayer()},
            {"name", player.playerName.Get()},
            {"colour", player.playerColor->ToHex()},
            {"animal", EnumName(player.pickedAnimal.Get())},
            {"status", static_cast<int>(player.playerStatus.Get())},
            {"outfits", player.characterOutfitsList.Items()}};
}

const Setup bareLevel([] { Scenes::Register("BareLevel", [] {}); });

const Command local("session-local", [](Arguments&, Json&) {
    LobbyManager& lobby = EnterHub(OnlineModeEnum::LOCAL);
    if (!NetClient::IsActive()) lobby.StartP2PHost();
});

const Command host("session-host", [](Arguments& args, Json&) {
    if (LaunchOptions::Get().host) return BecomeDedicatedHost(args.Int());
    LobbyManager& lobby = EnterHub(OnlineModeEnum::ONLINE);
    lobby.listenAddress = "127.0.0.1";
    lobby.networkPort = args.Int();
    if (!lobby.StartP2PHost()) throw std::runtime_error("cannot listen on that port");
});

const Command join("session-join", [](Arguments& args, Json&) {
    LobbyManager& lobby = EnterHub(OnlineModeEnum::ONLINE);
    lobby.SetClientConnectIPAndPort("127.0.0.1", args.Int());
    if (!lobby.StartP2PClient()) throw std::runtime_error("cannot connect");
});

const Command state("session", [](Arguments&, Json& answer) {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    answer["active"] = NetClient::IsActive();
    answer["owner"] = SessionSupervisor::GetRoomOwnerIndex().second + 1;
    answer["messages"] = messageCounter ? Json(messageCounter->countById) : Json::object();
    answer["idle_time"] = GameTuning::Instance().currentLobbyAfkAutoKickTime;
    answer["players"] = Json::array();
    answer["game_players"] = Json::array();
    if (!lobby) return;
    for (const auto& player : lobby->GetLobbyPlayers()) answer["players"].push_back(Describe(*player));
    for (const auto& player : GameObject::FindAllOfType<GamePlayer>()) {
        answer["game_players"].push_back(player->networkNumber.Get());
    }
});

/// A pick puts its player's hub cursor away on the machine that owns it, before the vote that starts a level; an
/// animal given by a command must do the same, or the cursor would be carried into the level.
void PutAwayPickersCursors() {
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
        const Ref<Cursor> cursor = player ? player->cursorInstance : nullptr;
        if (cursor && cursor->HasAuthority() && !cursor->disabled &&
            player->playerStatus >= LobbyPlayer::Status::CHARACTER) {
            cursor->Disable(false, false);
        }
    }
}

// On the host: NUMBER ANIMAL [OUTFIT...], as if that player had picked it in the hub.
const Command animal("session-animal", [](Arguments& args, Json&) {
    LobbyPlayer& player = *LobbyManager::Instance()->GetLobbyPlayer(args.Int());
    player.pickedAnimal = static_cast<Animals>(args.Int());
    player.playerStatus = LobbyPlayer::Status::CHARACTER;
    player.characterOutfitsList.Clear();
    while (!args.Empty()) player.characterOutfitsList.Add(args.Int());
    PutAwayPickersCursors();
});

// On a client, once the host has given the animals: its own players' cursors go, as a pick there would put them away.
const Command picked("session-picked", [](Arguments&, Json&) { PutAwayPickersCursors(); });

// On the host. The scene stands for the room's choice: an unlock shown on that level's door goes into it, as it
// would after a vote.
const Command scene("session-scene", [](Arguments& args, Json&) {
    const std::string level = args.Word();
    if (const Ref<LevelSelectController> hub = LevelSelectController::lastInstance) {
        hub->unlocks.NoteChosen(GameState::GetLevelFromSceneName(level));
    }
    LobbyManager::Instance()->ServerChangeScene(level);
});

const Command status("session-status", [](Arguments& args, Json&) {
    SessionSupervisor::GetLocalPlayer()->SetPlayerStatus(static_cast<LobbyPlayer::Status>(args.Int()));
});

const Command vote("session-vote", [](Arguments& args, Json&) {
    SendToHost(MsgVoteToKick{args.Int(), LobbyManager::Instance()->ALocalNetworkNumber(), true});
});

}  // namespace
}  // namespace tarnwick::drive
