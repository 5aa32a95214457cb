/*
 * Talks to the level boards' service in signed GETs. A public call builds its query, with time and
 * signature, and starts CallFun, which waits frame by frame and hands the finished response to
 * that call's own lambda. The lambda parses the body, sorts the outcome into unreadable, accepted
 * or turned down, and runs the caller's callbacks under a guard. A body that cannot be parsed
 * throws inside the lambda and is caught there, so it counts as no answer. Nothing of a call is
 * kept in the component: its state lives in the lambda and the routine.
 */
#include "game/services/billboard_manager.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/frame/game_tuning.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;  // a board answer lists its members best first

constexpr std::size_t kLongestLoggedBody = 200;

/// Answers name their fields in any letter case.
const Json* Member(const Json& object, std::string_view name) {
    // Iterating an array would offer its indexes as keys, so anything but an object is turned away
    // first.
    if (!object.is_object()) return nullptr;
    for (const auto& [key, value] : object.items()) {
        // The first match in the document's order wins. The pointer leads into `object` and is
        // good only as long as that lives.
        if (ToLower(key) == ToLower(std::string(name))) return &value;
    }
    return nullptr;
}

// An absent or null member gives the fallback, but one of the wrong type throws: "Suc":"true" is a
// string, so reading it as bool fails, and the calling lambda then treats the whole answer as
// unreadable.
template <typename T>
T Read(const Json& object, std::string_view name, T fallback = {}) {
    const Json* value = Member(object, name);
    if (!value || value->is_null()) return fallback;
    return value->get<T>();
}

