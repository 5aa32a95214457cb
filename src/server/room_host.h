#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tarnwick {

/// Where players reach a host.
struct HostAddress {
    std::string name;
    std::string ip;
    int port = 0;
};

/// The dedicated host of one room. Destroying this stops the host, where that is in our power.
class RoomHost {
public:
    virtual ~RoomHost() = default;
    virtual bool HasEnded() { return false; }
    /// Whether it ends when the service that asked for it stops: a process of the service's own does, a host in a
    /// cluster runs on and may report to another service.
    virtual bool StopsWithService() const { return false; }

    HostAddress address;
};

using Annotations = std::map<std::string, std::string>;

/// Gets a host and hands it the annotations, or throws. Called from several threads at once.
using HostAllocator = std::function<std::unique_ptr<RoomHost>(const Annotations&)>;

}  // namespace tarnwick
