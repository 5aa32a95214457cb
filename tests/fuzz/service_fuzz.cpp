// Sends whatever arrives as one HTTP request to the service's shared levels, boards, words and back end, running
// in this process on loopback. Every answer is a status and a body; a crash, a hang or anything the sanitizers see
// in any of its threads is a fault. The rooms are left out: their creates start real hosts.
#include <nlohmann/json.hpp>

#include "engine/storage/crypto.h"
#include "fuzz/fuzz_boot.h"
#include "fuzz/service_harness.h"
#include "server/json_body.h"

// The bytes go out just as they came, with no Request around them, so an input can also break the
// request line, the headers or the stated length. The status that Call returns is dropped: here a
// refusal or an error answer passes, and only a crash, a hang or a sanitizer's report ends the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::RunningService().Call(tarnwick::ByteView(data, size));
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    // The signatures and the player's credential below are made with this service's own keys, so
    // it has to be at hand before the first request is built.
    const Service& service = RunningService();
    const std::string bearer = "Bearer " + std::string(kSession);
    const std::string item = "/content/items/" + std::string(kItem);
    // The two sign-in requests carry this credential, as they come before there is a session; the
    // content and script requests carry the session in `bearer`.
    const std::string player = "Basic " + service.keys.PlayerCredential();
    const std::string own(kOwnCredential);
    // Milliseconds, as the boards' stamps are: 1700000000 seconds become "1700000000000". It is
    // taken once because each board request holds it twice, in the query and among the signed
    // values, and the two must agree.
    const std::string stamp = std::to_string(JsonBody::NowInSeconds() * 1000);
    const std::string member = std::string(kPlayer) + "_Fuzz";
    // Wraps the data as the scripts expect it: "moderation/reports/list" with page 0 is posted as
    // {"scriptData":{"page":0}}. A script without data is given `json::object()`, since empty
    // braces would make a null instead of {}.
    const auto script = [&](const std::string& name, const nlohmann::json& data) {
        return Request("POST", "/backend/scripts/" + name, bearer, nlohmann::json{{"scriptData", data}}.dump());
    };
    // One well-formed request for each of many routes, for the fuzzer to vary. In the board
    // requests, the last list given to SignedQuery holds the signed values without their names,
    // the stamp at the end; PruvStatisticsR signs its MapId and the stamp alone, not Type or
    // Fields.
    return {
        Request("POST", "/content/sessions", player, R"({"userId":"ann","token":"secret"})"),
        Request("POST", "/content/items", bearer, R"({"name":"Windy","author":"Ann","description":"First"})"),
        Request("GET", "/content/items?name=fuzz&sort=LIKE_COUNT&GameMode=1&days=3&lowestRate=0.1&perPage=5", ""),
        Request("PATCH", item, bearer, R"({"name":"Again","properties":{"GameMode":"1","Modifier":"False"}})"),
        Request("PUT", item + "/file?path=Fuzzed", bearer,
                R"(<?xml version="1.0"?><scene levelSceneName="Farm"><block sceneID="1" blockID="4"/></scene>)",
                "application/octet-stream"),
        Request("POST", item + "/versions", bearer, R"({"version":"1.0.0","description":"First Version"})"),
        Request("POST", item + "/reports", bearer, R"({"reason":"Rude"})"),
        Request("PUT", item + "/like", bearer),
        Request("GET", item + "/flags", bearer),
        Request("GET",
                "/boards/PruvLbR?" + SignedQuery(service.keys,
                                                 {{"LbType", "Time"},
                                                  {"MapId", "level:Farm"},
                                                  {"Score", "9000"},
                                                  {"Member", member},
                                                  {"Timestamp", stamp}},
                                                 {"Time", "level:Farm", "9000", member, stamp}),
                own),
        Request("GET",
                "/boards/PruvLbG?" + SignedQuery(service.keys,
                                                 {{"MapId", "level:Farm"}, {"Member", member}, {"Timestamp", stamp}},
                                                 {"level:Farm", member, stamp}),
                ""),
        Request(
            "GET",
            "/boards/PruvStatisticsR?" +
                SignedQuery(service.keys,
                            {{"MapId", "ABCDE"}, {"Type", "Record"}, {"Fields", R"(["share"])"}, {"Timestamp", stamp}},
                            {"ABCDE", stamp}),
            ""),
        Request("POST", "/words/match", "", R"({"text":"a badword here"})"),
        Request("POST", "/backend/auth/device", player, R"({"userId":"ann","token":"secret"})"),
        script("ootb/post_auth", nlohmann::json::object()),
        script("players/report", {{"reportedID", "bob"}, {"reportReason", 2}, {"chatLog", {"hi", "bye"}}}),
        script("featured/current", nlohmann::json::object()),
        script("moderation/batches/save", {{"codes", {"CDFHJKM"}}, {"publishTime", "2026/01/05 14:07"}}),
        script("moderation/bans/set", {{"userId", "bob"}, {"hours", 3}, {"reason", "Rude"}}),
        script("moderation/reports/list", {{"page", 0}}),
    };
}