// Keeps the members in the order of the answer, which is their ranking. A missing board, or one
// that is not an object, comes out empty instead of failing the answer.
OrderedMap<std::string, std::string> ReadBoard(const Json& object, std::string_view name) {
    OrderedMap<std::string, std::string> board;
    const Json* entries = Member(object, name);
    if (!entries || !entries->is_object()) return board;
    for (const auto& [member, value] : entries->items()) {
        // A value may come as text or as a number; both "1200" and 1200 end up as the text 1200,
        // without quotes.
        board[member] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return board;
}

/// Throws for a body that is not the answer.
Json ParseAnswer(const std::string& body) {
    Json answer = Json::parse(body);
    // Without this check a body such as [] would parse, read as Suc false with an empty message,
    // and pass for the service's own "no".
    if (!answer.is_object()) throw std::runtime_error("the answer is not an object");
    return answer;
}

std::string Capped(const std::string& text) {
    return text.size() <= kLongestLoggedBody ? text : text.substr(0, kLongestLoggedBody) + "…";
}

/// The text of an answer that the service gave and that is no refusal; nothing otherwise.
const std::string* BodyOf(const HttpResponse& response) { return response.Ok() ? &response.body : nullptr; }

FailedResponse TransportFailure() { return {FailedResponse::kTransportCode, FailedResponse::kTransportMessage}; }

/// Only the player's own credential names the player to the service.
HttpFields PlayerCredential() {
    // With nobody signed in the fields are empty, and the request still goes out, just without the
    // header.
    const auto& user = QuibLogin::GetUser();
    if (!user) return {};
    return {{"Authorization", "Basic " + ToBase64(user->userId + ":" + user->accessToken)}};
}

/// Runs a caller's callback so that its failure is logged and ends nothing else.
template <typename Callback, typename... Args>
void RunGuarded(const Callback& callback, const Args&... args) {
    // An empty callback is reported as an error too, so callers whose callback is optional test it
    // before they come here.
    try {
        if (!callback) throw std::runtime_error("no callback was given");
        callback(args...);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

// The order of the tests matters: a changed level loses its board even if it has a share code, a
// code beats a name, and a name without a code means unshared. What remains, including no snapshot
// info at all, is a built-in level, so a scene "Harbor" gives "level:Harbor".
std::string BillboardManager::CurrentMapId() {
    const auto& info = GameState::Instance().currentSnapshotInfo;
    // A level that players changed, or built and never shared, has no board.
    if (info && info->changed) return "";
    if (info && !info->snapshotCode.empty()) return info->snapshotCode;
    if (info && !info->snapshotName.empty()) return "";
    return kBuiltInMapPrefix + Scenes::ActiveName();
}

std::string BillboardManager::FunParentUrl() { return SettingsFile::Text("boards.address"); }

std::int64_t BillboardManager::GetTimeStamp() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string BillboardManager::Encrypt(const std::string& text) { return text.empty() ? "" : Crypto::Md5Hex(text); }

namespace {

/// The values are signed as they stand, and escaped only in the query.
std::string Sign(std::initializer_list<std::string> values) {
    std::string text;
    // The values are joined in the given order with nothing between them, and the "boards.sign"
    // setting goes last: map "level:Harbor" at time 1700000000000 gives
    // "level:Harbor1700000000000" plus the setting. A different order gives a different digest.
    for (const std::string& value : values) text += value;
    return BillboardManager::Encrypt(text + SettingsFile::Text("boards.sign"));
}

}  // namespace

std::string BillboardManager::StatisticsQuery(bool isGet, const std::string& mapId, const std::string& fields,
                                              std::int64_t timeStamp) {
    // The time is turned to text once, so that the signed and the sent stamp are the same
    // characters.
    const std::string stamp = std::to_string(timeStamp);
    const std::string sign = Sign({mapId, stamp});
    // A read leaves `fields` out of its query, so callers may pass it empty.
    if (isGet)
        return "?" + Http::EncodeFields({{"MapId", mapId}, {"Type", "Get"}, {"Sign", sign}, {"Timestamp", stamp}});
    return "?" + Http::EncodeFields(
                     {{"MapId", mapId}, {"Fields", fields}, {"Type", "Record"}, {"Sign", sign}, {"Timestamp", stamp}});
}

std::string BillboardManager::BoardsQuery(const std::string& mapId, const std::string& member, std::int64_t timeStamp) {
    // Signed in the order map, member, stamp; the order of the fields in the query is independent
    // of that.
    const std::string stamp = std::to_string(timeStamp);
    return "?" +
           Http::EncodeFields(
               {{"MapId", mapId}, {"Member", member}, {"Timestamp", stamp}, {"Sign", Sign({mapId, member, stamp})}});
}

std::string BillboardManager::PostQuery(const std::string& board, const std::string& mapId, int score,
                                        const std::string& member, std::int64_t timeStamp) {
    const std::string stamp = std::to_string(timeStamp);
    // The score is signed as the same decimal text that is sent. The signed order is board, map,
    // score, member, stamp.
    const std::string value = std::to_string(score);
    return "?" + Http::EncodeFields({{"LbType", board},
                                     {"MapId", mapId},
                                     {"Score", value},
                                     {"Member", member},
                                     {"Timestamp", stamp},
                                     {"Sign", Sign({board, mapId, value, member, stamp})}});
}

void BillboardManager::OnEnable() {
    // The component enabled last becomes the shared instance, and its object outlives scene
    // changes so that answers can still arrive after a level ends.
    instance = this;
    SceneObject().MakePersistent();
}

void BillboardManager::OnDisable() {
    // If another component has taken over the instance since, it stays in place.
    if (instance.Get() == this) instance = {};
}

void BillboardManager::Update() {
    // A test of the statistics call for developers, on a key that no player's action uses.
    if (!GameTuning::Instance().DebugAidsEnabled() || !Input::GetKeyDown(KeyCode::H)) return;
    Log::Error("测试");
    const auto shown = [](const MapResponse& answer) {
        Log::Error("获取地图尝试信息返回{}{}分享{}成功{}尝试{}", answer.msg, answer.suc ? "True" : "False",
                   answer.data.share, answer.data.success, answer.data.attempt);
    };
    // Asks for a read, so no counter changes; the empty second argument is the unused `fields`.
    UploadMapData(true, "", CurrentMapId(), shown, [](const FailedResponse&) { Log::Error("失败...1"); });
}

// The parameters are taken by value because the routine is suspended between frames and goes on
// after the caller's arguments are gone.
Routine BillboardManager::CallFun(std::string funName, std::string query,
                                  std::function<void(const HttpResponse&)> onAnswer) {
    // Posts and counts are the player's own word, so they go with the player's credential; reads need none.
    const bool write =
        funName == "PruvLbR" || (funName == "PruvStatisticsR" && query.find("Type=Record") != std::string::npos);
    // Whether the statistics call writes is read from the query text, so "Type=Record" here must
    // match what StatisticsQuery puts there. If the two drift apart, counts go out without the
    // player's credential.
    const auto call =
        Http::Send({.url = FunParentUrl() + funName + query, .headers = write ? PlayerCredential() : HttpFields{}});
    while (!call->done) co_await NextFrame();
    // Runs for failed calls as well, so it is up to `onAnswer` to look at the status.
    onAnswer(call->response);
}

void BillboardManager::UploadMapData(bool isGet, std::string fields, std::string mapId, OnAnswer<MapResponse> succeed,
                                     OnFailed failed) {
    // Captures copies of the callbacks, since the answer comes after UploadMapData has returned.
    const auto onAnswer = [succeed, failed](const HttpResponse& response) {
        const std::string* body = BodyOf(response);
        // Stays empty both when the service gave no good answer and when its body could not be
        // read; the two then share the transport failure below.
        std::optional<MapResponse> answer;
        if (body) {
            try {
                const Json json = ParseAnswer(*body);
                // An answer without "Data" is still valid and gives counters of 0.
                const Json data = Member(json, "Data") ? *Member(json, "Data") : Json::object();
                answer =
                    MapResponse{Read<bool>(json, "Suc"),
                                Read<std::string>(json, "Msg"),
                                {Read<int>(data, "share"), Read<int>(data, "success"), Read<int>(data, "attempt")}};
            } catch (const std::exception&) {
                Log::Error("Json转换失败:{}", Capped(*body));
            }
        }
        if (!answer) {
            RunGuarded(failed, TransportFailure());
            Log::Error("上传地图统计失败");
        } else if (answer->suc) {
            RunGuarded(succeed, *answer);
            Log::Info("上传地图统计成功~");
        } else {
            // No code is read from this kind of answer, so the failure carries 0 and the service's
            // message goes into the text.
            RunGuarded(failed, FailedResponse{0, "服务器返回错误码:" + answer->msg});
            Log::Error("上传地图统计失败:{}", answer->msg);
        }
    };
    // The time and signature are fixed here, before the first frame of waiting.
    StartRoutine(CallFun("PruvStatisticsR", StatisticsQuery(isGet, mapId, fields, GetTimeStamp()), onAnswer));
}

// The common path of both boards. `doneLog` and `failLog` are used for the log alone; the
// callbacks tell the caller whether the service took the post, not whether the value was kept.
void BillboardManager::PostScore(std::string board, std::string mapId, std::string member, int score,
                                 std::string doneLog, std::string failLog, std::function<void()> succeedOver,
                                 OnPostFailed failedOver) {
    const auto onAnswer = [doneLog, failLog, succeedOver, failedOver](const HttpResponse& response) {
        const std::string* body = BodyOf(response);
        std::optional<DefaultResponse> answer;
        if (body) {
            try {
                const Json json = ParseAnswer(*body);
                answer =
                    DefaultResponse{Read<int>(json, "code"), Read<bool>(json, "Suc"), Read<std::string>(json, "Msg")};
            } catch (const std::exception&) {
                Log::Error("Json转换失败:{}", Capped(*body));
            }
        }
        if (!answer) {
            // A refusal is the service's last word on this post; anything else may pass on a later try.
            PostFailure failure{.status = response.status, .ban = ReadBanRefusal(response.body)};
            // A ban counts only with a refusing status. A 403 with a ban keeps it; a 500, or a 200
            // whose body could not be read, drops it, and the caller may try again.
            if (!failure.Refused()) failure.ban.reset();
            // A refusal is logged with the start of the service's own body, any other failure with
            // the stock transport text.
            Log::Error("{}{}", failLog, failure.Refused() ? Capped(response.body) : FailedResponse::kTransportMessage);
            // Optional, and the guard would log an empty callback as an error, hence the test.
            if (failedOver) RunGuarded(failedOver, failure);
            return;
        }
        if (answer->suc) {
            Log::Info("{}", doneLog);
        } else {
            Log::Error("{}{}", failLog, answer->msg);
        }
        // Reached with `suc` false too: the service has dealt with the post, so sending it again
        // would gain nothing.
        if (succeedOver) RunGuarded(succeedOver);
    };
    StartRoutine(CallFun("PruvLbR", PostQuery(board, mapId, score, member, GetTimeStamp()), onAnswer));
}

// The value goes to the "Point" board, which GetMapUserScore reads back as "LbPoint".
void BillboardManager::UpLoadMapUserScore(std::string mapId, std::string userIDAndName, int score,
                                          std::function<void()> succeedOver, OnPostFailed failedOver) {
    PostScore("Point", std::move(mapId), std::move(userIDAndName), score, "上传地图玩家分数成功~",
              "上传地图玩家分数失败:", std::move(succeedOver), std::move(failedOver));
}

// The value goes to the "Time" board in milliseconds, read back as "LbTime".
void BillboardManager::UpLoadMapUserPassTime(std::string mapId, std::string userIDAndName, int passTime,
                                             std::function<void()> succeedOver, OnPostFailed failedOver) {
    PostScore("Time", std::move(mapId), std::move(userIDAndName), passTime, "上传地图玩家通关时间成功~",
              "上传地图玩家通关时间失败:", std::move(succeedOver), std::move(failedOver));
}

void BillboardManager::GetMapUserScore(std::string mapId, std::string userIDAndName, OnAnswer<MapRankResponse> succeed,
                                       OnFailed failed) {
    const auto onAnswer = [succeed, failed](const HttpResponse& response) {
        const std::string* body = BodyOf(response);
        std::optional<MapRankResponse> answer;
        if (body) {
            try {
                const Json json = ParseAnswer(*body);
                // Members that are absent take empty or zero values, so an answer with one board
                // only is still accepted.
                answer = MapRankResponse{Read<int>(json, "code"),       Read<bool>(json, "Suc"),
                                         ReadBoard(json, "LbPoint"),    Read<std::string>(json, "MyPoint"),
                                         ReadBoard(json, "LbTime"),     Read<std::string>(json, "MyTime"),
                                         Read<std::string>(json, "Msg")};
            } catch (const std::exception&) {
                Log::Error("Json转换失败:{}", Capped(*body));
            }
        }
        if (!answer) {
            RunGuarded(failed, TransportFailure());
            Log::Error("获得地图玩家排行榜失败");
        } else if (answer->suc) {
            RunGuarded(succeed, *answer);
            Log::Info("获得地图玩家排行榜成功~");
        } else {
            // Unlike the statistics call, this answer has a code of its own, which the caller
            // gets; the service's message goes to the log.
            RunGuarded(failed, FailedResponse{answer->code, fmt::format("服务器返回错误码:{}", answer->code)});
            Log::Error("获得地图玩家排行榜失败:{}", answer->msg);
        }
    };
    // A read, so CallFun adds no credential; the member is named in the signed query instead.
    StartRoutine(CallFun("PruvLbG", BoardsQuery(mapId, userIDAndName, GetTimeStamp()), onAnswer));
}

}  // namespace tarnwick
