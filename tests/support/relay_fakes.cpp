// The switches that the library was built with.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "support/relay_fakes.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace tarnwick {

// The paths are stored first, because the command below writes to them. The constructor blocks
// until openssl has finished, so both files exist once it returns.
LoopbackCertificate::LoopbackCertificate(const std::filesystem::path& folder)
    : certificate((folder / "relay-cert.pem").string()), key((folder / "relay-key.pem").string()) {
    std::filesystem::create_directories(folder);
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
        key + "' -out '" + certificate + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("The certificate could not be made");
}

// Defined here so that the header needs no httplib. The unique_ptr to it can be destroyed because
// the destructor is also in this file, where the type is complete.
struct FakeRelayService::Server : httplib::SSLServer {
    using SSLServer::SSLServer;
};

FakeRelayService::FakeRelayService(const LoopbackCertificate& certificate, Script script)
    : server(std::make_unique<Server>(certificate.certificate.c_str(), certificate.key.c_str())),
      script(std::move(script)) {
    // Runs on the server's own threads, so what it shares with the test needs the mutex.
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Seen request_{request.method, request.path, request.get_header_value("Content-Type"), request.body,
                      request.get_header_value("Host")};
        {
            // The lock ends before the script runs, so a script may call Requests() without
            // deadlock. Scripts themselves run unlocked.
            std::lock_guard lock(mutex);
            seen.push_back(request_);
        }
        // The member must be named through this, as the constructor's parameter of the same name
        // has been moved from.
        const Answer answer = this->script(request_);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    // One request a connection, so that stopping waits for no idle client.
    server->set_keep_alive_max_count(1);
    server->Get(".*", handle);
    server->Post(".*", handle);
    // Binding apart from listening makes the port known before the thread starts.
    port = server->bind_to_any_port("127.0.0.1");
    // The constructor returns once the server runs, so a test can connect at once and the
    // destructor has a running server to stop.
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeRelayService::~FakeRelayService() {
    // Stopping makes the listening call return, which lets the join finish before the members that
    // the handler uses are destroyed.
    server->stop();
    thread.join();
}

std::vector<FakeRelayService::Seen> FakeRelayService::Requests() const {
    std::lock_guard lock(mutex);
    return seen;
}

namespace {

/// Reads exactly `count` bytes, or fails when the peer closes or two seconds pass without any.
bool ReadExactly(int socket, char* into, std::size_t count) {
    // A count of zero succeeds without touching the socket, so an empty frame counts as whole.
    while (count > 0) {
        pollfd waiting{socket, POLLIN, 0};
        // The wait starts afresh for each piece, so a slow sender may take longer than two seconds
        // in total.
        if (::poll(&waiting, 1, 2000) <= 0) return false;
        const ssize_t got = ::recv(socket, into, count, 0);
        if (got <= 0) return false;
        into += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

FakeRelayServer::FakeRelayServer(Behaviour behaviour, bool holdOpen)
    : behaviour(std::move(behaviour)), holdOpen(holdOpen) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, so the system picks a free one and getsockname reads it back.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 4) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("The fake relay server could not listen");
    }
    port = ntohs(address.sin_port);
    // Started last, when the listener is ready. Clients that connect earlier wait in its queue.
    thread = std::thread([this] { Serve(); });
}

FakeRelayServer::~FakeRelayServer() {
    // Serve sees the flag after its current wait or behaviour ends, so a behaviour must return.
    // The listener is closed after the join, while no thread polls it.
    stopping = true;
    thread.join();
    ::close(listener);
}

void FakeRelayServer::SendLength(int socket, std::uint32_t length) {
    // A length of 5 goes out as the bytes 0, 0, 0, 5. MSG_NOSIGNAL turns a send to a closed peer
    // into an error instead of a signal that would end the test process.
    const std::uint32_t wire = htonl(length);
    ::send(socket, &wire, sizeof wire, MSG_NOSIGNAL);
}

void FakeRelayServer::SendFrame(int socket, const std::string& bytes) {
    SendLength(socket, static_cast<std::uint32_t>(bytes.size()));
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void FakeRelayServer::Serve() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // The short timeout lets the loop notice stopping when nobody connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int socket = ::accept(listener, nullptr, nullptr);
        if (socket < 0) continue;
        // Counted before anything is read, so a client that sends nothing still counts.
        ++connections;
        std::uint32_t length = 0;
        std::string frame;
        bool whole = ReadExactly(socket, reinterpret_cast<char*>(&length), sizeof length);
        if (whole) {
            frame.resize(ntohl(length));
            whole = ReadExactly(socket, frame.data(), frame.size());
        }
        // A frame cut short in its length or its bytes is passed as null, not as a partial string.
        behaviour(whole ? &frame : nullptr, socket);
        // Discards further input until the peer closes or the server stops. No other connection is
        // accepted meanwhile.
        while (holdOpen && !stopping) {
            pollfd open{socket, POLLIN, 0};
            char byte = 0;
            if (::poll(&open, 1, 50) > 0 && ::recv(socket, &byte, 1, 0) <= 0) break;
        }
        ::close(socket);
    }
}

}  // namespace tarnwick
