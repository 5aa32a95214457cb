/*
 * Talks to the room service and turns its answers into RoomData. Creating, joining, querying and
 * listing each send a request and finish in a callback; a create or join that succeeds goes
 * through Enter, which fills curRoomData, and LeaveRoom takes the room's id from there. Changes to
 * a room do not go out at once: UpdateRoomData parks them in a map that OnUpdate empties, so they
 * are sent only while the manager is being updated. Quick join is the list query followed by a
 * random pick from the rooms it returned.
 */
#include "game/services/room_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "game/core/game_state.h"
#include "game/core/sdk_runtime_data.h"
#include "game/core/session_start.h"
#include "game/frame/game_entry.h"
#include "game/frame/modifiers.h"
#include "game/frame/ui_extension.h"
#include "game/input/touch_panel.h"
#include "game/rules/room_rules.h"
#include "game/services/cloud_config.h"
#include "game/services/cloud_room_component.h"
#include "game/services/data_manager.h"
#include "game/services/manager_center_component.h"
#include "game/services/web_request_component.h"

namespace tarnwick {
namespace {

// In seconds. One clock serves all rooms, so whatever waits goes out in the same pass.
constexpr float kUpdateInterval = 1;
constexpr int kCreatorNetId = 2;
constexpr int kScorePerPoint = 50;

/// Nothing for a room whose properties cannot be read, which each caller tells in its own way: a list leaves the room
/// out, and a host waits for its owner to write them.
std::optional<RoomData> ToRoomData(const CloudRoomInfo& info, const AllocationInfo& host = {}) {
    // A list entry comes without an allocation, so its hostPort is 0. With one, the first game
    // server port is taken and the others are ignored.
    RoomData room{.roomUuid = info.roomUuid,
                  .roomNumber = info.id,
                  .roomPassword = info.joinCode,
                  .roomMaxPlayers = info.maxPlayers,
                  .hostIp = host.ip,
                  .hostPort = host.gameServerPorts.empty() ? 0 : host.gameServerPorts.front()};
    if (room.SetCustomProperties(info.customProperties)) return room;
    return std::nullopt;
}

// Describes a room that does not exist on the service yet: the local player is its one player and,
// by nickname, its owner. It has no roomUuid; CreateRoom uses it for the custom properties of the
// request.
RoomData NewRoom(GameMode mode, LobbyTags tag) {
    const RoomPlayerInfo creator{kCreatorNetId, DataManager::Instance().selfPlayerId, SDKRuntimeData::userNick};
    RoomData room{.roomMode = static_cast<int>(mode),
                  .roomTag = EnumName(tag),
                  .allPlayerInfo = {{creator}},
                  .roomOwner = creator.nickname};
    RoomManager::DescribeRules(room);
    return room;
}

}  // namespace

void RoomManager::DescribeRules(RoomData& room) {
    const RoomRules& rules = RoomRules::Instance();
    // The list shows points, not raw score: a MaxScore of 250 is written as 250 / 50 = 5.
    room.roomWinScore = rules.MaxScore() / kScorePerPoint;
    room.roomGameNum = rules.MaxRounds();
    room.haveModifier = Modifiers::Instance().IsNonDefault();
}

RoomManager& RoomManager::Instance() { return ManagerCenterComponent::RequireManager<RoomManager>(); }

// Makes the answered room the current one. When it cannot be read, this returns false and leaves
// curRoomData as it was, so callers may dereference curRoomData only after true.
bool RoomManager::Enter(const QueryRoomResponse& response, const std::string& password) {
    const auto room = ToRoomData(response.roomInfo, response.allocationInfo);
    if (!room) {
        Log::Error("The room could not be read: " + response.roomInfo.roomUuid);
        return false;
    }
    curRoomData = room;
    // These two must follow the assignment above, which replaces the whole record. The password is
    // the one the player gave, in place of the answer's join code, and the ticket is not among the
    // fields ToRoomData copies.
    curRoomData->roomPassword = password;
    curRoomData->ticket = response.ticket;
    return true;
}

void RoomManager::CreateRoom(GameMode mode, LobbyTags tag, const std::string& password, OnRoom onSuccess,
                             OnFail onFail) {
    // The mode is set before NewRoom runs, because NewRoom reads RoomRules through DescribeRules.
    RoomRules::Instance().gameMode = mode;
    SessionStart::Instance().lobbyTag = tag;
    TouchPanel::Instance()->creatRoomMode = mode;

    const RoomData room = NewRoom(mode, tag);
    Log::Info("Players of the new room: " + room.allPlayerInfo.ToJson());
    const CreateRoomRequest request{.cloudProfileId = CloudConfig::ProfileId(),
                                    .gameRegionId = CloudConfig::RegionIdShangHai(),
                                    .nameSpace = "DEFAULT",
                                    .name = GameState::GetLocalizedGameModeName(mode),
                                    .maxPlayers = RoomData::kSeats,
                                    .visibility = "PUBLIC",
                                    .customProperties = room.GetCustomProperties(),
                                    .playerId = DataManager::Instance().selfPlayerId,
                                    .joinCode = password};
    Log::Info("Creating a room: " + WebRequestComponent::MaskSecrets(request.ToJson()));

    // Runs after CreateRoom has returned, so it captures copies of the arguments. Both callbacks
    // are called without a check here, so neither may be empty.
    const auto onCreated = [=, this](const CreateRoomResponse& response) {
        if (!Enter(response, password)) return onFail(Translate("创建房间失败！"));
        // Writes the properties again, this time as read back from the service's answer. This only
        // queues them: onSuccess runs before the update is sent.
        UpdateRoomData(curRoomData->roomUuid, {curRoomData->GetCustomProperties()},
                       [](const auto&) { Log::Info("Room updated (owner)"); });
        onSuccess(*curRoomData);
        TouchPanel::Instance()->isCreatedRoom = true;
    };
    GameEntry::cloudRoom->CreateRoom(request, onCreated, onFail);
}

void RoomManager::JoinRoom(const std::string& roomUuid, const std::string& password, OnRoom onSuccess, OnFail onFail) {
    const auto onJoined = [=, this](const JoinRoomResponse& response) {
        Enter(response, password) ? onSuccess(*curRoomData) : onFail(Translate("加入房间失败！"));
    };
    GameEntry::cloudRoom->JoinRoom(roomUuid, {DataManager::Instance().selfPlayerId, password}, onJoined, onFail);
}

// Only looks: curRoomData stays untouched, and the caller gets both the converted room and the raw
// answer. Either callback may be empty as far as a received answer goes. A room that cannot be
// read counts as a failure.
void RoomManager::QueryRoom(const std::string& roomUuid,
                            std::function<void(const RoomData&, const QueryRoomResponse&)> onSuccess, OnFail onFail) {
    const auto onAnswer = [=](const QueryRoomResponse& response) {
        const auto room = ToRoomData(response.roomInfo, response.allocationInfo);
        if (room && onSuccess) onSuccess(*room, response);
        if (!room && onFail) onFail(Translate("查询房间失败！"));
    };
    GameEntry::cloudRoom->QueryRoom(roomUuid, onAnswer, onFail);
}

void RoomManager::AskAfterRoom(const std::string& roomUuid, std::function<void(RoomFate)> answer) {
    // A failure with status 400 is answered with Ended; one with another status, such as 500, or
    // with none leaves the flag false and is answered with Unknown.
    constexpr int kNoSuchRoom = 400;
    // Exactly one of the three runs: the status hook only marks what the failure that follows it means.
    const auto ended = std::make_shared<bool>(false);
    // The callbacks are separate objects, so the flag lives behind a shared pointer: a plain
    // captured bool would be a different copy in each.
    GameEntry::cloudRoom->QueryRoom(
        roomUuid, [=](const QueryRoomResponse&) { answer(RoomFate::Lives); },
        [=](const std::string&) { answer(*ended ? RoomFate::Ended : RoomFate::Unknown); },
        [=](int status) { *ended = status == kNoSuchRoom; });
}

// Removes the given player, who need not be the local one, from the current room. curRoomData
// stays set afterwards, whatever the service answers.
void RoomManager::LeaveRoom(const std::string& playerId) {
    if (!curRoomData) return Log::Error("There is no room to leave");
    GameEntry::cloudRoom->LeaveRoom(
        curRoomData->roomUuid, {playerId}, [] { Log::Info("Left the room"); },
        [](const std::string& text) { Log::Error("Could not leave the room: " + text); });
}

void RoomManager::SetTotalRoomCount(std::uint32_t count) {
    totalRoomCount = count;
    // Clamps the page again, since the list may have shrunk: on page 4 with 60 rooms left,
    // PageTotal is 59 / 25 + 1 = 3, so the page becomes 3. A count of 0 still gives one page.
    SetPageIndex(pageIndex);
}

void RoomManager::QueryRoomList(std::function<void(std::vector<RoomData>)> onSuccess, OnFail onFail) {
    const auto onPage = [=, this](const QueryRoomListResponse& page) {
        // Comes before onSuccess, so that a callback which reads PageTotal or PageIndex sees the
        // values of this answer.
        SetTotalRoomCount(page.totalCount);
        std::vector<RoomData> rooms;
        for (const CloudRoomInfo& info : page.rooms) {
            const auto room = ToRoomData(info);
            // Leaves out rooms that cannot be read and rooms without an owner; the next line also
            // drops those with a player count of 0 or 1. A page can therefore hold fewer than 25
            // rooms, even none, while the total still counts them.
            const bool owned = room && !room->roomOwner.empty() && room->roomOwner != RoomData::kNoOwner;
            if (owned && room->roomCurrentPlayers > 1) rooms.push_back(*room);
        }
        onSuccess(std::move(rooms));
    };
    // The third value is how many rooms to skip: page 1 skips 0 and page 3 skips 50. pageIndex is
    // never below 1, so the unsigned product cannot wrap.
    GameEntry::cloudRoom->QueryRoomList(
        {"SERVER_ALLOCATED", CloudConfig::ProfileId(), pageCount * (pageIndex - 1), pageCount}, onPage, onFail, true);
}

// Takes the list by value because it strikes out the rooms that are full, already playing or
// locked by a password. The empty check keeps Random::Pick from being asked to choose among
// nothing.
std::optional<RoomData> RoomManager::GetCanRandomJoinRoom(std::vector<RoomData> rooms) {
    std::erase_if(rooms, [](const RoomData& room) {
        return room.IsFull() || room.roomState == RoomState::Gameing || !room.roomPassword.empty();
    });
    if (rooms.empty()) return std::nullopt;
    return Random::Pick(rooms);
}

// Searches the current list page alone, not the whole service. The callback gets a room or
// nothing, and in the second case it runs before the message window opens.
void RoomManager::QueryQuickJoinRoom(std::function<void(const std::optional<RoomData>&)> callback) {
    const auto giveUp = [=](const std::string& logLine, const std::string& text) {
        callback(std::nullopt);
        Log::Error(logLine);
        UIExtension::OpenConfirmWindow(*GameEntry::ui, text, [] {});
    };
    const auto onRooms = [=](std::vector<RoomData> rooms) {
        const auto room = GetCanRandomJoinRoom(std::move(rooms));
        room ? callback(room) : giveUp("找不到可用房间！", "快速加入房间失败，请稍后再试。");
    };
    // A service that cannot be reached is not a service without free seats: the player is told which it is.
    QueryRoomList(onRooms, [=](const std::string& text) { giveUp("查询房间列表失败！msg=" + text, text); });
}

void RoomManager::UpdateRoomData(const std::string& roomUuid, UpdateRoomRequest request,
                                 std::function<void(const UpdateRoomDataResponse&)> onSuccess, OnFail onFail) {
    // Keyed by room, so updates for different rooms wait side by side. Of three updates to one
    // room within the same wait, only the third is sent, and only its callbacks can run.
    cacheUpdateRoomRequest[roomUuid] = {std::move(request), std::move(onSuccess), std::move(onFail)};
}

void RoomManager::OnUpdate(float, float) {
    if (cacheUpdateRoomRequest.empty() || Time::Real() - lastSendUpdateRoomTime < kUpdateInterval) return;
    lastSendUpdateRoomTime = Time::Real();
    // The map is emptied before anything is sent. A callback that queues another update then
    // writes to the fresh map, not to the one this loop is walking, and that update waits for the
    // next pass.
    for (const auto& [roomUuid, update] : std::exchange(cacheUpdateRoomRequest, {})) {
        GameEntry::cloudRoom->UpdateRoomData(roomUuid, update.request, update.onSuccess, update.onFail);
    }
}

}  // namespace tarnwick
