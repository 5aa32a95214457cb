#include "server/postgres_boards.h"

#include <chrono>

namespace tarnwick::postgres {
namespace {

// A level's boards are read whole once nobody has posted on them for so long.
constexpr std::chrono::milliseconds kQuiet{1000};
// A level with more entries than this is read as the fetch needs, every time: reading it whole would cost more
// than the fetches that it spares.
constexpr std::int64_t kMostEntriesOfALevel = 20000;
// Some 150 bytes an entry: 60 MB at most. Past it, what is kept starts over.
constexpr std::size_t kMostEntries = 400000;
// A level found too large is not read whole again for so long.
constexpr std::chrono::seconds kLargeAgain{60};

}  // namespace

std::optional<std::vector<Store::Standing>> KnownBoards::Read(Pool& pool, const std::vector<Store::Board>& boards,
                                                              const std::string& mapId, const std::string& userId,
                                                              int leaders) {
    const std::string key = Key(mapId);
    std::shared_ptr<const Level> level;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = levels.find(mapId); found != levels.end()) level = found->second;
    }
    if (level && level->tooLarge && Notices::Clock::now() - level->stamp.read < kLargeAgain) return std::nullopt;
    if (!level || !notices.Holds(key, level->stamp)) {
        // While nobody listens for the other services' changes, what is read whole could not be kept.
        if (!notices.Listening() || !notices.Quiet(key, kQuiet)) return std::nullopt;
        {
            // One fetch reads the level whole; the others that come meanwhile read what they need.
            const std::lock_guard lock(mutex);
            if (!loading.insert(mapId).second) return std::nullopt;
        }
        try {
            level = Load(pool, mapId);
        } catch (...) {
            const std::lock_guard lock(mutex);
            loading.erase(mapId);
            throw;
        }
    }
    if (level->tooLarge) return std::nullopt;
    std::vector<Store::Standing> standings;
    for (const Store::Board board : boards) standings.push_back(StandingOn(*level, board, userId, leaders));
    return standings;
}

std::shared_ptr<const KnownBoards::Level> KnownBoards::Load(Pool& pool, const std::string& mapId) {
    auto level = std::make_shared<Level>();
    // Taken before the read, so that a change that the read may have missed makes what it found stale.
    level->stamp = notices.Before(Key(mapId));
    // One statement, so one state of the database. Each board best first: the lowest time, the highest points,
    // and among equals whoever came to the board first. A runner is named as their account signed in.
    const Rows rows = pool.Take()->Query(
        "SELECT b.board, b.user_id, coalesce(p.display_name, ''), b.value FROM board_entries b "
        "LEFT JOIN players p ON p.user_id = b.user_id WHERE b.map_id = $1 "
        "ORDER BY b.board, CASE WHEN b.board = $2 THEN b.value ELSE -b.value END, b.seq LIMIT $3",
        {mapId, std::int64_t{static_cast<int>(Store::Board::Time)}, kMostEntriesOfALevel + 1});
    level->tooLarge = rows.Count() > kMostEntriesOfALevel;
    if (!level->tooLarge) {
        for (int row = 0; row < rows.Count(); ++row) {
            const auto board = static_cast<std::size_t>(rows.Number(row, 0));
            if (board >= std::size(level->boards)) continue;
            level->places[board].emplace(rows.Text(row, 1), level->boards[board].size());
            level->boards[board].push_back({rows.Text(row, 1), rows.Text(row, 2), rows.Number(row, 3)});
        }
    }
    const std::lock_guard lock(mutex);
    std::shared_ptr<const Level>& kept = levels[mapId];
    if (kept) entries -= kept->Entries();
    if (entries + level->Entries() > kMostEntries) {
        levels.clear();
        entries = 0;
    }
    levels[mapId] = level;
    entries += level->Entries();
    loading.erase(mapId);
    return level;
}

Store::Standing KnownBoards::StandingOn(const Level& level, Store::Board board, const std::string& userId,
                                        int leaders) {
    const auto index = static_cast<std::size_t>(board);
    const std::vector<Entry>& entries = level.boards[index];
    Store::Standing standing;
    const std::size_t shown = std::min(entries.size(), static_cast<std::size_t>(std::max(leaders, 0)));
    for (std::size_t place = 0; place < shown; ++place) {
        standing.leaders.push_back({entries[place].userId, entries[place].name, entries[place].value});
    }
    if (const auto own = level.places[index].find(userId); own != level.places[index].end()) {
        standing.rank = static_cast<int>(own->second) + 1;
        standing.value = entries[own->second].value;
    }
    return standing;
}

}  // namespace tarnwick::postgres
