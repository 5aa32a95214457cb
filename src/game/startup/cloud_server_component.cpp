/*
 * Ties a dedicated host to the scheduler that gives it a room and to the web service that lists
 * that room. Ready reports the host and watches its record; the first allocation stores the room
 * and its credential, rechecks the connections and starts the regular check-in. PublishRoom
 * separately keeps the listed room in step with the lobby. ShutDown, which a refused check-in also
 * calls, ends the room before the program.
 */
#include "game/startup/cloud_server_component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/net_host.h"
#include "engine/storage/encoding.h"
#include "game/frame/game_entry.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/session_supervisor.h"
#include "game/services/cloud_config.h"
#include "game/services/room_json.h"
#include "game/services/room_manager.h"
#include "game/services/web_request_component.h"
#include "sdk/game_server/room_access.h"

namespace tarnwick {

void CloudServerComponent::Publish() { GameEntry::cloudServer = *this; }
namespace {

// Takes the map by value, so masking the credential for the log leaves the caller's record intact.
std::string WithoutCredential(std::map<std::string, std::string> annotations) {
    annotations[RoomAccess::kCredentialAnnotation] = "***";
    return room_json::Write(annotations);
}

void DescribeSession(const LobbyManager& lobby, RoomData& room) {
    room.roomCurrentPlayers = lobby.GetLobbyPlayers().size();
    room.roomState = SessionSupervisor::Instance().isInTreeHouse ? RoomState::Ready : RoomState::Gameing;
    // Net ids here run one above the owner's index: index 0 is looked up as id 1. An empty
    // nickname keeps the owner already listed.
    const std::string owner = room.GetNetIDNickname(SessionSupervisor::GetRoomOwnerIndex().second + 1);
    if (!owner.empty()) room.roomOwner = owner;
    // The owner changes the rules on the host, and the list shows them as they are, not as the room began.
    RoomManager::DescribeRules(room);
}

}  // namespace

void CloudServerComponent::InitSDK() {
    SceneObject().AddComponent<GameServerSdk>();
    Log::Info("Cloud set up");
}

void CloudServerComponent::Ready() {
    Log::Info("Host: cloud ready");
    isReady = true;
    StartRoutine(ReportAndWatch());
}

Routine CloudServerComponent::ReportAndWatch() {
    // The watch begins only once the ready report has finished.
    co_await GameServerSdk::Ready();
    co_await GameServerSdk::Watch(std::bind_front(&CloudServerComponent::OnGameServerChanged, this));
}

void CloudServerComponent::OnGameServerChanged(const GameServerRecord& record) {
    if (record.state != "Allocated") return;
    Log::Info("Game server: " + record.name);
    Log::Info("Annotations: " + WithoutCredential(record.annotations));
    serverInfo = {record.address, record.ports.at(0), record.annotations.at(RoomAccess::kRoomAnnotation)};
    credential = record.annotations.at(RoomAccess::kCredentialAnnotation);
    Log::Info("Host address: " +
              room_json::Write({{"ip", serverInfo.ip}, {"port", serverInfo.port}, {"roomId", serverInfo.roomId}}));

    // Written before any room request is sent, as the check-in below relies on this address and
    // login. The login is room id and credential joined by a colon, then encoded.
    SettingsFile::SetText(CloudConfig::kAddressSetting, record.annotations.at(RoomAccess::kServiceAnnotation));
    SettingsFile::SetText(CloudConfig::kAuthSetting, ToBase64(serverInfo.roomId + ":" + credential));
    // The record may be reported as allocated more than once. Repeats refresh the values above,
    // but the steps below run once.
    if (std::exchange(allocated, true)) return;

    // These connections came in while every ticket was admitted. The flag is set by now, so the
    // same test really reads their tickets.
    for (const ConnectionId early : NetHost::Connections()) {
        if (!AdmitsTicket(NetHost::TicketOf(early))) NetHost::Disconnect(early);
    }
    StartRoutine(CheckIn());
}

bool CloudServerComponent::AdmitsTicket(const std::string& ticket) const {
    return !allocated || RoomAccess::ReadTicket(credential, ticket);
}

std::optional<std::string> CloudServerComponent::TicketPlayer(const std::string& ticket) const {
    return allocated ? RoomAccess::ReadTicket(credential, ticket) : std::nullopt;
}

Routine CloudServerComponent::CheckIn() {
    // A service that is merely out of reach is no reason to end a game.
    const auto onError = [this](int status) {
        // These two statuses are taken to mean that the room is over for this host; after others
        // the loop simply asks again.
        if (status == 400 || status == 401) ShutDown();
    };
    for (;;) {
        co_await RealSeconds(RoomAccess::kCheckInInterval.count());
        GameEntry::webRequest->Get(CloudConfig::RoomUrl(serverInfo.roomId), CloudConfig::GetRoomRequestHeader(), {},
                                   onError);
    }
}

void CloudServerComponent::PublishRoom() { StartRoutine(KeepRoomPublished()); }

Routine CloudServerComponent::KeepRoomPublished() {
    constexpr float kInterval = 0.25f;
    RoomManager& rooms = RoomManager::Instance();
    const auto onUpdated = [](const UpdateRoomDataResponse&) { Log::Info("Room updated (host)"); };
    // Forgetting what was sent makes the next pass see a difference and send the room again.
    const auto sendAgain = [this](const std::string&) { published.Clear(); };
    while (!isShutDown) {
        if (LobbyManager::Instance() && rooms.curRoomData) {
            DescribeSession(*LobbyManager::Instance(), *rooms.curRoomData);
            const RoomCustomProperties current = rooms.curRoomData->GetCustomProperties();
            // The new state is stored before the answer arrives, so an unchanged room is not sent
            // again every 0.25 s while the request is under way.
            if (std::exchange(published, current) != current) {
                rooms.UpdateRoomData(rooms.curRoomData->roomUuid, {current}, onUpdated, sendAgain);
            }
        }
        co_await RealSeconds(kInterval);
    }
}

void CloudServerComponent::ShutDown() {
    if (std::exchange(isShutDown, true)) return;
    Log::Info("Cloud Shutdown.");
    StartRoutine(HandBack());
}

// Deletes the room first, if there is one, and waits for that request to end, whether or not it
// succeeded. Quitting earlier could cut it off.
Routine CloudServerComponent::HandBack() {
    if (allocated) {
        const auto report = Http::Send({.method = "DELETE",
                                        .url = CloudConfig::RoomUrl(serverInfo.roomId),
                                        .headers = CloudConfig::GetRoomRequestHeader(),
                                        .timeout = 3});
        while (!report->done) co_await NextFrame();
    }
    co_await GameServerSdk::Shutdown();
    Engine::RequestQuit();
}

}  // namespace tarnwick
