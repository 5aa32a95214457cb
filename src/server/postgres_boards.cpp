#include "server/postgres_boards.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string_view>
#include <tuple>

#include "server/store_rows.h"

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
// Every post of a group in one statement, so that the statement is the same whatever the group's size. The rows go
// in the order of their keys, so that two services' groups lock the rows they share in the same order and never
// wait for each other in a circle.
constexpr const char* kPostMany =
    "INSERT INTO board_entries AS e (board, map_id, user_id, nickname, value) "
    "SELECT board, map_id, user_id, nickname, value FROM "
    "unnest($1::integer[], $2::text[], $3::text[], $4::text[], $5::bigint[]) WITH ORDINALITY "
    "AS posted (board, map_id, user_id, nickname, value, place) ORDER BY place "
    "ON CONFLICT (board, map_id, user_id) DO UPDATE SET nickname = excluded.nickname, "
    "value = CASE WHEN e.board = $6 THEN least(e.value, excluded.value) ELSE greatest(e.value, excluded.value) END";
constexpr int kAttempts = 5;
// Every check of a group in one statement: each row of the arrays is a post's board, level, player and time, and
// each looks its rows up by their keys. One statement, so one state of the database.
constexpr const char* kCheckMany =
    "SELECT checked.place, p.salt, p.token_digest, e.nickname, e.value, b.created, b.seconds, b.reason, "
    "EXISTS (SELECT 1 FROM items WHERE id = checked.map_id AND version_id IS NOT NULL) FROM "
    "unnest($1::integer[], $2::text[], $3::text[], $4::bigint[]) WITH ORDINALITY "
    "AS checked (board, map_id, user_id, now, place) "
    "LEFT JOIN players p ON p.user_id = checked.user_id "
    "LEFT JOIN board_entries e ON e.board = checked.board AND e.map_id = checked.map_id AND "
    "e.user_id = checked.user_id "
    "LEFT JOIN bans b ON b.user_id = checked.user_id AND (b.seconds = 0 OR b.created + b.seconds > checked.now)";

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

BoardPosts::BoardPosts(Pool& pool)
    : pool(pool),
      reader([this](const std::vector<Checked*>& group) { Read(group); }),
      writer([this](const std::vector<Posted*>& group) { Write(group); }) {}

Store::PostCheck BoardPosts::Check(Store::Board board, const std::string& mapId, const Store::Entry& entry,
                                   const std::string& token, bool sharedLevel, std::int64_t now) {
    Checked mine{board, mapId, entry.userId, now};
    reader.Write(mine);
    if (mine.failure) std::rethrow_exception(mine.failure);
    Store::PostCheck check;
    if (mine.digest) check.admitted = store_rows::TokenMatches(mine.digest->first, mine.digest->second, token);
    check.ban = std::move(mine.ban);
    check.published = sharedLevel && mine.published;
    if (mine.best) check.changes = store_rows::Changes(board, mine.best->first, mine.best->second, entry);
    return check;
}

void BoardPosts::Read(const std::vector<Checked*>& group) {
    std::vector<std::int64_t> boards;
    std::vector<std::string_view> maps;
    std::vector<std::string_view> users;
    std::vector<std::int64_t> nows;
    for (const Checked* checked : group) {
        boards.push_back(static_cast<int>(checked->board));
        maps.push_back(checked->mapId);
        users.push_back(checked->userId);
        nows.push_back(checked->now);
    }
    try {
        const Rows rows =
            pool.Take()->Query(kCheckMany, {NumberArray(boards), TextArray(maps), TextArray(users), NumberArray(nows)});
        for (int row = 0; row < rows.Count(); ++row) {
            // Each check has one row: a player has one entry on a board, and one ban at most.
            const auto place = static_cast<std::size_t>(rows.Number(row, 0));
            if (place < 1 || place > group.size()) continue;
            Checked& checked = *group[place - 1];
            if (!rows.IsNull(row, 1)) checked.digest.emplace(rows.Text(row, 1), rows.Text(row, 2));
            if (!rows.IsNull(row, 3)) checked.best.emplace(rows.Text(row, 3), rows.Number(row, 4));
            if (!rows.IsNull(row, 5))
                checked.ban = Store::Ban{rows.Number(row, 5), rows.Number(row, 6), rows.Text(row, 7)};
            checked.published = rows.Text(row, 8) == "t";
        }
    } catch (...) {
        for (Checked* checked : group) checked->failure = std::current_exception();
    }
}

void BoardPosts::Post(Store::Board board, const std::string& mapId, const Store::Entry& entry) {
    Posted mine{board, mapId, entry, nullptr};
    writer.Write(mine);
    if (mine.failure) std::rethrow_exception(mine.failure);
}

void BoardPosts::Write(const std::vector<Posted*>& group) {
    // One row for each player's entry on a board, which is all that one statement may change: a later post of
    // the group brings its nickname, and the better of the two values stays.
    struct Row {
        std::string_view nickname;
        std::int64_t value;
    };
    std::map<std::tuple<int, std::string_view, std::string_view>, Row> rows;
    for (const Posted* posted : group) {
        const Store::Entry& entry = posted->entry;
        const auto [row, fresh] = rows.try_emplace({static_cast<int>(posted->board), posted->mapId, entry.userId},
                                                   Row{entry.nickname, entry.value});
        if (fresh) continue;
        row->second.nickname = entry.nickname;
        row->second.value = posted->board == Store::Board::Time ? std::min(row->second.value, entry.value)
                                                                : std::max(row->second.value, entry.value);
    }
    std::vector<std::int64_t> boards;
    std::vector<std::string_view> maps;
    std::vector<std::string_view> users;
    std::vector<std::string_view> nicknames;
    std::vector<std::int64_t> values;
    for (const auto& [key, row] : rows) {
        boards.push_back(std::get<0>(key));
        maps.push_back(std::get<1>(key));
        users.push_back(std::get<2>(key));
        nicknames.push_back(row.nickname);
        values.push_back(row.value);
    }
    try {
        for (int attempt = 1;; ++attempt) {
            try {
                pool.Take()->Query(kPostMany,
                                   {NumberArray(boards), TextArray(maps), TextArray(users), TextArray(nicknames),
                                    NumberArray(values), std::int64_t{static_cast<int>(Store::Board::Time)}});
                return;
            } catch (const Conflict&) {
                if (attempt == kAttempts) throw;
            }
        }
    } catch (const StoreAway&) {
        // Nothing of the group is known to be kept, so none of it is acknowledged.
        for (Posted* posted : group) posted->failure = std::current_exception();
    } catch (...) {
        if (group.size() == 1) {
            group.front()->failure = std::current_exception();
            return;
        }
        // A post that the database refuses refuses only itself.
        for (Posted* posted : group) Write({posted});
    }
}

}  // namespace tarnwick::postgres
