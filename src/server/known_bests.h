#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/store.h"

namespace tarnwick::store_caches {

/// The entries of the boards that the store has read or written, each as it stands in the store. Almost every post
/// is by a player who is on that board already, and most are not the player's best, which this tells without a
/// read. Only the writer sets an entry, once its group has committed and in the order the groups were written; a
/// reader's find only fills a gap, so an entry read before a write can never take the written one's place.
class KnownBests {
public:
    struct Best {
        std::string nickname;
        std::int64_t value = 0;
        /// The group of writes after whose sync it is surely on the disk: an answer that rests on it waits for that.
        std::uint32_t settled = 0;
    };

    static std::string Key(Store::Board board, const std::string& mapId, const std::string& userId) {
        return std::to_string(static_cast<int>(board)) + ':' + std::to_string(mapId.size()) + ':' + mapId + userId;
    }

    std::optional<Best> Find(const std::string& key) const {
        const std::lock_guard lock(mutex);
        const auto found = bests.find(key);
        if (found == bests.end()) return std::nullopt;
        return found->second;
    }

    /// How many times the table has started over: read before a reader looks, for Fill.
    std::uint64_t Clears() const {
        const std::lock_guard lock(mutex);
        return clears;
    }

    /// What a reader found, unless the entry is known already or the table started over since `clearsBefore`.
    void Fill(const std::string& key, const Best& best, std::uint64_t clearsBefore) {
        const std::lock_guard lock(mutex);
        if (clears != clearsBefore) return;
        MakeRoom();
        bests.emplace(key, best);
    }

    /// What a write left on the disk. The writer's alone.
    void Set(const std::string& key, const Best& best) {
        const std::lock_guard lock(mutex);
        MakeRoom();
        bests.insert_or_assign(key, best);
    }

private:
    // About 150 bytes each: some 20 MB at most. A full table starts over.
    static constexpr std::size_t kKept = 131072;
    void MakeRoom() {
        if (bests.size() < kKept) return;
        bests.clear();
        ++clears;
    }

    mutable std::mutex mutex;  // guards the two below
    std::unordered_map<std::string, Best> bests;
    std::uint64_t clears = 0;
};

}  // namespace tarnwick::store_caches
