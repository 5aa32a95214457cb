#pragma once

#include <filesystem>

#include "server/room_host.h"

namespace tarnwick {

struct LocalHostOptions {
    std::filesystem::path program;
    /// Each host gets a folder below this one for as long as it runs.
    std::filesystem::path dataFolder;
    /// The name or address of this machine, as players know it.
    std::string publicHost;
    /// The one interface to listen on; empty for all.
    std::string bindAddress;
};

/// Starts a host process on this machine for each room, and plays the scheduler's side for it.
HostAllocator LocalHosts(LocalHostOptions options);

struct ClusterOptions {
    std::string url;
    std::string nameSpace = "default";
    std::string certificateFile;
    std::string keyFile;
    std::string caFile;
};

/// Asks the allocator of an Agones cluster for a host of the fleet "tarnwick".
HostAllocator ClusterHosts(ClusterOptions options);

}  // namespace tarnwick
