#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/postgres_connection.h"
#include "server/postgres_notices.h"
#include "server/store.h"

namespace tarnwick::postgres {

/// The boards of the levels that players fetch, whole, as the database held them: a fetch is then answered from
/// memory, with no trip to the database, which is most of what it costs. A level's boards are read whole only
/// while nobody posts on them (a post makes them stale, and so does a new name of any player, which the leaders
/// show); under posts a fetch reads what it needs, as it would with nothing kept.
class KnownBoards {
public:
    explicit KnownBoards(Notices& notices) : notices(notices) {}

    /// The standings from memory, reading the level's boards whole first when that is worth it; nothing when the
    /// caller must read them itself.
    std::optional<std::vector<Store::Standing>> Read(Pool& pool, const std::vector<Store::Board>& boards,
                                                     const std::string& mapId, const std::string& userId, int leaders);

    /// The key of a level's boards in the notices.
    static std::string Key(const std::string& mapId) { return "board:" + mapId; }

private:
    struct Entry {
        std::string userId;
        std::string name;  // as the account last signed in
        std::int64_t value = 0;
    };
    /// One level's two boards, each best first, and where each player stands on them.
    struct Level {
        Notices::Stamp stamp;
        bool tooLarge = false;
        std::vector<Entry> boards[2];
        std::unordered_map<std::string, std::size_t> places[2];
        std::size_t Entries() const { return boards[0].size() + boards[1].size(); }
    };

    std::shared_ptr<const Level> Load(Pool& pool, const std::string& mapId);
    static Store::Standing StandingOn(const Level& level, Store::Board board, const std::string& userId, int leaders);

    Notices& notices;
    std::mutex mutex;  // guards the three below
    std::unordered_map<std::string, std::shared_ptr<const Level>> levels;
    std::size_t entries = 0;
    std::unordered_set<std::string> loading;
};

}  // namespace tarnwick::postgres
