#pragma once

#include <httplib.h>

#include <future>

namespace tarnwick {

/// An HTTP server on threads of its own. Bind it, add routes, then Start; destruction waits for open requests.
class BackgroundServer : public httplib::Server {
public:
    explicit BackgroundServer(std::size_t threads);
    ~BackgroundServer() override;

    /// Port 0 takes any free one. Returns the port, or throws.
    int Bind(const std::string& address, int port);
    void Start();

private:
    std::future<void> listening;
};

}  // namespace tarnwick
