// Losing the host, rejoining its room, and tearing the session down.

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "engine/net/net_client.h"
#include "game/core/game_state.h"
#include "game/core/main_menu_in_play.h"
#include "game/core/session_start.h"
#include "game/frame/game_entry.h"
#include "game/frame/script_localization.h"
#include "game/frame/ui_extension.h"
#include "game/net/host_silence.h"
#include "game/net/loading_screen.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player_animal.h"
#include "game/net/player_cursor.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/net/user_message_manager.h"
#include "game/services/room_manager.h"

namespace tarnwick {
namespace {

// A room counts its host, so with more than this it has no seat left.
constexpr int kMaxPlayersBeforeJoining = 4;

// A live host is heard at least twice a second, by its pings alone, and a dedicated one builds a scene in less.
constexpr int kHostSilenceMs = 1000;
// While the host stays silent and its room lives on at the service, the service is asked again after this.
constexpr float kAskAgainSeconds = 2;

// The steps of a rejoin are free functions: the lobby manager that starts it is gone before it ends.

void LeaveSessionFor(const std::optional<std::string>& reason) {
    const bool hosts = LobbyManager::Instance() && LobbyManager::Instance()->isHost;
    if (!SessionStart::Instance().startLocal && !hosts) SessionSupervisor::Instance().AbortGameInProgress(reason);
    SessionSupervisor::AbortGameInProgressGracefully(reason);
}

void LeaveSession() { LeaveSessionFor(ScriptLocalization::Network::disconnected()); }

// The room is gone, so the room list is where a player goes on from; the dialog already said why.
void LeaveForRoomList() {
    SessionSupervisor::WaitForMainMenu([] {
        if (const auto home = MainMenuHome::Find()) home->OnClickPlayOnline();
    });
    LeaveSessionFor(std::nullopt);
}

void EndReconnect() {
    if (LobbyManager::Instance()) LobbyManager::Instance()->isReconnect = false;
}

void Tell(std::string text, std::function<void()> onYes) {
    GameEntry::ui->OpenWindow(UIWindowId::UICommonConfirmWindow,
                              UICommonConfirmData{"提示", std::move(text), std::move(onYes), {}, true});
}

void FailRejoin(std::string text) {
    UIExtension::CloseWaiting(*GameEntry::ui);
    Tell(std::move(text), [] {
        EndReconnect();
        LeaveSession();
    });
    Log::Error("Room not joined");
}

void FinishRejoin(const RoomData& room) {
    Log::Info("Joined the room {}", room.roomUuid);
    UIExtension::CloseWaiting(*GameEntry::ui);
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage("已重新连接", 5, UserMessageManager::UserMsgPriority::Lo, false);
    }
    EndReconnect();
    Log::Info("Reconnecting: 1");
    const auto reenter = SessionSupervisor::reenterTreeHouse;
    if (reenter && reenter()) Log::Info("Reconnecting: loading the tree house (hub)");
}

void RejoinFromMainMenu(const std::string& roomUuid, const std::string& password) {
    // The subscription keeps its own owner alive, and ends with it.
    const auto subscription = std::make_shared<Object>();
    SessionSupervisor::Instance().mainMenuEntered.Connect(*subscription, [=] {
        SessionSupervisor::Instance().mainMenuEntered.Disconnect(*subscription);
        RoomManager::Instance().JoinRoom(roomUuid, password, FinishRejoin, FailRejoin);
    });
    LeaveSession();
}

// The session that was told its room ended, once: the link's own end, which comes later, says nothing more.
Ref<LobbyManager> roomEndedFor;
// The session whose silent host is asked after just now, and when it may be asked again.
Ref<LobbyManager> askingFor;
float nextAsk = 0;  // unscaled seconds
const bool forgetsTheAsking = Resets::Add(Resets::Session, [] {
    askingFor = nullptr;
    nextAsk = 0;
});

void TellRoomEnded(LobbyManager& lobby) {
    if (roomEndedFor == &lobby) return;
    roomEndedFor = &lobby;
    Log::Info("The room has ended with its host");
    UIExtension::CloseWaiting(*GameEntry::ui);
    EndReconnect();
    Tell("房间已经结束了，即将返回房间列表。", LeaveForRoomList);
}

template <class T>
void DetachAllBelow(GameObject& parent) {
    for (const auto& held : parent.GetComponentsInChildren<T>(Search::IncludeInactive)) {
        held->SceneObject().SetParent(nullptr);
    }
}

}  // namespace

bool HostIsSilent(const LobbyManager& lobby) {
    return !lobby.isHost && lobby.isInOnlineGame && !SessionStart::Instance().startLocal &&
           NetClient::SilentMs() > kHostSilenceMs;
}

