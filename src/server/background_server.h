#pragma once

#include <httplib.h>

#include <future>
#include <memory>
#include <regex>
#include <vector>

namespace tarnwick {

/// Where a request comes from. The front door connects from the loopback address and names the player's address in
/// "X-Real-IP"; that header is believed from there only, since anybody else who reaches the service could write it.
std::string ClientAddress(const httplib::Request& request);
/// Whether the request came through the front door, which then names the player's address.
bool FromFront(const httplib::Request& request);

class ConnectionThreads;
class KeptConnections;
struct KeptConnection;

/// An HTTP server on threads of its own, at least `threads` and one for each request at once beyond them
/// (ConnectionThreads). A connection that waits for its next request holds no thread: it is watched, and served
/// again once that request comes (KeptConnections). Bind it, add routes, then Start; destruction waits for open
/// requests.
class BackgroundServer : public httplib::Server {
public:
    explicit BackgroundServer(std::size_t threads);
    ~BackgroundServer() override;

    /// Port 0 takes any free one. Returns the port, or throws.
    int Bind(const std::string& address, int port);
    void Start();

    /// Lets the routes whose paths match take bodies up to `limit` bytes; every other route keeps a small limit.
    /// Call before Start.
    void AllowLargerBodies(const std::string& pathPattern, std::size_t limit);

    /// How many threads serve requests now, and how many connections are kept open between requests.
    std::size_t Threads() const;
    std::size_t KeptOpen() const;

private:
    struct BodyLimit {
        std::regex path;
        std::size_t limit;
    };
    std::size_t BodyLimitOf(const std::string& path) const;
    // The library hands each connection that it accepts here, on one of the threads.
    bool process_and_close_socket(socket_t socket) override;
    // Answers the connection's requests while they come, then lets it wait for the next without a thread.
    void Serve(KeptConnection& connection);

    std::vector<BodyLimit> largerBodies;
    std::unique_ptr<ConnectionThreads> threads;
    std::unique_ptr<KeptConnections> kept;
    std::future<void> listening;
};

}  // namespace tarnwick
