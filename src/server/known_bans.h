#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/store.h"

namespace tarnwick::store_caches {

/// Every ban in force or not, as the store holds them: bans are few, and they change only through this store, so a
/// board post needs no read to learn whether its player is banned.
class KnownBans {
public:
    void Set(const std::string& userId, const Store::Ban& ban) {
        const std::lock_guard lock(mutex);
        bans[userId] = ban;
    }
    void Lift(const std::string& userId) {
        const std::lock_guard lock(mutex);
        bans.erase(userId);
    }
    /// The player's ban while it lasts at `now` (seconds).
    std::optional<Store::Ban> Active(const std::string& userId, std::int64_t now) const {
        const std::lock_guard lock(mutex);
        const auto found = bans.find(userId);
        if (found == bans.end()) return std::nullopt;
        const Store::Ban& ban = found->second;
        if (ban.seconds != 0 && ban.created + ban.seconds <= now) return std::nullopt;
        return ban;
    }

private:
    mutable std::mutex mutex;  // guards the one below
    std::unordered_map<std::string, Store::Ban> bans;
};

}  // namespace tarnwick::store_caches
