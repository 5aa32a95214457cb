#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarnwick {

/// A request that is turned down, with the HTTP status that says why.
struct Refusal : std::runtime_error {
    /// What a banned player is told beside the reason: when the ban ends (seconds since the epoch, 0 for never) and
    /// the moderator's reason.
    struct Ban {
        std::int64_t ends = 0;
        std::string reason;
    };

    Refusal(int status, const std::string& reason, std::optional<Ban> ban = std::nullopt)
        : std::runtime_error(reason), status(status), ban(std::move(ban)) {}
    int status;
    std::optional<Ban> ban;
};

/// The store cannot be reached for the moment (its database restarts, say). What the request asked for was not
/// done, or is not known to have been done, and the player may ask again in a moment.
struct StoreAway : Refusal {
    explicit StoreAway(std::string reason)
        : Refusal(503, "the service cannot reach its store for a moment: try again shortly"),
          reason(std::move(reason)) {}
    /// What the store said, for the operator's log.
    std::string reason;
};

}  // namespace tarnwick