void WatchHostSilence(LobbyManager& lobby) {
    const RoomManager& rooms = RoomManager::Instance();
    const bool settled = !lobby.isReconnect && rooms.curRoomData && !rooms.isJoining;
    if (roomEndedFor == &lobby || askingFor || !settled || !HostIsSilent(lobby) || Time::Unscaled() < nextAsk) return;
    askingFor = &lobby;
    RoomManager::Instance().AskAfterRoom(rooms.curRoomData->roomUuid, [](RoomManager::RoomFate fate) {
        const Ref<LobbyManager> asking = std::exchange(askingFor, nullptr);
        nextAsk = Time::Unscaled() + kAskAgainSeconds;
        if (asking && fate == RoomManager::RoomFate::Ended && NetClient::IsActive()) TellRoomEnded(*asking);
    });
}

void LobbyManager::OnClientDisconnect() {
    Log::Info("[LobbyManager] Client disconnected");
    const bool wasClient = !std::exchange(isHost, false) && !SessionStart::Instance().startLocal;
    const bool wasKicked = std::exchange(isKicked, false);
    isClientDisconnected = true;
    GameEntry::ui->SetAlpha(1);
    GameEntry::ui->SetRayCastEnable(true);
    if (!wasClient || roomEndedFor == this) return;

    const RoomManager& rooms = RoomManager::Instance();
    if (wasKicked) return Tell("你已被踢出房间", [] {});
    const bool otherVersion = NetClient::RefusedFor() == Refusal::OtherVersion;
    if (otherVersion || rooms.isJoining) {
        // The hub was still loading behind its splash, which would hide the notice.
        LoadingScreen::FadeOut();
        return Tell(otherVersion ? "这个房间运行的是另一个版本的游戏。" : "加入房间失败，房间已满或已销毁",
                    LeaveSession);
    }

    // A room whose host died has ended with it, and trying again could only fail: the service knows which it is.
    isReconnect = true;
    const std::string roomUuid = rooms.curRoomData ? rooms.curRoomData->roomUuid : "";
    UIExtension::OpenWaiting(*GameEntry::ui);
    RoomManager::Instance().AskAfterRoom(roomUuid, [lobby = instance, roomUuid](RoomManager::RoomFate fate) {
        UIExtension::CloseWaiting(*GameEntry::ui);
        if (fate == RoomManager::RoomFate::Ended) {
            if (lobby) return TellRoomEnded(*lobby);
            EndReconnect();
            return Tell("房间已经结束了，即将返回房间列表。", LeaveForRoomList);
        }
        const auto rejoin = [lobby, roomUuid] {
            if (lobby) lobby->Rejoin(roomUuid);
        };
        UIExtension::OpenConfirmWindow(*GameEntry::ui, "游戏已断开连接,请检查网络并重试.", rejoin, LeaveSession);
    });
}

void LobbyManager::OnClientError(const std::string& fault) {
    Log::Error("Client error {}", fault);
    SessionSupervisor::AbortGameInProgressGracefully(std::nullopt);
}

void LobbyManager::OnLobbyClientAddPlayerFailed() {
    Log::Info("Failed to add player, leaving lobby");
    for (int number = 1; number <= 4; ++number) {
        if (const auto removed = PlayerManager::Instance().RemovePlayer(number)) removed->Reset(true);
    }
    SessionSupervisor::AbortGameInProgressGracefully(ScriptLocalization::Network::matchfull());
}

void LobbyManager::Rejoin(const std::string& roomUuid) {
    UIExtension::OpenWaiting(*GameEntry::ui);
    if (!SessionSupervisor::Instance().isInTreeHouse) return FailRejoin("网络异常，重连失败，即将返回主界面");

    RoomManager& rooms = RoomManager::Instance();
    const std::string password = rooms.curRoomData ? rooms.curRoomData->roomPassword : "";
    const auto onAnswer = [=](const RoomData& room, const auto& /*response*/) {
        if (room.roomCurrentPlayers > kMaxPlayersBeforeJoining) return FailRejoin("房间已满人，即将返回主界面。");
        if (room.roomState == RoomState::Gameing) return FailRejoin("游戏中不支持加入，重连失败，即将返回主界面");
        RejoinFromMainMenu(roomUuid, password);
    };
    rooms.QueryRoom(roomUuid, onAnswer, [](const std::string&) { FailRejoin("房间不存在，重连失败，即将返回主界面"); });
}

void LobbyManager::Disconnect() {
    lobbyScene.clear();
    if (NetClient::IsActive()) {
        Log::Info("Disconnecting all local players from game");
        auto players = GetLobbyPlayers();
        std::reverse(players.begin(), players.end());
        for (const auto& player : players) {
            if (!player->IsOwnPlayer()) continue;
            player->RemoveFromSession();
            player->SetPlayerStatus(LobbyPlayer::Status::INACTIVE);
        }
    }

    DetachAllBelow<PlayerAnimal>(GameState::Instance().SceneObject());
    DetachAllBelow<PlayerCursor>(GameState::Instance().SceneObject());
    for (const auto& player : PlayerManager::Instance().Players()) {
        player->SetPlayerCharacter(nullptr);
        player->SetPlayerCursor(nullptr);
    }

    StopSession();
    Log::Info("Client stopped, returning to main menu");
    isInOnlineGame = false;
    isClientDisconnected = false;
}

}  // namespace tarnwick
