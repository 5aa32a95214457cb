#pragma once

namespace tarnwick {

/// A UDP port for a host on this machine, claimed where every service on the machine sees it: a host that is
/// still starting has not bound its port yet, and another service would otherwise find it free and hand it out
/// again. The claim is a socket in the abstract namespace named by the port, which one process alone may hold
/// and which goes with it; it lasts as long as the object.
class HostPort {
public:
    // The ports that an operator opens for hosts.
    static constexpr int kFirst = 10000;
    static constexpr int kLast = 10999;

    /// A port of the range that no host binds and no service has claimed, the next one after the last handed out;
    /// throws std::runtime_error when there is none.
    static HostPort Claim(int first = kFirst, int last = kLast);

    HostPort(HostPort&& other) noexcept : port(other.port), claim(other.claim) { other.claim = -1; }
    HostPort& operator=(HostPort&&) = delete;
    HostPort(const HostPort&) = delete;
    HostPort& operator=(const HostPort&) = delete;
    ~HostPort();

    int Number() const { return port; }

private:
    HostPort(int port, int claim) : port(port), claim(claim) {}

    int port;
    int claim;
};

}  // namespace tarnwick
