#include "server/background_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/connection_threads.h"
#include "server/kept_connections.h"

namespace tarnwick {
namespace {

constexpr std::size_t kLargestBody = 8192;
// The library listens with a backlog of 5, fixed when it was built, which drops the connections of a crowd arriving
// at once: each then waits a whole second to try again.
constexpr int kBacklog = 1024;
// A connection is kept for so many requests. The front closes an idle one after 4 s, before the library's 5 s
// would: a connection that the service closed as the front sent a request on it would cost that request.
constexpr std::size_t kRequestsPerConnection = 1000;
// Past so many requests at once, the next wait for a thread.
constexpr std::size_t kMostThreads = 2048;
// Past so many connections kept open, an answer asks its client to close.
constexpr std::size_t kMostKept = 4096;

/// A connection's requests and answers for the library, read through the connection's own buffer, which keeps
/// whatever came beyond one request for the next.
class KeptStream final : public httplib::Stream {
public:
    KeptStream(KeptConnection& connection, int readTimeoutMs, int writeTimeoutMs)
        : connection(connection), readTimeoutMs(readTimeoutMs), writeTimeoutMs(writeTimeoutMs) {}

    bool is_readable() const override { return Buffered() > 0 || Wait(POLLIN, readTimeoutMs); }
    bool is_writable() const override { return Wait(POLLOUT, writeTimeoutMs); }

    ssize_t read(char* ptr, size_t size) override {
        if (Buffered() == 0) {
            if (!Wait(POLLIN, readTimeoutMs)) return -1;
            // A large read goes straight to its place; the request's lines are read a byte at a time, from here.
            if (size >= connection.buffer.size()) return Receive(ptr, size);
            const ssize_t got = Receive(connection.buffer.data(), connection.buffer.size());
            if (got <= 0) return got;
            connection.start = 0;
            connection.end = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, Buffered());
        std::copy_n(connection.buffer.data() + connection.start, taken, ptr);
        connection.start += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do {
            sent = send(connection.socket, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = connection.remoteAddress;
        port = connection.remotePort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = connection.localAddress;
        port = connection.localPort;
    }
    socket_t socket() const override { return connection.socket; }

private:
    std::size_t Buffered() const { return connection.end - connection.start; }

    bool Wait(short events, int timeoutMs) const {
        pollfd watched{.fd = connection.socket, .events = events, .revents = 0};
        int ready = 0;
        do {
            ready = poll(&watched, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    ssize_t Receive(char* into, std::size_t size) {
        ssize_t got = 0;
        do {
            got = recv(connection.socket, into, size, 0);
        } while (got < 0 && errno == EINTR);
        return got;
    }

    KeptConnection& connection;
    const int readTimeoutMs;
    const int writeTimeoutMs;
};

/// Hands the library's connections to the server's own threads, which outlive the library's listening.
class HandedOn final : public httplib::TaskQueue {
public:
    explicit HandedOn(ConnectionThreads& threads) : threads(threads) {}
    void enqueue(std::function<void()> job) override { threads.enqueue(std::move(job)); }
    // The server's destruction waits for the jobs, after it has stopped watching the kept connections.
    void shutdown() override {}

private:
    ConnectionThreads& threads;
};

int Milliseconds(time_t seconds, time_t microseconds) { return static_cast<int>(seconds * 1000 + microseconds / 1000); }

/// Whether something came on the socket (a request, or its end) without waiting.
bool Arrived(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, 0) > 0;
}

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

BackgroundServer::BackgroundServer(std::size_t least)
    : threads(std::make_unique<ConnectionThreads>(least, kMostThreads)) {
    new_task_queue = [this] { return std::make_unique<HandedOn>(*threads).release(); };
    set_keep_alive_max_count(kRequestsPerConnection);
    set_payload_max_length(kLargestBody);
    // The library's default would let a second service share the port unnoticed. An answer goes out as it is
    // written: connections are kept between requests, and on a kept connection the answer's second write would
    // otherwise wait for the acknowledgement of its first, which the front sends late. Accepted sockets inherit both.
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
    if (listening.valid()) {
        // A stop does nothing until the listener has begun, so it is repeated.
        do {
            stop();
        } while (listening.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
    }
    // No connection waits for its next request any longer; the requests begun are answered, and then every
    // connection is closed.
    if (kept) kept->Stop();
    threads->shutdown();
    kept.reset();
}

std::size_t BackgroundServer::Threads() const { return threads->Threads(); }

std::size_t BackgroundServer::KeptOpen() const { return kept ? kept->Open() : 0; }

bool BackgroundServer::process_and_close_socket(socket_t socket) {
    Serve(*new KeptConnection(socket));
    return true;
}

void BackgroundServer::Serve(KeptConnection& connection) {
    const int readTimeout = Milliseconds(read_timeout_sec_, read_timeout_usec_);
    const int writeTimeout = Milliseconds(write_timeout_sec_, write_timeout_usec_);
    // Served while requests are already there; a connection that is quiet waits without its thread.
    while (connection.start < connection.end || Arrived(connection.socket)) {
        KeptStream stream(connection, readTimeout, writeTimeout);
        const bool last = connection.served + 1 >= keep_alive_max_count_ || kept->Full() || !is_running();
        bool closed = false;
        const bool answered = process_request(stream, last, closed, nullptr);
        ++connection.served;
        if (!answered || closed || last) {
            kept->Finish(connection);
            return;
        }
    }
    if (!kept->Park(connection)) kept->Finish(connection);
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
    kept = std::make_unique<KeptConnections>(
        [this](KeptConnection& connection) { threads->enqueue([this, &connection] { Serve(connection); }); },
        std::chrono::seconds(keep_alive_timeout_sec_), kMostKept);
    listening = std::async(std::launch::async, [this] { listen_after_bind(); });
}

}  // namespace tarnwick
