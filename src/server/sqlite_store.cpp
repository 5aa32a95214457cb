#include "server/sqlite_store.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "server/sqlite_schema.h"

namespace tarnwick::sqlite {

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    // The library's count of the memory it holds takes one lock for every allocation of every connection,
    // which under many readers is where their time goes; nothing here reads it.
    [[maybe_unused]] static const int counting = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3* opened = nullptr;
    // Each connection is used under a lock of ours, so the library's own lock would only be taken twice.
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database.Open(opened);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
    sqlite3_busy_timeout(database.Handle(), 5000);
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    // The log and its index stay when the store closes, emptied, so that the next start takes no new space on
    // the disk: on one that has filled up the store still opens and reads.
    int persist = 1;
    sqlite3_file_control(database.Handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    BringUpToDate(database);
    for (Statement all(database, "SELECT user_id, created, seconds, reason FROM bans"); all.Step();) {
        knownBans.Set(all.Text(0), {all.Number(1), all.Number(2), all.Text(3)});
    }
    // Readers of their own, so that searches and boards neither wait for one another nor for the writer's lock.
    // A database in memory is one connection's alone.
    if (file != ":memory:") {
        const auto open = [&file](Reader& reader, FairPool<Reader>& pool) {
            sqlite3* opened = nullptr;
            if (sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
                SQLITE_OK) {
                sqlite3_close_v2(opened);
                throw std::runtime_error("cannot open the store " + file.string());
            }
            reader.database.Open(opened);
            sqlite3_busy_timeout(opened, 5000);
            // Sixteen readers' own caches of pages would come to more than all else the service holds; the
            // system's cache of the file serves them all at once.
            sqlite3_exec(opened, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
            pool.Add(reader);
        };
        for (Reader& reader : readers) open(reader, idleReaders);
        for (Reader& reader : searchReaders) open(reader, idleSearchReaders);
        checkpointer.emplace(file, database.Handle());
        // The log, through the same file layer as every other write of the store. It stays open while the
        // writer is. Its first sync also syncs the folder that holds it, which only this thread may do.
        sqlite3_file_control(database.Handle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
        if (!log || !log->pMethods || log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
            throw std::runtime_error("cannot sync the log of the store " + file.string());
        }
    }
    if (!log) {
        groups.emplace([this](const std::vector<GroupedWrite*>& group) { WriteGroup(group); });
        return;
    }
    groups.emplace([this](const std::vector<GroupedWrite*>& group) { WriteGroup(group); },
                   [this] { return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK; },
                   [](const std::vector<GroupedWrite*>&) {
                       // Readers have seen these writes already and may have answered on them, and whatever
                       // the store answered from now on would rest on a log that may not hold them. The store
                       // stops, and starts again from what the disk holds.
                       Log::Error("The store's log could not be synced; the store stops");
                       std::abort();
                   });
}

SqliteStore::~SqliteStore() {
    // The writer closes last and copies the log back; then the log is cut to nothing. Set only now, since
    // while serving the log is meant to keep its length (see Checkpointer).
    sqlite3_exec(database.Handle(), "PRAGMA journal_size_limit = 0", nullptr, nullptr, nullptr);
}

bool SqliteStore::AdmitPlayer(const std::string& userId, const std::string& token) {
    // A known player, the common case, is checked on a reader, so that checking waits for no write.
    if (const auto known = PlayerDigest(userId)) return store_rows::TokenMatches(known->salt, known->digest, token);
    const std::string salt = Crypto::RandomToken();
    Digest kept{salt, Crypto::Sha256Hex(salt + token)};
    Grouped([&](Connection& writer) {
        // Another call may have kept this id's first token since the reader looked.
        if (auto first = ReadPlayerDigest(writer, userId)) {
            kept = std::move(*first);
            return;
        }
        Statement(writer, "INSERT INTO players (user_id, salt, token_digest) VALUES (?, ?, ?)")
            .Bind(userId)
            .Bind(kept.salt)
            .Bind(kept.digest)
            .Run();
    });
    // Kept in memory only once it is on the disk.
    knownDigests.Keep(userId, kept);
    return store_rows::TokenMatches(kept.salt, kept.digest, token);
}

Store::PostCheck SqliteStore::CheckPost(Board board, const std::string& mapId, const Entry& entry,
                                        const std::string& token, bool sharedLevel, std::int64_t now) {
    // Most posts come from players known to the store, on boards they are on already: they need no read.
    PostCheck check;
    // Bans change only under the writer's lock and are synced within their commits: what is known is on the disk.
    check.ban = knownBans.Active(entry.userId, now);
    std::optional<Digest> digest = knownDigests.Find(entry.userId);
    const std::string key = KnownBests::Key(board, mapId, entry.userId);
    std::optional<KnownBests::Best> best = knownBests.Find(key);
    const std::optional<std::uint32_t> publishedSettled = sharedLevel ? publishedCodes.Settled(mapId) : std::nullopt;
    check.published = publishedSettled.has_value();
    const bool askPublished = sharedLevel && !check.published;
    // The last group of writes that what the checks know may come from.
    std::uint32_t settled = 0;
    const auto from = [&settled](std::uint32_t group) {
        if (static_cast<std::int32_t>(group - settled) > 0) settled = group;
    };
    if (digest) from(digest->settled);
    if (best) from(best->settled);
    if (publishedSettled) from(*publishedSettled);
    if (!digest || !best || askPublished) {
        const std::uint64_t deletions = publishedCodes.Deletions();
        const std::uint64_t clears = knownBests.Clears();
        bool digestRead = false;
        bool bestRead = false;
        std::uint32_t seen = 0;
        {
            Reading reading(*this);
            Connection& database = *reading.database;
            if (!digest) digestRead = (digest = ReadPlayerDigest(database, entry.userId)).has_value();
            if (!best) bestRead = (best = ReadBest(database, board, mapId, entry.userId)).has_value();
            if (askPublished) check.published = ReadPublished(database, mapId);
            seen = reading.Unsettled();
        }
        from(seen);
        if (digestRead) knownDigests.Keep(entry.userId, {digest->salt, digest->digest, seen});
        if (bestRead) knownBests.Fill(key, {best->nickname, best->value, seen}, clears);
        if (askPublished && check.published) publishedCodes.Keep(mapId, deletions, seen);
    }
    check.changes = !best || store_rows::Changes(board, best->nickname, best->value, entry);
    // The digest is worked out once the reader is back for others.
    if (digest) check.admitted = store_rows::TokenMatches(digest->salt, digest->digest, token);
    // A post that goes on to write is answered after its write's sync, which holds everything its checks saw.
    // Any other answer (nothing to write, or a refusal) rests on the reading alone, which may have seen a
    // write not yet on the disk: say, the very best that this post does not beat.
    const bool writes =
        check.changes && check.admitted.value_or(true) && !check.ban && (!sharedLevel || check.published);
    if (!writes) groups->AwaitDone(settled);
    return check;
}

void SqliteStore::NamePlayer(const std::string& userId, const std::string& name) {
    if (PlayerName(userId) == name) return;
    Grouped([&](Connection& writer) {
        Statement(writer, "UPDATE players SET display_name = ? WHERE user_id = ?").Bind(name).Bind(userId).Run();
    });
    // Levels are shown with the names that their owners signed in with.
    ++shownState;
}

std::optional<std::string> SqliteStore::PlayerName(const std::string& userId) {
    const Reading reading(*this);
    Statement known(*reading.database, "SELECT display_name FROM players WHERE user_id = ?");
    if (!known.Bind(userId).Step()) return std::nullopt;
    return known.Text(0);
}

Store::Counters SqliteStore::CountLevel(const std::string& mapId, const std::vector<std::string>& increments) {
    // The names are checked by the caller; the statement picks the column, so no name reaches the SQL.
    std::vector<const char*> updates;
    for (const std::string& name : increments) {
        updates.push_back(name == "share"     ? "UPDATE level_counters SET share = share + 1 WHERE map_id = ?"
                          : name == "success" ? "UPDATE level_counters SET success = success + 1 WHERE map_id = ?"
                          : name == "attempt" ? "UPDATE level_counters SET attempt = attempt + 1 WHERE map_id = ?"
                                              : throw std::invalid_argument("no counter is named " + name));
    }
    const auto readCounters = [&](Connection& database) {
        Counters counters;
        Statement read(database, "SELECT share, success, attempt FROM level_counters WHERE map_id = ?");
        if (read.Bind(mapId).Step()) counters = {read.Number(0), read.Number(1), read.Number(2)};
        return counters;
    };
    if (updates.empty()) {
        const Reading reading(*this);
        return readCounters(*reading.database);
    }
    Counters counters;
    Grouped([&](Connection& writer) {
        Statement(writer, "INSERT OR IGNORE INTO level_counters (map_id) VALUES (?)").Bind(mapId).Run();
        for (const char* update : updates) Statement(writer, update).Bind(mapId).Run();
        counters = readCounters(writer);
    });
    return counters;
}

void SqliteStore::Post(Board board, const std::string& mapId, const Entry& entry) {
    const char* sql =
        board == Board::Time
            ? "INSERT INTO board_entries (board, map_id, user_id, nickname, value) VALUES (?, ?, ?, ?, ?) "
              "ON CONFLICT DO UPDATE SET nickname = excluded.nickname, "
              "value = min(value, excluded.value) RETURNING nickname, value"
            : "INSERT INTO board_entries (board, map_id, user_id, nickname, value) VALUES (?, ?, ?, ?, ?) "
              "ON CONFLICT DO UPDATE SET nickname = excluded.nickname, "
              "value = max(value, excluded.value) RETURNING nickname, value";
    KnownBests::Best kept;
    Grouped(
        [&](Connection& writer) {
            Statement upsert(writer, sql);
            upsert.Bind(static_cast<std::int64_t>(board))
                .Bind(mapId)
                .Bind(entry.userId)
                .Bind(entry.nickname)
                .Bind(entry.value);
            if (!upsert.Step()) throw std::runtime_error("the store kept no entry");
            // On the writer's thread, the group being written is the last begun.
            kept = {upsert.Text(0), upsert.Number(1), groups->Begun()};
            upsert.Run();
        },
        [&] { knownBests.Set(KnownBests::Key(board, mapId, entry.userId), kept); });
}

std::int64_t SqliteStore::DropImpossibleEntries(const LimitsOf& limitsOf) {
    std::vector<std::pair<std::string, LevelLimits>> levels;
    {
        const std::lock_guard lock(mutex);
        if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'boards_unchecked'").Step()) return 0;
        Statement maps(database, "SELECT DISTINCT map_id FROM board_entries");
        while (maps.Step()) levels.emplace_back(maps.Text(0), LevelLimits{});
    }
    // The limits may ask the store about the levels, so they are found outside its lock; nothing posts meanwhile.
    std::erase_if(levels, [&](auto& level) {
        const std::optional<LevelLimits> limits = limitsOf(level.first);
        if (limits) level.second = *limits;
        return !limits;
    });
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    std::int64_t dropped = 0;
    for (const auto& [mapId, limits] : levels) {
        Statement(
            database,
            "DELETE FROM board_entries WHERE map_id = ? AND ((board = ? AND value < ?) OR (board = ? AND value > ?))")
            .Bind(mapId)
            .Bind(static_cast<std::int64_t>(Board::Time))
            .Bind(limits.fastestMilliseconds)
            .Bind(static_cast<std::int64_t>(Board::Points))
            .Bind(limits.mostCoins)
            .Run();
        dropped += sqlite3_changes(database.Handle());
    }
    Execute("DROP TABLE boards_unchecked");
    transaction.Commit();
    return dropped;
}

std::vector<Store::Standing> SqliteStore::Read(const std::vector<Board>& boards, const std::string& mapId,
                                               const std::string& userId, int leaders) {
    const Reading reading(*this);
    std::vector<Standing> standings;
    for (const Board board : boards) {
        standings.push_back(ReadStanding(*reading.database, board, mapId, userId, leaders));
    }
    return standings;
}

bool SqliteStore::IsPublished(const std::string& id) {
    if (const auto settled = publishedCodes.Settled(id)) {
        groups->AwaitDone(*settled);
        return true;
    }
    const std::uint64_t deletions = publishedCodes.Deletions();
    bool published = false;
    std::uint32_t seen = 0;
    {
        Reading reading(*this);
        published = ReadPublished(*reading.database, id);
        seen = reading.Unsettled();
    }
    if (published) publishedCodes.Keep(id, deletions, seen);
    groups->AwaitDone(seen);
    return published;
}

void SqliteStore::AddSession(const std::string& sessionDigest, const std::string& userId, std::int64_t expires) {
    const std::lock_guard lock(mutex);
    // Sessions past their time go when new ones come, so that reading one writes nothing.
    Statement(database, "DELETE FROM sessions WHERE expires <= ?").Bind(std::int64_t{std::time(nullptr)}).Run();
    Statement(database, "INSERT INTO sessions (digest, user_id, expires) VALUES (?, ?, ?)")
        .Bind(sessionDigest)
        .Bind(userId)
        .Bind(expires)
        .Run();
}

std::optional<std::string> SqliteStore::SessionPlayer(const std::string& sessionDigest, std::int64_t now) {
    const Reading reading(*this);
    Statement found(*reading.database, "SELECT user_id FROM sessions WHERE digest = ? AND expires > ?");
    if (!found.Bind(sessionDigest).Bind(now).Step()) return std::nullopt;
    return found.Text(0);
}

Store::Standing SqliteStore::ReadStanding(Connection& database, Board board, const std::string& mapId,
                                          const std::string& userId, int leaders) {
    // Ties go to whoever has been on the board longer.
    const bool lowestFirst = board == Board::Time;
    Standing standing;
    // A runner is named as their account signed in, whatever name came with the post.
    Statement top(database, lowestFirst
                                ? "SELECT b.user_id, coalesce(p.display_name, ''), b.value FROM board_entries b "
                                  "LEFT JOIN players p ON p.user_id = b.user_id "
                                  "WHERE b.board = ? AND b.map_id = ? ORDER BY b.value ASC, b.rowid LIMIT ?"
                                : "SELECT b.user_id, coalesce(p.display_name, ''), b.value FROM board_entries b "
                                  "LEFT JOIN players p ON p.user_id = b.user_id "
                                  "WHERE b.board = ? AND b.map_id = ? ORDER BY b.value DESC, b.rowid LIMIT ?");
    top.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(std::int64_t{leaders});
    while (top.Step()) standing.leaders.push_back({top.Text(0), top.Text(1), top.Number(2)});

    Statement own(database, "SELECT value, rowid FROM board_entries WHERE board = ? AND map_id = ? AND user_id = ?");
    if (!own.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(userId).Step()) return standing;
    standing.value = own.Number(0);
    // Two plain ranges of the board's order: one condition with an "or" in it is tested on every entry it
    // walks, which cost twice the time.
    Statement ahead(
        database,
        lowestFirst
            ? "SELECT (SELECT count(*) FROM board_entries WHERE board = ?1 AND map_id = ?2 AND value < ?3) + "
              "(SELECT count(*) FROM board_entries WHERE board = ?1 AND map_id = ?2 AND value = ?3 AND rowid < ?4)"
            : "SELECT (SELECT count(*) FROM board_entries WHERE board = ?1 AND map_id = ?2 AND value > ?3) + "
              "(SELECT count(*) FROM board_entries WHERE board = ?1 AND map_id = ?2 AND value = ?3 AND rowid < "
              "?4)");
    ahead.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(standing.value).Bind(own.Number(1));
    ahead.Step();
    standing.rank = static_cast<int>(ahead.Number(0)) + 1;
    return standing;
}

std::optional<KnownBests::Best> SqliteStore::ReadBest(Connection& database, Board board, const std::string& mapId,
                                                      const std::string& userId) {
    Statement kept(database,
                   "SELECT nickname, value FROM board_entries WHERE board = ? AND map_id = ? AND user_id = ?");
    if (!kept.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(userId).Step()) return std::nullopt;
    return KnownBests::Best{kept.Text(0), kept.Number(1)};
}

bool SqliteStore::ReadPublished(Connection& database, const std::string& id) {
    return Statement(database, "SELECT 1 FROM items WHERE id = ? AND version_id IS NOT NULL").Bind(id).Step();
}

std::optional<Digest> SqliteStore::ReadPlayerDigest(Connection& database, const std::string& userId) {
    Statement known(database, "SELECT salt, token_digest FROM players WHERE user_id = ?");
    if (!known.Bind(userId).Step()) return std::nullopt;
    return Digest{known.Text(0), known.Text(1)};
}

std::optional<Digest> SqliteStore::PlayerDigest(const std::string& userId) {
    if (auto known = knownDigests.Find(userId)) {
        groups->AwaitDone(known->settled);
        return known;
    }
    std::optional<Digest> read;
    std::uint32_t seen = 0;
    {
        Reading reading(*this);
        read = ReadPlayerDigest(*reading.database, userId);
        seen = reading.Unsettled();
    }
    if (read) knownDigests.Keep(userId, {read->salt, read->digest, seen});
    groups->AwaitDone(seen);
    return read;
}

void SqliteStore::Grouped(const std::function<void(Connection&)>& write, const std::function<void()>& written) {
    GroupedWrite mine{write, written};
    groups->Write(mine);
    if (mine.failure) std::rethrow_exception(mine.failure);
}

void SqliteStore::WriteGroup(const std::vector<GroupedWrite*>& group) {
    try {
        const std::lock_guard lock(mutex);
        // A group's commit leaves the log unsynced, and the group writer's own threads sync it; every other
        // write syncs within its commit, so that nobody can see it before it is on the disk.
        const DeferredSync deferred(*this);
        Transaction transaction(*this);
        for (GroupedWrite* each : group) {
            Statement(database, "SAVEPOINT grouped").Run();
            try {
                each->write(database);
                Statement(database, "RELEASE grouped").Run();
            } catch (...) {
                each->failure = std::current_exception();
                Execute("ROLLBACK TO grouped");
                Execute("RELEASE grouped");
            }
        }
        transaction.Commit();
        for (GroupedWrite* each : group) {
            if (!each->failure && each->written) each->written();
        }
    } catch (...) {
        // Nothing of the group is kept, so none of it may be acknowledged.
        for (GroupedWrite* each : group) each->failure = std::current_exception();
    }
}

void SqliteStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(database.Handle(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("the store failed: " + reason);
    }
}

}  // namespace tarnwick::sqlite

namespace tarnwick {

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<sqlite::SqliteStore>(file);
}

}  // namespace tarnwick
