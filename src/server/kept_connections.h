#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {

/// One connection of the HTTP server, kept open between its requests: its socket, who is at the other end, and what
/// was read of it beyond the request that was answered last.
struct KeptConnection {
    explicit KeptConnection(int socket);
    ~KeptConnection();
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;

    /// Ends the connection at once; the object stays for whoever still holds it.
    void Close();

    int socket;
    std::string remoteAddress;
    int remotePort = 0;
    std::string localAddress;
    int localPort = 0;
    std::array<char, 4096> buffer{};
    std::size_t start = 0;  // what was read and not yet taken lies in [start, end)
    std::size_t end = 0;
    std::size_t served = 0;

private:
    friend class KeptConnections;
    enum class State { Busy, Parked, Closed };
    std::atomic<State> state = State::Busy;
    std::atomic<std::chrono::steady_clock::rep> parkedAt = 0;
    bool armed = false;   // in the watcher's set; only whoever holds the connection touches it
    bool listed = false;  // known to the watcher, which then deletes it
};

/// Watches the connections that wait between requests, on one thread, so that such a connection holds no thread
/// of the server's while it is quiet: once its next request comes (or its client goes), it is handed back through
/// `resume` to be served. A connection quiet for longer than `idle` is ended.
class KeptConnections {
public:
    using Resume = std::function<void(KeptConnection&)>;

    KeptConnections(Resume resume, std::chrono::milliseconds idle, std::size_t most);
    /// Ends every connection that is left. Call Stop first, and only once nothing else holds a connection.
    ~KeptConnections();
    KeptConnections(const KeptConnections&) = delete;
    KeptConnections& operator=(const KeptConnections&) = delete;

    /// Takes a connection whose answer is written, until its next request. False, once stopping, and then the
    /// caller still holds the connection.
    bool Park(KeptConnection& connection);

    /// Ends a connection that was served last by the caller: after this the caller lets go of it.
    void Finish(KeptConnection& connection);

    /// Whether so many connections are kept that the next answer should ask its client to close.
    bool Full() const { return known.load(std::memory_order_relaxed) >= most; }

    /// Resumes no more connections; those waiting stay until destruction.
    void Stop();

    /// How many connections are open and known here now, busy or waiting.
    std::size_t Open() const { return known.load(); }

private:
    void Watch();
    void Sweep(std::vector<KeptConnection*>& watched, bool all);

    const Resume resume;
    const std::chrono::milliseconds idle;
    const std::size_t most;
    int epoll = -1;
    int wake = -1;
    std::atomic<std::size_t> known = 0;   // open, busy or waiting
    std::atomic<std::size_t> closed = 0;  // closed since the last look over, and not yet deleted
    std::mutex mutex;                     // guards the two below
    std::vector<KeptConnection*> arriving;
    bool stopping = false;
    std::atomic<bool> anyArriving = false;
    std::vector<KeptConnection*> watched;  // the watching thread's own, and after Stop the destructor's
    std::thread watcher;
};

}  // namespace tarnwick
