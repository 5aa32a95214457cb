/*
 * Talks to the scheduler on the loopback address by small HTTP calls, in routines that yield while
 * they wait. Ready and Shutdown repeat a POST until it is taken, Watch polls the record and
 * reports differences, and ReportHealth posts at a fixed pace from Start on. They share no state,
 * so they can run side by side.
 */
#include "sdk/game_server/game_server_sdk.h"

#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/net/http.h"

namespace tarnwick {
namespace {

constexpr float kHealthInterval = 2;
constexpr float kRetryInterval = 0.5f;
// Somebody waits for an allocation to be noticed; after it nothing is urgent.
constexpr float kEagerPollInterval = 0.1f;
constexpr float kIdlePollInterval = 5;

std::shared_ptr<HttpCall> CallScheduler(const std::string& method, const std::string& path) {
    const char* port = std::getenv("AGONES_SDK_HTTP_PORT");
    return Http::Send({.method = method,
                       .url = fmt::format("http://127.0.0.1:{}{}", port ? port : "9358", path),
                       .headers = {{"Content-Type", "application/json"}},
                       .body = method == "POST" ? "{}" : "",
                       .timeout = 2});
}

// The path is taken by value because the routine outlives the call that made it. With 3 tries, a 2
// second timeout and a 0.5 second pause, Shutdown ends after about 7.5 seconds at worst.
Routine PostUntilTaken(std::string path, int tries) {
    for (; tries > 0; --tries) {
        const auto call = CallScheduler("POST", path);
        while (!call->done) co_await NextFrame();
        if (call->response.Ok()) co_return;
        co_await RealSeconds(kRetryInterval);
    }
}

// Name, state, address, ports and annotations may be absent; without object_meta or status the
// whole record is refused.
std::optional<GameServerRecord> ReadRecord(const HttpResponse& response) {
    using Json = nlohmann::json;
    if (!response.Ok()) return std::nullopt;
    try {
        const Json answer = Json::parse(response.body);
        const Json &meta = answer.at("object_meta"), &status = answer.at("status");
        GameServerRecord record{.name = meta.value("name", ""),
                                .state = status.value("state", ""),
                                .address = status.value("address", ""),
                                .annotations = meta.value("annotations", Json::object())};
        for (const Json& port : status.value("ports", Json::array())) record.ports.push_back(port.at("port"));
        return record;
    } catch (const Json::exception&) {
        // Its message could quote the credential.
        Log::Warning("The scheduler's record of this game server cannot be read");
        return std::nullopt;
    }
}

}  // namespace

Routine GameServerSdk::Ready() { return PostUntilTaken("/ready", INT_MAX); }
Routine GameServerSdk::Shutdown() { return PostUntilTaken("/shutdown", 3); }

Routine GameServerSdk::ReportHealth() {
    for (;;) {
        // Not waited for: a lost report is made good by the next one.
        CallScheduler("POST", "/health");
        co_await RealSeconds(kHealthInterval);
    }
}

Routine GameServerSdk::Watch(std::function<void(const GameServerRecord&)> onChange) {
    GameServerRecord known;
    for (;;) {
        const auto call = CallScheduler("GET", "/gameserver");
        while (!call->done) co_await NextFrame();
        // A failed read leaves known as it was, so an outage is not reported as a change.
        if (const auto record = ReadRecord(call->response); record && *record != known) onChange(known = *record);
        co_await RealSeconds(known.state == "Allocated" ? kIdlePollInterval : kEagerPollInterval);
    }
}

}  // namespace tarnwick
