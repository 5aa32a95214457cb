#pragma once

#include <httplib.h>

#include <future>
#include <regex>
#include <vector>

namespace tarnwick {

/// Where a request comes from. The front door connects from the loopback address and names the player's address in
/// "X-Real-IP"; that header is believed from there only, since anybody else who reaches the service could write it.
std::string ClientAddress(const httplib::Request& request);
/// Whether the request came through the front door, whose connections to the service stay open between requests.
bool FromFront(const httplib::Request& request);

/// An HTTP server on threads of its own, at least `threads` and one for each connection at once beyond them
/// (ConnectionThreads). Bind it, add routes, then Start; destruction waits for open requests.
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

private:
    struct BodyLimit {
        std::regex path;
        std::size_t limit;
    };
    std::size_t BodyLimitOf(const std::string& path) const;

    std::vector<BodyLimit> largerBodies;
    std::future<void> listening;
};

}  // namespace tarnwick
