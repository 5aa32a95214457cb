// Sends whatever arrives as one HTTP request to the service's shared levels, boards, words and back end, running
// in this process on loopback. Every answer is a status and a body; a crash, a hang or anything the sanitizers see
// in any of its threads is a fault. The rooms are left out: their creates start real hosts.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/storage/crypto.h"
#include "fuzz/fuzz_boot.h"
#include "server/background_server.h"
#include "server/content_files.h"
#include "server/json_body.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/store.h"

namespace tarnwick {
namespace {

// A session that the store knows from the start, so that inputs can reach what only a signed-in player may do.
constexpr std::string_view kSession = "fuzz-session";
constexpr std::string_view kPlayer = "fuzzer";
constexpr std::string_view kItem = "CDFHJKM";

struct Service {
    ServiceKeys keys{.profileId = "profile",
                     .regionId = "region",
                     .appId = "app",
                     .appKey = "key",
                     .wordsAppId = "words",
                     .wordsAppKey = "wordskey",
                     .boardsSign = "sign"};
    std::filesystem::path folder = Paths::Data() / "service";
    std::unique_ptr<Store> store;
    std::optional<ContentFiles> files;
    BackgroundServer server{4};
    int port = 0;

    Service() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "moderators.txt") << kPlayer << "\n";
        std::ofstream(folder / "words.txt") << "badword\nworse\n";
        store = OpenSqliteStore(":memory:");
        files.emplace(folder / "files");
        const std::string player(kPlayer);
        store->AdmitPlayer(player, "token");
        store->AddSession(Crypto::Sha256Hex(std::string(kSession)), player, JsonBody::NowInSeconds() + 365 * 86400);
        Store::Item item{.id = std::string(kItem), .owner = player, .metadata = {.name = "Fuzzed"}};
        item.created = item.updated = JsonBody::NowInSeconds();
        store->CreateItem(item);

        port = server.Bind("127.0.0.1", 0);
        server.set_read_timeout(1, 0);
        AddWordRoutes(server, folder / "words.txt", keys);
        AddBoardRoutes(server, *store, keys);
        AddContentRoutes(server, *store, *files, keys, "http://127.0.0.1:" + std::to_string(port));
        AddBackendRoutes(server, *store, keys, folder / "moderators.txt");
        server.Start();
        while (!server.is_running()) usleep(1000);
    }

    /// Sends the bytes, closes our side, and reads the answer to its end.
    void Call(const std::uint8_t* data, std::size_t size) const {
        const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) std::abort();
        const timeval patience{.tv_sec = 5};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        for (std::size_t sent = 0; sent < size;) {
            const ssize_t wrote = send(connection, data + sent, size - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;  // the service may answer and close before the whole input is in
            sent += static_cast<std::size_t>(wrote);
        }
        shutdown(connection, SHUT_WR);
        char answer[4096];
        ssize_t got = 0;
        while ((got = recv(connection, answer, sizeof answer, 0)) > 0) {
        }
        // A service that neither answers nor closes within the patience has hung.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) std::abort();
        close(connection);
    }
};

const Service& Running() {
    fuzz::Boot(fuzz::Depth::Engine);
    static const Service* service = new Service;  // lives until the fuzzer's exit, which never waits for it
    return *service;
}

Bytes Request(const std::string& method, const std::string& target, const std::string& authorization,
              const std::string& body = "", const std::string& type = "application/json") {
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!authorization.empty()) text += "Authorization: " + authorization + "\r\n";
    if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
        text += "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    text += "\r\n" + body;
    return Bytes(text.begin(), text.end());
}

std::string SignedQuery(const ServiceKeys& keys, std::vector<std::pair<std::string, std::string>> fields,
                        std::initializer_list<std::string> signedValues) {
    std::string text;
    for (const std::string& value : signedValues) text += value;
    fields.emplace_back("Sign", Crypto::Md5Hex(text + keys.boardsSign));
    std::string query;
    for (const auto& [name, value] : fields) query += (query.empty() ? "" : "&") + name + "=" + value;
    return query;
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::Running().Call(data, size);
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    const Service& service = Running();
    const std::string bearer = "Bearer " + std::string(kSession);
    const std::string item = "/content/items/" + std::string(kItem);
    const std::string player = "Basic " + service.keys.PlayerCredential();
    const std::string own = "Basic ZnV6emVyOnRva2Vu";  // fuzzer:token
    const std::string stamp = std::to_string(JsonBody::NowInSeconds() * 1000);
    const std::string member = std::string(kPlayer) + "_Fuzz";
    const auto script = [&](const std::string& name, const nlohmann::json& data) {
        return Request("POST", "/backend/scripts/" + name, bearer, nlohmann::json{{"scriptData", data}}.dump());
    };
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
        Request("GET", "/boards/PruvLbR?" + SignedQuery(service.keys,
                                                        {{"LbType", "Time"},
                                                         {"MapId", "level:Farm"},
                                                         {"Score", "9000"},
                                                         {"Member", member},
                                                         {"Timestamp", stamp}},
                                                        {"Time", "level:Farm", "9000", member, stamp}),
                own),
        Request("GET", "/boards/PruvLbG?" + SignedQuery(service.keys,
                                                        {{"MapId", "level:Farm"}, {"Member", member}, {"Timestamp", stamp}},
                                                        {"level:Farm", member, stamp}),
                ""),
        Request("GET", "/boards/PruvStatisticsR?" + SignedQuery(service.keys,
                                                                {{"MapId", "ABCDE"},
                                                                 {"Type", "Record"},
                                                                 {"Fields", "%5B%22share%22%5D"},
                                                                 {"Timestamp", stamp}},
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
