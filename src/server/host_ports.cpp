#include "server/host_ports.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

namespace tarnwick {
namespace {

bool IsFreeUdpPort(int port) {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return free;
}

/// The claim's socket, or -1 when another process (or this one) holds it.
int ClaimPort(int port) {
    const int claim = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (claim < 0) return -1;
    sockaddr_un address{.sun_family = AF_UNIX};
    // An abstract name starts with a zero byte and is no file.
    const std::string name = "tarnwick/host-port/" + std::to_string(port);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(claim, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(claim);
        return -1;
    }
    return claim;
}

}  // namespace

HostPort HostPort::Claim(int first, int last) {
    const int count = last - first + 1;
    // In turn from a random start, so that a port that a host has just let go is not the next one's.
    static std::atomic<unsigned> turn = std::random_device()();
    for (int tries = 0; tries < count; ++tries) {
        const int port = first + static_cast<int>(turn++ % static_cast<unsigned>(count));
        const int claim = ClaimPort(port);
        if (claim < 0) continue;
        // Claimed first and tested after, so that a host that another service starts cannot come between.
        if (IsFreeUdpPort(port)) return {port, claim};
        close(claim);
    }
    throw std::runtime_error("no port is free for a host");
}

HostPort::~HostPort() {
    if (claim >= 0) close(claim);
}

}  // namespace tarnwick
