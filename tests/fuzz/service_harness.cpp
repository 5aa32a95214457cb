/*
 * Runs an HTTP service inside the fuzzing process and talks to it over loopback sockets. The
 * constructor fills a folder, an in-memory store and one signed-in player with one item, then
 * registers the routes and waits until the server runs. RunningService hands out the single
 * instance, Request and SignedQuery put together input bytes and query text, and Call sends bytes
 * and turns the answer into a status code.
 */
#include "fuzz/service_harness.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/paths.h"
#include "engine/storage/crypto.h"
#include "fuzz/fuzz_boot.h"
#include "server/json_body.h"
#include "server/routes.h"
#include "server/word_list.h"

namespace tarnwick::fuzz {

Service::Service() : folder(Paths::Data() / "service") {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "moderators.txt") << kPlayer << "\n";
    std::ofstream(folder / "words.txt") << "badword\nworse\n";
    store = OpenSqliteStore(":memory:");
    // The limits are built from the store and the files, so both must exist first.
    files.emplace(folder / "files");
    limits.emplace(*store, *files);
    const std::string player(kPlayer);
    store->AdmitPlayer(player, "token");
    // The store gets the digest of the session, while a request carries the session itself. It
    // ends 31,536,000 seconds ahead, so it outlasts a long run.
    store->AddSession(Crypto::Sha256Hex(std::string(kSession)), player, JsonBody::NowInSeconds() + 365 * 86400);
    Store::Item item{.id = std::string(kItem), .owner = player, .metadata = {.name = "Fuzzed"}};
    item.created = item.updated = JsonBody::NowInSeconds();
    store->CreateItem(item, 1);

    // Port 0 lets the system pick a free port, so several fuzzers can run side by side. Binding
    // comes before the content routes because their base address contains the port.
    port = server.Bind("127.0.0.1", 0);
    server.set_read_timeout(1, 0);
    WordList::Load(folder / "words.txt");
    AddWordRoutes(server, keys);
    AddBoardRoutes(server, *store, keys, *limits);
    AddContentRoutes(server, *store, *files, keys, "http://127.0.0.1:" + std::to_string(port), ContentLimits{});
    lists.emplace(folder, nullptr);
    AddBackendRoutes(server, *store, keys, *lists);
    server.Start();
    while (!server.is_running()) usleep(1000);
}

int Service::Call(ByteView request, bool whole) const {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) std::abort();
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    for (std::size_t sent = 0; sent < request.size();) {
        // Without MSG_NOSIGNAL, writing to a connection that the service has closed would raise
        // SIGPIPE and end the process.
        const ssize_t wrote = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;  // the service may answer and close before the whole input is in
        sent += static_cast<std::size_t>(wrote);
    }
    // The service writes no answer once it sees our side closed, so a whole request leaves it open.
    if (!whole) shutdown(connection, SHUT_WR);
    std::string answer;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = recv(connection, chunk, sizeof chunk, 0)) > 0) {
        // Only the start is kept, as the status line is all that is parsed, but reading goes on to
        // the end.
        if (answer.size() < 64) answer.append(chunk, static_cast<std::size_t>(got));
    }
    // An expired receive timeout shows as EAGAIN. Other errors, such as a reset, fall through to
    // parse what has arrived.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) std::abort();
    close(connection);
    int status = 0;
    // "HTTP/1.1 404 Not Found" gives 404; an empty answer leaves the 0.
    std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status);
    return status;
}

const Service& RunningService() {
    Boot(Depth::Engine);
    static const Service* service = new Service;
    return *service;
}

Bytes Request(const std::string& method, const std::string& target, const std::string& authorization,
              const std::string& body, const std::string& type) {
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!authorization.empty()) text += "Authorization: " + authorization + "\r\n";
    // A POST with no body still says Content-Length: 0, while a GET without one sends neither
    // header.
    if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
        text += "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    text += "\r\n" + body;
    return Bytes(text.begin(), text.end());
}

namespace {

std::string Escaped(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else {
            // Room for a percent sign, two hex digits and the terminator: a space becomes %20.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}

}  // namespace

std::string SignedQuery(const ServiceKeys& keys, std::vector<std::pair<std::string, std::string>> fields,
                        std::initializer_list<std::string> signedValues) {
    std::string text;
    for (const std::string& value : signedValues) text += value;
    // Signed are the raw values, joined without separators, with the key last: "a" and "b" with
    // the key "sign" hash "absign". Escaping comes afterwards.
    fields.emplace_back("Sign", Crypto::Md5Hex(text + keys.boardsSign));
    std::string query;
    for (const auto& [name, value] : fields) query += (query.empty() ? "" : "&") + name + "=" + Escaped(value);
    return query;
}

}  // namespace tarnwick::fuzz
