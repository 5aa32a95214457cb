#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "server/group_writer.h"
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

/// Board posts that arrive together, checked together and written together: while one group is read or committed,
/// the posts that come meanwhile gather, and the next group is one statement. So a crowd of posts costs the
/// database one statement for all their checks and one commit, with one flush of its log, for all their writes,
/// rather than a statement and a commit each. A caller returns once its group has been read, or committed, that is
/// once its post is on the database's disk.
class BoardPosts {
public:
    explicit BoardPosts(Pool& pool);

    /// What the post hangs on, as Store::CheckPost answers it, in one state of the database.
    Store::PostCheck Check(Store::Board board, const std::string& mapId, const Store::Entry& entry,
                           const std::string& token, bool sharedLevel, std::int64_t now);
    /// Keeps the value if it is the player's best on that board, and the nickname in any case.
    void Post(Store::Board board, const std::string& mapId, const Store::Entry& entry);

private:
    struct Checked {
        Store::Board board;
        const std::string& mapId;
        const std::string& userId;
        std::int64_t now;
        // What the database holds; empty where it holds nothing.
        std::optional<std::pair<std::string, std::string>> digest;
        std::optional<std::pair<std::string, std::int64_t>> best;
        std::optional<Store::Ban> ban;
        bool published = false;
        std::exception_ptr failure;
    };
    struct Posted {
        Store::Board board;
        const std::string& mapId;
        const Store::Entry& entry;
        std::exception_ptr failure;
    };

    void Read(const std::vector<Checked*>& group);
    void Write(const std::vector<Posted*>& group);

    Pool& pool;
    // Last, since their threads use the rest.
    GroupWriter<Checked> reader;
    GroupWriter<Posted> writer;
};

}  // namespace tarnwick::postgres
