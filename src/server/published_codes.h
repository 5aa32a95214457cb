#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace tarnwick::store_caches {

/// The share codes that the store has found published. A level stays published from its first version until it is
/// deleted, and its boards are read and posted on far more often than that, so a board call need not read it again.
class PublishedCodes {
public:
    /// How many items have been deleted so far: read before a reader looks at a code, for Keep.
    std::uint64_t Deletions() const { return deletions.load(); }

    /// For a code known published, the group of writes after whose sync that is surely on the disk.
    std::optional<std::uint32_t> Settled(const std::string& code) const {
        const std::lock_guard lock(mutex);
        const auto found = codes.find(code);
        if (found == codes.end()) return std::nullopt;
        return found->second;
    }

    /// Keeps a code found published, unless an item was deleted since `deletionsBefore` was read: it may have been
    /// this one, after the reader looked.
    void Keep(const std::string& code, std::uint64_t deletionsBefore, std::uint32_t settled) {
        const std::lock_guard lock(mutex);
        if (deletions.load() != deletionsBefore) return;
        if (codes.size() >= kKept) codes.clear();
        codes.emplace(code, settled);
    }

    /// Once the item is deleted.
    void Forget(const std::string& code) {
        const std::lock_guard lock(mutex);
        ++deletions;
        codes.erase(code);
    }

private:
    static constexpr std::size_t kKept = 16384;
    mutable std::mutex mutex;  // guards the one below, and every change of the count
    std::unordered_map<std::string, std::uint32_t> codes;
    std::atomic<std::uint64_t> deletions = 0;
};

}  // namespace tarnwick::store_caches
