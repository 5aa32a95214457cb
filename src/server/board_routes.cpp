#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/text/numbers.h"
#include "engine/text/utf8.h"
#include "sdk/level_scenes.h"
#include "server/board_limits.h"
#include "server/json_body.h"
#include "server/refusal.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/store.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;

constexpr std::size_t kLongestQuery = 2048;
constexpr std::size_t kLongestMapId = 128;
constexpr std::size_t kLongestMember = 200;
constexpr std::int64_t kStampTolerance = 10 * 60 * 1000;  // milliseconds either way
constexpr std::int64_t kLongestTime = 24 * 60 * 60 * 1000;
constexpr std::int64_t kMostCoins = 10'000;
constexpr int kLeaders = 10;

std::int64_t NowInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsPrintable(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

/// One board call: its query read and checked, so that the operations below see only sound values.
class BoardCall {
public:
    BoardCall(const Request& request, const ServiceKeys& keys, Store& store, BoardLimits& limits)
        : request(request), keys(keys), store(store), limits(limits) {
        if (request.target.size() > kLongestQuery) throw Refusal(414, "the query is too long");
    }

    Json Statistics() const {
        const std::string mapId = MapId();
        const std::string type = Value("Type");
        RequireSignature({mapId, Value("Timestamp")});
        std::vector<std::string> increments;
        if (type == "Record") {
            increments = CounterNames(Value("Fields"));
            // Whoever has the settings file can sign, so a count is somebody's word only once it is theirs.
            JsonBody::RefuseIfBanned(store, SignedInPlayer());
        } else if (type != "Get") {
            throw Refusal(400, "Type must be Get or Record");
        }
        RequireLevel(mapId);
        const Store::Counters counters = store.CountLevel(mapId, increments);
        return {{"Suc", true},
                {"Msg", ""},
                {"Data", {{"share", counters.share}, {"success", counters.success}, {"attempt", counters.attempt}}}};
    }

    Json PostScore() const {
        const std::string type = Value("LbType");
        const Store::Board board = type == "Time"    ? Store::Board::Time
                                   : type == "Point" ? Store::Board::Points
                                                     : throw Refusal(400, "LbType must be Time or Point");
        const std::string mapId = MapId();
        const std::string score = Value("Score");
        const std::string member = Member();
        RequireSignature({type, mapId, score, member, Value("Timestamp")});

        const auto value = ParseInt64(score);
        if (!value) throw Refusal(400, "Score must be a whole number");
        const bool sound =
            board == Store::Board::Time ? *value >= 1 && *value <= kLongestTime : *value >= 0 && *value <= kMostCoins;
        if (!sound) throw Refusal(400, "Score is out of range");

        // Anybody who has the settings file can sign; only the player's own credential names the player.
        // The nickname is the client's word: a board names its runners as their accounts signed in.
        const std::string userId = SplitMember(member).first;
        const auto [loginId, token] = JsonBody::BasicLogin(request.get_header_value("Authorization"));
        if (loginId != userId) {
            SignedInPlayer();  // a wrong credential is told as such
            throw Refusal(403, "a player may post only for themselves");
        }
        // What the checks need comes in one read, and what they find is refused in the order they are told.
        const Store::Entry entry{userId, "", *value};
        const bool shared = IsSharedCode(mapId);
        const Store::PostCheck check = store.CheckPost(board, mapId, entry, token, shared, JsonBody::NowInSeconds());
        const bool admitted = check.admitted ? *check.admitted : store.AdmitPlayer(userId, token);
        if (!admitted) throw Refusal(401, "wrong credential");
        JsonBody::RefuseBan(check.ban);
        if (!IsBuiltInLevel(mapId) && !(shared && check.published)) throw NoLevel(mapId);
        RequirePossible(board, mapId, *value);
        if (check.changes) store.Post(board, mapId, entry);
        return {{"code", 0}, {"Suc", true}, {"Msg", ""}};
    }

    Json ReadBoards() const {
        const std::string mapId = MapId();
        const std::string member = Member();
        RequireSignature({mapId, member, Value("Timestamp")});
        const std::string userId = SplitMember(member).first;
        RequireLevel(mapId);

        Json answer{{"code", 0}, {"Suc", true}};
        const std::vector<Store::Standing> standings =
            store.Read({Store::Board::Points, Store::Board::Time}, mapId, userId, kLeaders);
        for (const auto& [standing, list, own] :
             {std::tuple{&standings[0], "LbPoint", "MyPoint"}, std::tuple{&standings[1], "LbTime", "MyTime"}}) {
            Json entries = Json::object();
            for (const Store::Entry& entry : standing->leaders) {
                entries[entry.userId + "_" + entry.nickname] = std::to_string(entry.value);
            }
            answer[list] = std::move(entries);
            answer[own] = fmt::format("{},{}", standing->rank, standing->value);
        }
        answer["Msg"] = "";
        return answer;
    }

private:
    std::string Value(const char* name) const {
        if (!request.has_param(name)) throw Refusal(400, std::string(name) + " is missing");
        std::string value = request.get_param_value(name);
        if (!IsPrintable(value)) throw Refusal(400, std::string(name) + " holds control characters");
        // A nickname is written into every later answer of its board, which JSON cannot carry unless it is UTF-8.
        if (Utf8::Repair(value) != value) throw Refusal(400, std::string(name) + " is not UTF-8 text");
        return value;
    }

    std::string MapId() const {
        std::string mapId = Value("MapId");
        if (mapId.empty() || mapId.size() > kLongestMapId) throw Refusal(400, "MapId must be a short text");
        return mapId;
    }

    /// A board is kept only for a level that exists: a built-in one, by "level:" and its scene's name, or a shared
    /// level that is published.
    void RequireLevel(const std::string& mapId) const {
        if (!IsBuiltInLevel(mapId) && !(IsSharedCode(mapId) && store.IsPublished(mapId))) throw NoLevel(mapId);
    }

    static constexpr std::string_view kBuiltIn = BoardLimits::kBuiltIn;

    /// A board holds only what a run of its level can give.
    void RequirePossible(Store::Board board, const std::string& mapId, std::int64_t value) const {
        const std::optional<LevelLimits> level = limits.Of(mapId);
        if (!level) return;
        if (board == Store::Board::Time && value < level->fastestMilliseconds) {
            throw Refusal(422, fmt::format("no run of this level ends in under {:.2f} s",
                                           static_cast<double>(level->fastestMilliseconds) / 1000));
        }
        if (board == Store::Board::Points && value > level->mostCoins) {
            throw Refusal(422, level->mostCoins == 0 ? std::string("this level holds no coins")
                                                     : fmt::format("this level holds only {} coin{}", level->mostCoins,
                                                                   level->mostCoins == 1 ? "" : "s"));
        }
    }

    static bool IsBuiltInLevel(const std::string& mapId) {
        return mapId.starts_with(kBuiltIn) && IsLevelScene(std::string_view(mapId).substr(kBuiltIn.size()));
    }

    /// Whether the name could be a share code, which only the store can tell is published.
    static bool IsSharedCode(const std::string& mapId) {
        return !mapId.empty() && mapId.size() <= 16 &&
               std::all_of(mapId.begin(), mapId.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    }

    static Refusal NoLevel(const std::string& mapId) { return Refusal(404, "no level is known as " + mapId); }

    std::string Member() const {
        std::string member = Value("Member");
        if (member.size() > kLongestMember || SplitMember(member).first.empty()) {
            throw Refusal(400, "Member must be a user id, \"_\" and a nickname");
        }
        return member;
    }

    /// The user id ends at the first "_", which no id holds.
    static std::pair<std::string, std::string> SplitMember(const std::string& member) {
        const auto cut = member.find('_');
        if (cut == std::string::npos) return {member, ""};
        return {member.substr(0, cut), member.substr(cut + 1)};
    }

    /// The values are signed as they are, before they were escaped, with the signing constant after the last.
    void RequireSignature(std::initializer_list<std::string> signedValues) const {
        const auto stamp = ParseInt64(Value("Timestamp"));
        if (!stamp) throw Refusal(400, "Timestamp must be a number");
        if (std::abs(*stamp - NowInMilliseconds()) > kStampTolerance) throw Refusal(401, "the time stamp is stale");
        std::string text;
        for (const std::string& value : signedValues) text += value;
        if (!Crypto::SecretsEqual(Value("Sign"), Crypto::Md5Hex(text + keys.boardsSign))) {
            throw Refusal(401, "wrong signature");
        }
    }

    static std::vector<std::string> CounterNames(const std::string& fields) {
        const auto flat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
        const Json names = Json::parse(fields, flat, false);
        if (!names.is_array() || names.empty() || names.size() > 3) throw Refusal(400, "Fields must list counters");
        std::vector<std::string> increments;
        for (const Json& name : names) {
            if (!name.is_string() || (name != "share" && name != "success" && name != "attempt")) {
                throw Refusal(400, "Fields may name share, success and attempt");
            }
            increments.push_back(name);
        }
        return increments;
    }

    /// The id of the player whose credential came with the request.
    std::string SignedInPlayer() const {
        return JsonBody::BasicPlayer(store, request.get_header_value("Authorization"));
    }

    const Request& request;
    const ServiceKeys& keys;
    Store& store;
    BoardLimits& limits;
};

}  // namespace

void AddBoardRoutes(httplib::Server& server, Store& store, const ServiceKeys& keys, BoardLimits& limits) {
    const auto handle = [&store, &keys, &limits](Json (BoardCall::*operation)() const) {
        return [&store, &keys, &limits, operation](const Request& request, httplib::Response& response) {
            Json answer;
            try {
                answer = (BoardCall(request, keys, store, limits).*operation)();
            } catch (const Refusal& refusal) {
                response.status = refusal.status;
                answer = {{"code", refusal.status}, {"Suc", false}, {"Msg", refusal.what()}};
                JsonBody::DescribeBan(answer, refusal);
            } catch (const std::exception& failure) {
                Log::Error("A board call failed: {}", failure.what());
                response.status = 500;
                answer = {{"code", 500}, {"Suc", false}, {"Msg", "the store failed"}};
            }
            // Entries that a service before the UTF-8 check stored are mended rather than failing the whole board.
            response.set_content(answer.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
        };
    };
    server.Get("/boards/PruvStatisticsR", handle(&BoardCall::Statistics));
    server.Get("/boards/PruvLbR", handle(&BoardCall::PostScore));
    server.Get("/boards/PruvLbG", handle(&BoardCall::ReadBoards));
}

}  // namespace tarnwick
