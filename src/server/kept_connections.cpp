#include "server/kept_connections.h"

#include <netdb.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;

// How often the quiet connections are looked over, as a share of how long one may stay quiet.
constexpr int kSweepsPerIdle = 4;
// Closed connections are let go of once there are so many, sooner than the next look over: a client that opens a
// connection for every few requests would otherwise leave a second's worth of them behind.
constexpr std::size_t kSweepAfterClosed = 64;

void AddressOf(const sockaddr_storage& address, socklen_t length, std::string& host, int& port) {
    char name[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, name, sizeof name, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        host = name;
        port = std::atoi(service);
    }
}

}  // namespace

KeptConnection::KeptConnection(int socket) : socket(socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, length, remoteAddress, remotePort);
    }
    length = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, length, localAddress, localPort);
    }
}

KeptConnection::~KeptConnection() { Close(); }

void KeptConnection::Close() {
    if (socket < 0) return;
    shutdown(socket, SHUT_RDWR);
    close(socket);
    socket = -1;
}

KeptConnections::KeptConnections(Resume resume, std::chrono::milliseconds idle, std::size_t most)
    : resume(std::move(resume)), idle(idle), most(most) {
    epoll = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event woken{.events = EPOLLIN, .data = {.ptr = nullptr}};
    if (epoll < 0 || wake < 0 || epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &woken) != 0) {
        if (epoll >= 0) close(epoll);
        if (wake >= 0) close(wake);
        throw std::runtime_error("cannot watch the server's connections");
    }
    watcher = std::thread([this] { Watch(); });
}

KeptConnections::~KeptConnections() {
    Stop();
    watched.insert(watched.end(), arriving.begin(), arriving.end());
    arriving.clear();
    Sweep(watched, true);
    close(epoll);
    close(wake);
}

bool KeptConnections::Park(KeptConnection& connection) {
    if (!connection.listed) {
        const std::lock_guard lock(mutex);
        if (stopping) return false;
        arriving.push_back(&connection);
        connection.listed = true;
        ++known;
        anyArriving.store(true, std::memory_order_release);
    }
    // Once the watch is armed the connection may be resumed on another thread at once: nothing is touched after.
    const bool wasArmed = std::exchange(connection.armed, true);
    const int socket = connection.socket;
    connection.parkedAt.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    connection.state.store(KeptConnection::State::Parked, std::memory_order_release);
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, .data = {.ptr = &connection}};
    if (epoll_ctl(epoll, wasArmed ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event) == 0) return true;
    connection.armed = wasArmed;
    connection.state.store(KeptConnection::State::Busy, std::memory_order_relaxed);
    return false;
}

void KeptConnections::Finish(KeptConnection& connection) {
    connection.Close();
    // A connection that the watcher knows is deleted by it, once it sees that it is closed.
    if (connection.listed) {
        --known;
        ++closed;
        connection.state.store(KeptConnection::State::Closed, std::memory_order_release);
    } else {
        delete &connection;
    }
}

void KeptConnections::Stop() {
    {
        const std::lock_guard lock(mutex);
        if (stopping) return;
        stopping = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
    watcher.join();
}

void KeptConnections::Watch() {
    std::array<epoll_event, 64> events{};
    const auto sweepEvery = std::max(idle / kSweepsPerIdle, std::chrono::milliseconds(1));
    auto nextSweep = Clock::now() + sweepEvery;
    while (true) {
        const int ready =
            epoll_wait(epoll, events.data(), static_cast<int>(events.size()), static_cast<int>(sweepEvery.count()));
        if (anyArriving.exchange(false, std::memory_order_acquire)) {
            const std::lock_guard lock(mutex);
            watched.insert(watched.end(), arriving.begin(), arriving.end());
            arriving.clear();
        }
        for (int each = 0; each < ready; ++each) {
            auto* connection = static_cast<KeptConnection*>(events[each].data.ptr);
            if (connection == nullptr) return;  // stopping: what waits stays parked, for the destructor
            connection->state.store(KeptConnection::State::Busy, std::memory_order_relaxed);
            resume(*connection);
        }
        if (closed.load(std::memory_order_relaxed) >= kSweepAfterClosed || Clock::now() >= nextSweep) {
            closed = 0;
            Sweep(watched, false);
            nextSweep = Clock::now() + sweepEvery;
        }
    }
}

void KeptConnections::Sweep(std::vector<KeptConnection*>& list, bool all) {
    const auto oldest = (Clock::now() - idle).time_since_epoch().count();
    std::erase_if(list, [&](KeptConnection* connection) {
        const KeptConnection::State state = connection->state.load(std::memory_order_acquire);
        const bool quiet =
            state == KeptConnection::State::Parked && connection->parkedAt.load(std::memory_order_relaxed) < oldest;
        if (!all && !quiet && state != KeptConnection::State::Closed) return false;
        // Closing the socket takes it out of the watched set, with any readiness not yet reported.
        if (state != KeptConnection::State::Closed) --known;
        delete connection;
        return true;
    });
}

}  // namespace tarnwick
