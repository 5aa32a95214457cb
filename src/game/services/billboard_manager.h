#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "sdk/ban_refusal.h"

namespace tarnwick {

struct HttpResponse;

struct DefaultResponse {
    int code = 0;
    bool suc = false;
    std::string msg;
};

/// A level's counters after the call.
struct MapResponseData {
    int share = 0;
    int success = 0;
    int attempt = 0;
};

struct MapResponse {
    bool suc = false;
    std::string msg;
    MapResponseData data;
};

/// Both boards of a level, best first, with the asking member's own places ("rank,value"; rank -1 without an entry).
struct MapRankResponse {
    int code = 0;
    bool suc = false;
    OrderedMap<std::string, std::string> lbPoint;  // member to coins
    std::string myPoint;
    OrderedMap<std::string, std::string> lbTime;  // member to milliseconds
    std::string myTime;
    std::string msg;
};

/// Made here when no answer could be read; never parsed.
struct FailedResponse {
    static constexpr int kTransportCode = 9999;
    static constexpr const char* kTransportMessage = "连接错误/协议差错/数据处理错误...";

    int code = 0;
    std::string msg = kTransportMessage;
};

/// Why a post of a score did not reach its board.
struct PostFailure {
    /// The answer's HTTP status; 0 when no whole answer came.
    int status = 0;
    /// The ban, when the service turned the player away for one.
    std::optional<Ban> ban;

    /// The service answered and will not take this post however often it comes: a ban, a level that has no board, a
    /// value or a credential that it does not accept. Anything else (no answer, a failure of the service's own, a
    /// "too soon" or a time-out) may land on a later try.
    bool Refused() const { return status >= 400 && status < 500 && status != 408 && status != 429; }
};

/// The client of the level boards: per shared level, counters of attempts, successes and shares, and a time board and
/// a coins board. Every call is a signed GET whose answer comes in a later frame; calls are independent.
class BillboardManager : public Component {
public:
    static inline Ref<BillboardManager> instance;

    template <typename Answer>
    using OnAnswer = std::function<void(const Answer&)>;
    using OnFailed = std::function<void(const FailedResponse&)>;

    static constexpr const char* kBuiltInMapPrefix = "level:";
    /// The boards' name for the level being played: its share code, or for a built-in level "level:" and its scene's
    /// name; empty for a level that players built, or a built-in one that they changed, and did not share.
    static std::string CurrentMapId();

    /// The endpoint's base address, ending in "/": the settings file's "boards.address".
    static std::string FunParentUrl();

    /// One counter request: a read (`isGet`) or increments of the counters that `fields` lists as JSON.
    void UploadMapData(bool isGet, std::string fields, std::string mapId, OnAnswer<MapResponse> succeed,
                       OnFailed failed);

    using OnPostFailed = std::function<void(const PostFailure&)>;
    /// `succeedOver` runs once the service took the post, whether it kept the value (a better one may stand) or not;
    /// `failedOver` when it refused the post or could not be reached.
    void UpLoadMapUserScore(std::string mapId, std::string userIDAndName, int score, std::function<void()> succeedOver,
                            OnPostFailed failedOver = {});
    void UpLoadMapUserPassTime(std::string mapId, std::string userIDAndName, int passTime,
                               std::function<void()> succeedOver, OnPostFailed failedOver = {});
    void GetMapUserScore(std::string mapId, std::string userIDAndName, OnAnswer<MapRankResponse> succeed,
                         OnFailed failed);

    /// Milliseconds since 1970 in UTC.
    static std::int64_t GetTimeStamp();
    /// The MD5 digest in lower-case hexadecimal; empty for an empty text.
    static std::string Encrypt(const std::string& text);

    /// The signed query of each request (for tests and the service's own checks to agree on).
    static std::string StatisticsQuery(bool isGet, const std::string& mapId, const std::string& fields,
                                       std::int64_t timeStamp);
    static std::string BoardsQuery(const std::string& mapId, const std::string& member, std::int64_t timeStamp);
    static std::string PostQuery(const std::string& board, const std::string& mapId, int score,
                                 const std::string& member, std::int64_t timeStamp);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// `onAnswer` gets the whole answer, refusals too; its status is 0 when none came.
    Routine CallFun(std::string funName, std::string query, std::function<void(const HttpResponse&)> onAnswer);
    void PostScore(std::string board, std::string mapId, std::string member, int score, std::string doneLog,
                   std::string failLog, std::function<void()> succeedOver, OnPostFailed failedOver);
};

}  // namespace tarnwick
