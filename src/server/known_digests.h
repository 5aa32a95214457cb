#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace tarnwick::store_caches {

/// The salt and the digest of a player's token, as the player's first sign-in kept them.
struct Digest {
    std::string salt;
    std::string digest;
    /// The group of writes after whose sync it is surely on the disk: a reader may have seen it before.
    std::uint32_t settled = 0;
};

/// The digests of players' tokens that the store has read or written. A digest never changes once kept, and nearly
/// every call comes from a player who called a moment before, whose digest a reader would otherwise read again from
/// the disk's pages (a reader reads its pages afresh after every write).
class KnownDigests {
public:
    std::optional<Digest> Find(const std::string& userId) const {
        const std::lock_guard lock(mutex);
        const auto found = digests.find(userId);
        if (found == digests.end()) return std::nullopt;
        return found->second;
    }

    void Keep(const std::string& userId, const Digest& digest) {
        const std::lock_guard lock(mutex);
        // Some three megabytes at most; a full table starts over.
        if (digests.size() >= kKept) digests.clear();
        digests.emplace(userId, digest);
    }

private:
    static constexpr std::size_t kKept = 16384;
    mutable std::mutex mutex;  // guards the one below
    std::unordered_map<std::string, Digest> digests;
};

}  // namespace tarnwick::store_caches
