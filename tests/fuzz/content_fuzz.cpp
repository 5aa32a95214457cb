// Sends whatever arrives as the body (JSON, or a level file) or search query of one of the service's routes, as a
// signed-in moderator who owns an item: the first byte picks the route, the rest is the body, always with a length
// that matches it, so that every input reaches the route's own reader.
#include <array>
#include <string>

#include "fuzz/fuzz_boot.h"
#include "fuzz/service_harness.h"

namespace tarnwick::fuzz {
namespace {

struct Route {
    const char* method;
    std::string target;
    bool playerCredential = false;  // the game's own credential, as a sign-in carries, in place of the session
};

const std::vector<Route>& Routes() {
    static const std::string item = "/content/items/" + std::string(kItem);
    static const std::vector<Route> routes = [] {
        std::vector<Route> list{
            {"POST", "/content/sessions", true},
            {"POST", "/content/items"},
            {"GET", "/content/items?"},  // the rest is the query
            {"PATCH", item},
            {"POST", item + "/versions"},
            {"POST", item + "/reports"},
            {"PUT", item + "/file?path=Fuzzed"},  // the body is the level file
            {"POST", "/backend/auth/device", true},
        };
        for (const char* script :
             {"ootb/post_auth", "players/report", "featured/current", "moderation/level_reports",
              "moderation/batches/list", "moderation/batches/save", "moderation/batches/delete",
              "moderation/reports/list", "moderation/reports/get", "moderation/reports/acknowledge",
              "moderation/bans/get", "moderation/bans/set", "moderation/bans/lift"}) {
            list.push_back({"POST", std::string("/backend/scripts/") + script});
        }
        return list;
    }();
    return routes;
}

Bytes Call(std::size_t route, const std::string& body) {
    const Service& service = RunningService();
    const Route& chosen = Routes()[route % Routes().size()];
    const std::string authorization =
        chosen.playerCredential ? "Basic " + service.keys.PlayerCredential() : "Bearer " + std::string(kSession);
    const std::string_view method = chosen.method;
    if (method == "GET") return Request("GET", chosen.target + body, authorization);
    return Request(chosen.method, chosen.target, authorization, body,
                   method == "PUT" ? "application/octet-stream" : "application/json");
}

}  // namespace
}  // namespace tarnwick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick::fuzz;
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const tarnwick::Bytes request = Call(data[0], body);
    // A query with a space or a line break is no request line at all; the raw target covers those.
    if (RunningService().Call(request, true) >= 500) std::abort();
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    const auto seed = [](std::size_t route, const std::string& body) {
        Bytes bytes{static_cast<std::uint8_t>(route)};
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    };
    return {
        seed(0, R"({"userId":"ann","token":"secret"})"),
        seed(1, R"({"name":"Windy","author":"Ann","description":"First","properties":{"GameMode":"1"}})"),
        seed(2, "name=fuzz&sort=LIKE_COUNT&GameMode=1&days=3&lowestRate=0.1&perPage=5&page=2"),
        seed(3, R"({"name":"Again","properties":{"GameMode":"1","Modifier":"False"}})"),
        seed(4, R"({"version":"1.0.0","description":"First Version"})"),
        seed(5, R"({"reason":"Rude"})"),
        seed(6, R"(<scene levelSceneName="Farm"><block sceneID="1" blockID="4" pX="2"/></scene>)"),
        seed(7, R"({"deviceId":"ann","token":"secret","operatingSystem":"Linux"})"),
        seed(8, R"({"deviceId":"fuzzer","scriptData":{}})"),
        seed(9, R"({"scriptData":{"reportedID":"bob","reportReason":2,"chatLog":["hi","bye"],"comment":"x"}})"),
        seed(11, R"({"scriptData":{"code":"CDFHJKM"}})"),
        seed(13, R"({"scriptData":{"id":"NULL","name":"Week","codes":["CDFHJKM"],"publishAfter":"2026/01/05 14:07"}})"),
        seed(15, R"({"scriptData":{"listingType":"latestReports","page":0,"hideAcknowledged":true}})"),
        seed(15, R"({"scriptData":{"listingType":"mostReportedUsers","page":1,"perPage":3}})"),
        seed(19, R"({"scriptData":{"playerID":"bob","hours":3,"reason":"Rude"}})"),
        seed(20, R"({"scriptData":{"playerID":"bob"}})"),
    };
}
