/*
 * Turns room operations into HTTP calls through GameEntry::webRequest, and their answers into
 * typed responses or translated failure texts. An operation takes its URL and headers from
 * CloudConfig and passes along one handler for the answer and one for failure. Answered builds the
 * handler for bodies that must be parsed; Refused and UnlessBanned build handlers for error
 * statuses. Creating and joining go through PostHearingRefusal because their refusals are worded
 * from the body too, while the other operations hear just a status. Callers may leave their
 * callbacks empty, so these are tested before use.
 */
#include "game/services/cloud_room_component.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "game/frame/game_entry.h"
#include "game/services/ban_words.h"
#include "game/services/cloud_config.h"
#include "game/services/room_json.h"
#include "game/services/web_request_component.h"
#include "sdk/ban_refusal.h"

namespace tarnwick {

// Makes this component the one that the rest of the game reaches as GameEntry::cloudRoom.
void CloudRoomComponent::Publish() { GameEntry::cloudRoom = *this; }
namespace {

using OnFail = CloudRoomComponent::OnFail;

// Shared by the list and by the single-room answers, so a change here affects both.
CloudRoomInfo ReadRoomInfo(const room_json::Json& room) {
    using namespace room_json;
    return {.id = static_cast<std::uint32_t>(NumberOf(room, "id")),
            .roomUuid = TextOf(room, "roomUuid"),
            .joinCode = TextOf(room, "joinCode"),
            .maxPlayers = static_cast<std::uint32_t>(NumberOf(room, "maxPlayers")),
            .customProperties = PropertiesOf(room)};
}

// Reads the answers to querying, creating and joining alike, which have one shape: the host's
// allocation, the room itself and a ticket.
QueryRoomResponse ReadRoomAnswer(const room_json::Json& answer) {
    using namespace room_json;
    const Json& allocation = room_json::Member(answer, "allocationInfo");
    QueryRoomResponse response{
        .allocationInfo = {.ip = TextOf(allocation, "ip"), .status = TextOf(allocation, "status")},
        .roomInfo = ReadRoomInfo(room_json::Member(answer, "roomInfo")),
        .ticket = TextOf(answer, "ticket")};
    // The ports come as objects, of which only the number is kept, in the order given.
    for (const Json& port : ListOf(allocation, "gameServerPorts")) {
        response.allocationInfo.gameServerPorts.push_back(NumberOf(port, "port"));
    }
    return response;
}

QueryRoomListResponse ReadListAnswer(const room_json::Json& answer) {
    QueryRoomListResponse response{.totalCount = static_cast<std::uint32_t>(room_json::NumberOf(answer, "totalCount"))};
    for (const auto& room : room_json::ListOf(answer, "rooms")) response.rooms.push_back(ReadRoomInfo(room));
    return response;
}

// The id is spelled "roomUUID" in this answer but "roomUuid" in a room's record; the two keys must
// not be unified.
UpdateRoomDataResponse ReadUpdateAnswer(const room_json::Json& answer) {
    return {room_json::TextOf(answer, "roomUUID"), room_json::PropertiesOf(answer)};
}

/// The operation's name in the log, which is never translated; `action` is also the start of the player's texts.
std::string_view LogName(const std::string& action) {
    // The keys are the same literals that the operations pass to Answered; a changed literal must
    // be changed here too, or the log shows the untranslated action.
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {{"查询房间", "Room read"},
                                                                        {"创建房间", "Room created"},
                                                                        {"加入房间", "Room joined"},
                                                                        {"更新房间数据", "Room updated"}};
    for (const auto& [name, logged] : kNames) {
        if (name == action) return logged;
    }
    // The result is a view into `action`, so it may be used only while that string lives.
    return action;
}

/// `action` is what the log lines and failure texts of one operation begin with.
template <class Response>
WebRequestComponent::OnBody Answered(std::string action, Response (*read)(const room_json::Json&),
                                     CloudRoomComponent::OnAnswer<Response> onSuccess, OnFail onFail) {
    // Everything is captured by value, as the handler runs after the operation has returned.
    return [=](const std::string& body) {
        constexpr std::size_t kLongestQuote = 120;
        // The masked text serves the log and the player's message; parsing below uses the full
        // body, so the response holds the real values.
        const std::string masked = WebRequestComponent::MaskSecrets(body);
        // A list is not logged in full; QueryRoomList logs its counts instead.
        if (!std::is_same_v<Response, QueryRoomListResponse>) Log::Info("{}: {}", LogName(action), masked);
        if (const auto response = room_json::Read(body, read)) {
            if (onSuccess) onSuccess(*response);
        } else if (onFail) {
            // The suffix is added before translating, so the whole text is the key: "加入房间" looks
            // up "加入房间失败！". The quoted start of the body, at most 120 bytes, is appended
            // untranslated.
            onFail(Translate(action + "失败！") + "res:" + masked.substr(0, kLongestQuote));
        }
    };
}

// For calls that hear a status alone. `text` is both the start of the log line and the translation
// key, and it is translated when the failure arrives.
WebRequestComponent::OnStatus Refused(std::string text, OnFail onFail) {
    return [=](int status) {
        Log::Info("{}httpCode={}", text, status);
        if (onFail) onFail(Translate(text));
    };
}

/// A refusal for a ban says so in words, whatever the call was.
WebRequestComponent::OnRefusal UnlessBanned(OnFail onFail,
                                            std::function<std::string(int, const std::string&)> otherwise) {
    return [=](int status, const std::string& body) {
        // `otherwise` also writes the log line, so neither a missing `onFail` nor a ban leads to
        // one.
        if (!onFail) return;
        const auto ban = ReadBanRefusal(body);
        onFail(ban ? BanWords(*ban) : otherwise(status, body));
    };
}

// UnlessBanned has already sorted out bans, whatever their status, so a 403 can be read here as a
// wrong password. Statuses without a text of their own show their number.
std::string JoinFailureText(int status) {
    switch (status) {
        case 400: return Translate("房间不存在，请刷新房间列表。");
        case 403: return Translate("密码错误!");
        case 409: return Translate("房间已满");
        case 429: return Translate("密码错误次数太多，请一分钟后再试。");
        default: return Translate("加入房间失败！httpCode={0}", status);
    }
}

/// Our service marks the refusal of a room when all of its rooms are taken; any other 503 is a host that did not
/// come up, which a moment may mend.
bool SaysRoomsAreFull(const std::string& body) {
    // Only a JSON true counts as the mark; another value, or no such member, means the rooms are
    // not full.
    const auto full = room_json::Read(
        body, [](const room_json::Json& answer) { return room_json::Member(answer, "roomsFull") == true; });
    // A body that cannot be read, such as a proxy's error page, gives no value and counts as not
    // full.
    return full.value_or(false);
}

std::string CreateFailureText(int status, const std::string& body) {
    if (status == 429) return Translate("你开的房间太多了，请先离开一个再创建。");
    // The body is looked at for a 503 alone; without the mark a 503 falls through to the general
    // text.
    if (status == 503 && SaysRoomsAreFull(body)) return Translate("房间都已占满，请等有房间结束后再试。");
    return Translate("创建房间失败！");
}

}  // namespace

// The key names are the service's and differ in part from the field names' usual style, as in
// "nameSpace". The lifetime is sent as a fixed 0, which no field of the request can alter.
std::string CreateRoomRequest::ToJson() const {
    return room_json::Write({{"cloudProfileId", cloudProfileId},
                             {"gameRegionId", gameRegionId},
                             {"nameSpace", nameSpace},
                             {"name", name},
                             {"maxPlayers", maxPlayers},
                             {"visibility", visibility},
                             {"customProperties", room_json::PropertiesJson(customProperties)},
                             {"playerId", playerId},
                             {"joinCode", joinCode},
                             {"roomTTLInMinutes", 0}});
}

void CloudRoomComponent::QueryRoomList(QueryRoomListRequest request, OnAnswer<QueryRoomListResponse> onSuccess,
                                       OnFail onFail, bool isFirstQuery) {
    // The handler calls QueryRoomList again through `this`, so the component must still be there
    // when the answer comes.
    const auto onPage = [=, this](const QueryRoomListResponse& page) {
        // A start at or past the total, as when rooms closed since the last look, leads to one
        // more query. That one passes false, so its page is handed on even if it is empty, and the
        // queries cannot go round in circles.
        if (isFirstQuery && request.start >= page.totalCount) {
            QueryRoomListRequest earlier = request;
            // The arithmetic is unsigned. The inner maximum keeps a count of 0 from dividing by
            // zero, the outer one keeps the subtraction from wrapping: with a total of 0 and a
            // count of 10, 0 / 10 is raised to 1, and the start becomes 0.
            earlier.start = request.count * (std::max(page.totalCount / std::max(request.count, 1u), 1u) - 1);
            return QueryRoomList(earlier, onSuccess, onFail, false);
        }
        Log::Info("Room list read: {} rooms", page.rooms.size());
        Log::Info("Room list: {} rooms in all", page.totalCount);
        if (onSuccess) onSuccess(page);
    };
    // The untrusted certificate arrives as a status like the others, but gets its own text because
    // the player can act on it.
    const auto onError = [=](int status) {
        Log::Info("Room list failed: HTTP {0}", status);
        // A service of its own authority is reached only with that authority's certificate in the settings.
        const bool untrusted = status == WebRequestComponent::kUntrusted;
        if (onFail)
            onFail(Translate(untrusted ? "无法信任房间服务的证书。请向运行服务的人索取与设置文件配套的 CA 文件。"
                                       : "查询房间列表错误!"));
    };
    const HttpFields query{{"status", request.status},
                           {"profileId", Http::Escape(request.profileId)},
                           {"start", std::to_string(request.start)},
                           {"count", std::to_string(request.count)}};
    // The list shares its action name with QueryRoom, so an unreadable list gives the same failure
    // text as an unreadable room.
    GameEntry::webRequest->Get(CloudConfig::RoomsUrl(), CloudConfig::GetRoomRequestHeader(), query,
                               Answered<QueryRoomListResponse>("查询房间", ReadListAnswer, onPage, onFail), onError);
}

void CloudRoomComponent::QueryRoom(const std::string& roomUuid, OnAnswer<QueryRoomResponse> onSuccess, OnFail onFail,
                                   std::function<void(int status)> onStatus) {
    // `onStatus` hears the raw number before `onFail` gets its text, which lets a caller tell one
    // failure from another without reading translated words.
    const auto refused = [onStatus, told = Refused("查询房间失败！", onFail)](int status) {
        if (onStatus) onStatus(status);
        told(status);
    };
    GameEntry::webRequest->Get(CloudConfig::RoomUrl(roomUuid), CloudConfig::GetRoomRequestHeader(),
                               {{"status", "SERVER_ALLOCATED"}},
                               Answered("查询房间", ReadRoomAnswer, onSuccess, onFail), refused);
}

void CloudRoomComponent::CreateRoom(const CreateRoomRequest& request, OnAnswer<CreateRoomResponse> onSuccess,
                                    OnFail onFail) {
    const auto onCreated = [=](const CreateRoomResponse& response) {
        Log::Info("Room created");
        if (onSuccess) onSuccess(response);
    };
    // Runs for refusals that are not bans, and both logs the status and picks the words.
    const auto otherwise = [](int status, const std::string& body) {
        Log::Info("Room not created: HTTP {}", status);
        return CreateFailureText(status, body);
    };
    // An answer that arrives but cannot be read goes to `onFail` through Answered, not through
    // UnlessBanned.
    GameEntry::webRequest->PostHearingRefusal(
        CloudConfig::RoomsUrl(), CloudConfig::GetRoomRequestHeader(), request.ToJson(),
        Answered<CreateRoomResponse>("创建房间", ReadRoomAnswer, onCreated, onFail), UnlessBanned(onFail, otherwise));
}

void CloudRoomComponent::JoinRoom(const std::string& roomUuid, const JoinRoomRequest& request,
                                  OnAnswer<JoinRoomResponse> onSuccess, OnFail onFail) {
    const auto onJoined = [=](const JoinRoomResponse& response) {
        Log::Info("Room joined");
        if (onSuccess) onSuccess(response);
    };
    // The body is ignored here, since the status alone selects the text for a failed join.
    const auto otherwise = [](int status, const std::string&) {
        Log::Info("Room not joined: HTTP {0}", status);
        return JoinFailureText(status);
    };
    // RoomUrl escapes the id, so "/join" stays a segment of its own even after a code that holds a
    // slash.
    GameEntry::webRequest->PostHearingRefusal(
        CloudConfig::RoomUrl(roomUuid) + "/join", CloudConfig::GetRoomRequestHeader(),
        room_json::Write({{"playerId", request.playerId}, {"joinCode", request.joinCode}}),
        Answered<JoinRoomResponse>("加入房间", ReadRoomAnswer, onJoined, onFail), UnlessBanned(onFail, otherwise));
}

void CloudRoomComponent::LeaveRoom(const std::string& roomUuid, const LeaveRoomRequest& request,
                                   std::function<void()> onSuccess, OnFail onFail) {
    // The body is logged, masked, but not parsed: any successful answer means that the player has
    // left.
    const auto onLeft = [=](const std::string& body) {
        Log::Info("Left the room: " + WebRequestComponent::MaskSecrets(body));
        if (onSuccess) onSuccess();
    };
    GameEntry::webRequest->Post(CloudConfig::RoomUrl(roomUuid) + "/leave", CloudConfig::GetRoomRequestHeader(),
                                room_json::Write({{"playerId", request.playerId}}), onLeft,
                                Refused("离开房间失败！", onFail));
}

void CloudRoomComponent::UpdateRoomData(const std::string& roomUuid, const UpdateRoomRequest& request,
                                        OnAnswer<UpdateRoomDataResponse> onSuccess, OnFail onFail) {
    Log::Info("[{0}]: sending the room's update", Time::Real());
    // Written out instead of using Refused, so that a failed update is logged as an error.
    const auto onError = [=](int status) {
        Log::Error("The room's update failed: HTTP {0}", status);
        if (onFail) onFail(Translate("更新房间数据失败！"));
    };
    // Sends the custom properties and nothing else of the room. The answer's own id and properties
    // go to `onSuccess`.
    GameEntry::webRequest->Put(
        CloudConfig::RoomUrl(roomUuid), CloudConfig::GetRoomRequestHeader(),
        room_json::Write({{"customProperties", room_json::PropertiesJson(request.customProperties)}}),
        Answered("更新房间数据", ReadUpdateAnswer, onSuccess, onFail), onError);
}

}  // namespace tarnwick
