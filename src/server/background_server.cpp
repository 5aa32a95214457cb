#include "server/background_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/connection_threads.h"

namespace tarnwick {
namespace {

constexpr std::size_t kLargestBody = 8192;
// The library listens with a backlog of 5, fixed when it was built, which drops the connections of a crowd arriving
// at once: each then waits a whole second to try again.
constexpr int kBacklog = 1024;
// The front keeps its connections to the service for so many requests each. It closes an idle one after 4 s, before
// the library's 5 s would: a connection that the service closed as the front sent a request on it would cost that
// request.
constexpr std::size_t kFrontRequestsPerConnection = 1000;
// Past so many connections at once, the next wait for a thread.
constexpr std::size_t kMostThreads = 2048;

/// An address as inet_ntop writes it, or nothing for any other text.
std::optional<std::string> NormalAddress(const std::string& text) {
    in6_addr address{};
    char written[INET6_ADDRSTRLEN] = {};
    for (const int family : {AF_INET, AF_INET6}) {
        if (inet_pton(family, text.c_str(), &address) == 1 && inet_ntop(family, &address, written, sizeof written)) {
            return written;
        }
    }
    return std::nullopt;
}

}  // namespace

bool FromFront(const httplib::Request& request) {
    // Only the front's own address: other programs on this machine reach the service from the rest of 127.0.0.0/8.
    // A header that came twice is somebody's forgery beside the front's own.
    return (request.remote_addr == "127.0.0.1" || request.remote_addr == "::1" ||
            request.remote_addr == "::ffff:127.0.0.1") &&
           request.get_header_value_count("X-Real-IP") == 1;
}

std::string ClientAddress(const httplib::Request& request) {
    if (!FromFront(request)) return request.remote_addr;
    return NormalAddress(request.get_header_value("X-Real-IP")).value_or(request.remote_addr);
}

BackgroundServer::BackgroundServer(std::size_t threads) {
    new_task_queue = [threads] { return std::make_unique<ConnectionThreads>(threads, kMostThreads).release(); };
    // Only the front's connections are kept open between requests (see the pre-routing handler); everybody else is
    // asked to close after each answer.
    set_keep_alive_max_count(kFrontRequestsPerConnection);
    set_payload_max_length(kLargestBody);
    // The library's default would let a second service share the port unnoticed. An answer goes out as it is
    // written: the front keeps its connections, and on a kept connection the answer's second write would otherwise
    // wait for the acknowledgement of its first, which the front sends late. Accepted sockets inherit both.
    set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    });
    // A path that no route takes, or a refusal that the library makes itself, still says why in JSON.
    set_error_handler(HandlerWithResponse([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return HandlerResponse::Unhandled;
        const char* reason = response.status == 404 ? "there is nothing at " : "the request was refused: ";
        response.set_content(nlohmann::json{{"error", reason + request.path}}.dump(
                                 -1, ' ', false, nlohmann::json::error_handler_t::replace),
                             "application/json");
        return HandlerResponse::Handled;
    }));
    // Somebody who tries credentials shows in the log with the address that the limits of the front count.
    set_logger([](const httplib::Request& request, const httplib::Response& response) {
        if (response.status != 401) return;
        Log::Warning("Refused a credential at {} from {}", request.path, ClientAddress(request));
    });
    // The limit above holds only for a body that states its length and is not unpacked.
    // It runs before the body is read, so a body over its route's limit is never taken in.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!FromFront(request)) response.set_header("Connection", "close");
        const bool hasBody = request.method != "GET" && request.method != "DELETE" && request.method != "HEAD";
        if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
            (hasBody && !request.has_header("Content-Length"))) {
            response.status = 411;
            response.set_content(R"({"error":"a body must state its length and come unpacked"})", "application/json");
            return HandlerResponse::Handled;
        }
        const std::size_t limit = BodyLimitOf(request.path);
        if (request.get_header_value<std::uint64_t>("Content-Length") <= limit) return HandlerResponse::Unhandled;
        response.status = 413;
        response.set_content(fmt::format(R"({{"error":"the body is larger than {} bytes"}})", limit),
                             "application/json");
        return HandlerResponse::Handled;
    });
}

BackgroundServer::~BackgroundServer() {
    if (!listening.valid()) return;
    // A stop does nothing until the listener has begun, so it is repeated.
    do {
        stop();
    } while (listening.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
}

int BackgroundServer::Bind(const std::string& address, int port) {
    const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    // Listening again on a listening socket only changes its backlog.
    if (::listen(svr_sock_, kBacklog) != 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    return bound;
}

void BackgroundServer::AllowLargerBodies(const std::string& pathPattern, std::size_t limit) {
    largerBodies.push_back({std::regex(pathPattern), limit});
    set_payload_max_length(std::max(limit, payload_max_length_));
}

std::size_t BackgroundServer::BodyLimitOf(const std::string& path) const {
    for (const BodyLimit& body : largerBodies) {
        if (std::regex_match(path, body.path)) return body.limit;
    }
    return kLargestBody;
}

void BackgroundServer::Start() {
    listening = std::async(std::launch::async, [this] { listen_after_bind(); });
}

}  // namespace tarnwick
