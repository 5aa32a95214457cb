#include <sqlite3.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "server/fair_pool.h"
#include "server/group_writer.h"
#include "server/store.h"
#include "server/store_rows.h"

namespace tarnwick {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
    user_id TEXT PRIMARY KEY,
    salt TEXT NOT NULL,
    token_digest TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS level_counters (
    map_id TEXT PRIMARY KEY,
    share INTEGER NOT NULL DEFAULT 0,
    success INTEGER NOT NULL DEFAULT 0,
    attempt INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS board_entries (
    board INTEGER NOT NULL,
    map_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    nickname TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (board, map_id, user_id)
);
CREATE INDEX IF NOT EXISTS board_order ON board_entries (board, map_id, value);
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS items (
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL,
    name TEXT NOT NULL,
    author TEXT NOT NULL,
    description TEXT NOT NULL,
    cover TEXT NOT NULL,
    file TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    version_id TEXT
);
CREATE INDEX IF NOT EXISTS items_by_owner ON items (owner, updated);
CREATE INDEX IF NOT EXISTS items_by_update ON items (updated);
CREATE TABLE IF NOT EXISTS item_properties (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (item_id, key)
);
CREATE TABLE IF NOT EXISTS item_pictures (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    file TEXT NOT NULL,
    PRIMARY KEY (item_id, file)
);
CREATE TABLE IF NOT EXISTS versions (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    id TEXT NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    file TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (item_id, id)
);
CREATE TABLE IF NOT EXISTS likes (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE TABLE IF NOT EXISTS subscriptions (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE INDEX IF NOT EXISTS subscriptions_by_player ON subscriptions (user_id);
CREATE TABLE IF NOT EXISTS item_reports (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    reason TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE TABLE IF NOT EXISTS player_reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter_id TEXT NOT NULL,
    reporter_name TEXT NOT NULL,
    reported_id TEXT NOT NULL,
    reported_name TEXT NOT NULL,
    reason INTEGER NOT NULL,
    comment TEXT NOT NULL,
    chat_lines TEXT NOT NULL,
    created INTEGER NOT NULL,
    acknowledged INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS player_reports_by_reported ON player_reports (reported_id, created);
CREATE TABLE IF NOT EXISTS bans (
    user_id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    reason TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS featured_batches (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    publish_after INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS featured_codes (
    batch_id INTEGER NOT NULL REFERENCES featured_batches (id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    code TEXT NOT NULL,
    PRIMARY KEY (batch_id, position)
);
)";

// What each version of the store adds to the one before, in order; `PRAGMA user_version` counts those applied. A
// store written before a step gets it on open, in one transaction with the count, so nothing is half upgraded.
constexpr std::array kUpgrades = {
    // Searches find names through their trigrams. The index holds no text of its own: it reads names from `items`
    // by rowid, which is why nothing may renumber the items (no VACUUM; their rowid is also every list's tie-break).
    R"(
CREATE VIRTUAL TABLE item_names USING fts5 (name, content = 'items', content_rowid = 'rowid', tokenize = 'trigram');
INSERT INTO item_names (item_names) VALUES ('rebuild');
CREATE TRIGGER item_names_insert AFTER INSERT ON items BEGIN
    INSERT INTO item_names (rowid, name) VALUES (new.rowid, new.name);
END;
CREATE TRIGGER item_names_delete AFTER DELETE ON items BEGIN
    INSERT INTO item_names (item_names, rowid, name) VALUES ('delete', old.rowid, old.name);
END;
CREATE TRIGGER item_names_update AFTER UPDATE OF name ON items BEGIN
    INSERT INTO item_names (item_names, rowid, name) VALUES ('delete', old.rowid, old.name);
    INSERT INTO item_names (rowid, name) VALUES (new.rowid, new.name);
END;
)",
    // Reports are one per reporter and reported player (each guest of a device being a player of their own), and
    // carry the names that the service knows. Of the reports kept before, each pair's latest stands.
    R"(
ALTER TABLE players ADD COLUMN display_name TEXT NOT NULL DEFAULT '';
ALTER TABLE player_reports ADD COLUMN reported_seat INTEGER NOT NULL DEFAULT 1;
DELETE FROM player_reports WHERE id NOT IN
    (SELECT max(id) FROM player_reports GROUP BY reporter_id, reported_id, reported_seat);
CREATE UNIQUE INDEX player_reports_once ON player_reports (reporter_id, reported_id, reported_seat);
CREATE INDEX items_unpublished ON items (created) WHERE version_id IS NULL;
)",
    // Each reference to a file knows its size, so that an account's share of the disk is counted where it is kept.
    // Files kept before count as empty.
    R"(
ALTER TABLE items ADD COLUMN file_bytes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE versions ADD COLUMN file_bytes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE item_pictures ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
)",
};

/// The number of characters in UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

/// A phrase of the name index that holds the text as it stands: within double quotes nothing is an operator, and a
/// quote is written twice.
std::string LiteralPhrase(const std::string& text) {
    std::string phrase = "\"";
    for (const char c : text) phrase += c == '"' ? std::string("\"\"") : std::string(1, c);
    return phrase + '"';
}

using store_rows::kItemColumnCount;
using store_rows::kItemColumns;
using store_rows::kItemSource;
using store_rows::kReportColumns;

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using PreparedStatement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

/// A connection, with the statements it has prepared kept for their next use: preparing costs more than running
/// most of them. Used only under the lock that guards the connection.
class Connection {
public:
    void Open(sqlite3* opened) { database.reset(opened); }
    sqlite3* get() const { return database.get(); }
    explicit operator bool() const { return database != nullptr; }

    PreparedStatement Take(const char* sql) {
        if (const auto found = kept.find(sql); found != kept.end() && found->second) return std::move(found->second);
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
        PreparedStatement statement(prepared);
        if (result != SQLITE_OK) throw std::runtime_error(std::string("the store failed: ") + sqlite3_errmsg(get()));
        return statement;
    }

    /// Back when done with, reset and with nothing bound. A second copy of one in use is not kept.
    void Give(const char* sql, PreparedStatement statement) {
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        if (kept.size() >= kMostKept && !kept.contains(sql)) return;
        PreparedStatement& slot = kept[sql];
        if (!slot) slot = std::move(statement);
    }

private:
    // A few report listings build their text by their filters; none comes near this.
    static constexpr std::size_t kMostKept = 128;
    std::unique_ptr<sqlite3, CloseDatabase> database;
    // Finished before the connection closes.
    std::unordered_map<std::string, PreparedStatement> kept;
};

/// One prepared statement, its values bound in order. Every value from a player goes through here.
class Statement {
public:
    Statement(Connection& connection, const char* sql)
        : connection(connection), sql(sql), statement(connection.Take(sql)) {}
    ~Statement() { connection.Give(sql.c_str(), std::move(statement)); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(const std::string& text) {
        Check(sqlite3_bind_text(statement.get(), ++bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(std::int64_t number) {
        Check(sqlite3_bind_int64(statement.get(), ++bound, number));
        return *this;
    }
    Statement& Bind(double number) {
        Check(sqlite3_bind_double(statement.get(), ++bound, number));
        return *this;
    }
    using Value = std::variant<std::string, std::int64_t, double>;
    Statement& Bind(const std::vector<Value>& values) {
        for (const Value& value : values) std::visit([this](const auto& held) { Bind(held); }, value);
        return *this;
    }

    /// Whether a row came.
    bool Step() {
        const int result = sqlite3_step(statement.get());
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Check(result);
        return false;
    }
    void Run() {
        while (Step()) {
        }
    }

    std::int64_t Number(int column) const { return sqlite3_column_int64(statement.get(), column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement.get(), column) == SQLITE_NULL; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) {
            throw std::runtime_error(std::string("the store failed: ") + sqlite3_errmsg(connection.get()));
        }
    }

    Connection& connection;
    std::string sql;
    PreparedStatement statement;
    int bound = 0;
};

/// The writer's lock. Each release may have changed the store, so it counts one more state of it: an answer kept
/// from an earlier state is known for stale.
class WriterMutex {
public:
    void lock() { mutex.lock(); }
    void unlock() {
        ++changes;
        mutex.unlock();
    }
    std::uint64_t State() const { return changes.load(); }

private:
    std::mutex mutex;
    std::atomic<std::uint64_t> changes = 0;
};

/// Copies the log of committed writes back into the database file on a thread of its own. SQLite would otherwise do
/// it all within the commit that fills the log, and every write of that commit's group would wait for it. The log
/// starts over only after a copy has reached its end, which under writes without a pause only the writer can make:
/// it copies what the thread has not yet, once the log has grown to twice the length that starts the thread.
class Checkpointer {
public:
    Checkpointer(const std::filesystem::path& file, sqlite3* writer) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
        // A connection finds the log only when it first reads; until then a checkpoint on it takes the store for
        // one without a log and copies nothing, and every copy fell to the writer, in the middle of a commit.
        if (sqlite3_exec(opened, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot read the store " + file.string());
        }
        // In place of the library's own checkpoints, which the same hook drives.
        sqlite3_wal_hook(writer, &Checkpointer::Committed, this);
        thread = std::thread([this] { Run(); });
    }
    ~Checkpointer() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    // The boards' pages are written again and again, and a page is written back once however often the log holds it,
    // so a longer log writes far less. The log, 64 MB when the thread begins, comes to some 130 MB at most; each time
    // it starts over, posts wait for the writer's copy, which at 7,000 board writes a second is every second and a
    // half.
    static constexpr int kPages = 16000;
    // On the way, the thread copies each time the log has grown by so much, so that little is left for the writer.
    static constexpr int kStep = 1000;
    // A copy that stops short of the log's end leaves the database file unsynced: the library syncs it only at the copy
    // that reaches the end, the writer's, and that sync wrote back every page of the lap while every post waited (20
    // to 35 ms under a crowd of posts). Over the last stretch the thread copies without pause and syncs the file
    // itself, so that the writer's copy is left a few pages to write and sync.
    static constexpr int kFinish = 2000;

    static int Committed(void* self, sqlite3* writer, const char*, int pages) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        if (pages < checkpointer.askedAt) checkpointer.askedAt = 0;  // the log has started over
        const bool finishing = pages >= 2 * kPages - kFinish;
        if (pages >= kPages && (finishing || pages - checkpointer.askedAt >= kStep)) {
            checkpointer.askedAt = pages;
            {
                const std::lock_guard lock(checkpointer.mutex);
                checkpointer.due = true;
                checkpointer.syncFile = finishing;
            }
            checkpointer.wake.notify_one();
        }
        if (pages >= 2 * kPages) sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return due || stopping; });
            if (stopping) return;
            due = false;
            const bool sync = std::exchange(syncFile, false);
            lock.unlock();
            // Passive: it copies what no reader still needs and waits for nobody.
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (sync) WriteBack();
            lock.lock();
        }
    }

    /// Syncs what the copies have put into the database file so far, through the library's own file layer. Nothing
    /// rests on it: the copy that reaches the log's end syncs the file again before the log may start over.
    void WriteBack() {
        sqlite3_file* file = nullptr;
        sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
        if (file && file->pMethods) file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    }

    // The length of the log when the thread was last asked to copy. Set only in the hook, which runs in the
    // writer's commits, one at a time.
    int askedAt = 0;
    std::unique_ptr<sqlite3, CloseDatabase> database;
    std::mutex mutex;  // guards the three below
    bool due = false;
    bool syncFile = false;
    bool stopping = false;
    std::condition_variable wake;
    std::thread thread;
};

/// The answers of recent searches, each with the state of the store that it was read in. Players make the same few
/// searches again and again (the browser opens on the newest levels), and a search reads every match to count them.
class SearchAnswers {
public:
    std::shared_ptr<const Store::Page> Find(const std::string& key, std::uint64_t state) {
        const std::lock_guard lock(mutex);
        const auto found = answers.find(key);
        if (found == answers.end() || found->second.state != state) return nullptr;
        return found->second.page;
    }

    void Keep(std::string key, std::uint64_t state, std::shared_ptr<const Store::Page> page) {
        const std::lock_guard lock(mutex);
        if (answers.size() >= kKept) answers.clear();
        Kept& kept = answers[std::move(key)];
        if (kept.state > state) return;  // a later state's answer came first
        kept = {state, std::move(page)};
    }

    /// Every field of a search, each marked with its length, so that no two searches share a key.
    static std::string Key(const Store::Search& search, int page, int perPage) {
        std::string key;
        const auto add = [&key](const std::string& text) { key += std::to_string(text.size()) + ':' + text; };
        add(search.nameText);
        add(search.owner);
        for (const auto& [name, value] : search.properties) {
            add(name);
            add(value);
        }
        key += fmt::format("|{}|{}|{}|{}|{}|{}|{}", search.properties.size(), search.updatedSince, search.lowestRate,
                           search.highestRate, static_cast<int>(search.order), page, perPage);
        return key;
    }

private:
    static constexpr std::size_t kKept = 256;
    struct Kept {
        std::uint64_t state = 0;
        std::shared_ptr<const Store::Page> page;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Kept> answers;
};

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

class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file) {
        // The library's count of the memory it holds takes one lock for every allocation of every connection,
        // which under many readers is where their time goes; nothing here reads it.
        [[maybe_unused]] static const int counting = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3* opened = nullptr;
        // Each connection is used under a lock of ours, so the library's own lock would only be taken twice.
        const int result = sqlite3_open_v2(file.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        database.Open(opened);
        if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
        sqlite3_busy_timeout(database.get(), 5000);
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
        // The log and its index stay when the store closes, emptied, so that the next start takes no new space on
        // the disk: on one that has filled up the store still opens and reads.
        int persist = 1;
        sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        Execute(kSchema);
        Upgrade();
        for (Statement all(database, "SELECT user_id, created, seconds, reason FROM bans"); all.Step();) {
            knownBans.Set(all.Text(0), {all.Number(1), all.Number(2), all.Text(3)});
        }
        // Readers of their own, so that searches and boards neither wait for one another nor for the writer's lock.
        // A database in memory is one connection's alone.
        if (file != ":memory:") {
            for (Reader& reader : readers) {
                sqlite3* opened = nullptr;
                if (sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
                    sqlite3_close_v2(opened);
                    throw std::runtime_error("cannot open the store " + file.string());
                }
                reader.database.Open(opened);
                sqlite3_busy_timeout(opened, 5000);
                idleReaders.Add(reader);
            }
            checkpointer.emplace(file, database.get());
            // The log, through the same file layer as every other write of the store. It stays open while the
            // writer is. Its first sync also syncs the folder that holds it, which only this thread may do.
            sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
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

    ~SqliteStore() override {
        // The writer closes last and copies the log back; then the log is cut to nothing. Set only now, since
        // while serving the log is meant to keep its length (see Checkpointer).
        sqlite3_exec(database.get(), "PRAGMA journal_size_limit = 0", nullptr, nullptr, nullptr);
    }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool AdmitPlayer(const std::string& userId, const std::string& token) override {
        // A known player, the common case, is checked on a reader, so that checking waits for no write.
        if (const auto known = PlayerDigest(userId)) return TokenMatches(*known, token);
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
        return TokenMatches(kept, token);
    }

    bool KnowsPlayer(const std::string& userId) override { return PlayerDigest(userId).has_value(); }

    PostCheck CheckPost(Board board, const std::string& mapId, const Entry& entry, const std::string& token,
                        bool sharedLevel, std::int64_t now) override {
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
        check.changes = !best || Changes(board, *best, entry);
        // The digest is worked out once the reader is back for others.
        if (digest) check.admitted = TokenMatches(*digest, token);
        // A post that goes on to write is answered after its write's sync, which holds everything its checks saw.
        // Any other answer (nothing to write, or a refusal) rests on the reading alone, which may have seen a
        // write not yet on the disk: say, the very best that this post does not beat.
        const bool writes =
            check.changes && check.admitted.value_or(true) && !check.ban && (!sharedLevel || check.published);
        if (!writes) groups->AwaitDone(settled);
        return check;
    }

    void NamePlayer(const std::string& userId, const std::string& name) override {
        if (PlayerName(userId) == name) return;
        Grouped([&](Connection& writer) {
            Statement(writer, "UPDATE players SET display_name = ? WHERE user_id = ?").Bind(name).Bind(userId).Run();
        });
    }

    std::optional<std::string> PlayerName(const std::string& userId) override {
        const Reading reading(*this);
        Statement known(*reading.database, "SELECT display_name FROM players WHERE user_id = ?");
        if (!known.Bind(userId).Step()) return std::nullopt;
        return known.Text(0);
    }

    Counters CountLevel(const std::string& mapId, const std::vector<std::string>& increments) override {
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

    void Post(Board board, const std::string& mapId, const Entry& entry) override {
        const char* sql = board == Board::Time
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

    std::vector<Standing> Read(const std::vector<Board>& boards, const std::string& mapId, const std::string& userId,
                               int leaders) override {
        const Reading reading(*this);
        std::vector<Standing> standings;
        for (const Board board : boards) {
            standings.push_back(ReadStanding(*reading.database, board, mapId, userId, leaders));
        }
        return standings;
    }
    using Store::Read;

    bool IsPublished(const std::string& id) override {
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

    void AddSession(const std::string& sessionDigest, const std::string& userId, std::int64_t expires) override {
        const std::lock_guard lock(mutex);
        // Sessions past their time go when new ones come, so that reading one writes nothing.
        Statement(database, "DELETE FROM sessions WHERE expires <= ?").Bind(std::int64_t{std::time(nullptr)}).Run();
        Statement(database, "INSERT INTO sessions (digest, user_id, expires) VALUES (?, ?, ?)")
            .Bind(sessionDigest)
            .Bind(userId)
            .Bind(expires)
            .Run();
    }

    std::optional<std::string> SessionPlayer(const std::string& sessionDigest, std::int64_t now) override {
        const Reading reading(*this);
        Statement found(*reading.database, "SELECT user_id FROM sessions WHERE digest = ? AND expires > ?");
        if (!found.Bind(sessionDigest).Bind(now).Step()) return std::nullopt;
        return found.Text(0);
    }

    Creation CreateItem(const Item& item, std::int64_t mostUnpublished) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement unpublished(database, "SELECT count(*) FROM items WHERE owner = ? AND version_id IS NULL");
        unpublished.Bind(item.owner).Step();
        if (unpublished.Number(0) >= mostUnpublished) return Creation::TooManyUnpublished;
        Statement taken(database, "SELECT 1 FROM items WHERE id = ?");
        if (taken.Bind(item.id).Step()) return Creation::IdTaken;
        Statement(database, "INSERT INTO items (id, owner, name, author, description, cover, created, updated) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(item.id)
            .Bind(item.owner)
            .Bind(item.metadata.name)
            .Bind(item.metadata.author)
            .Bind(item.metadata.description)
            .Bind(item.metadata.cover)
            .Bind(item.created)
            .Bind(item.updated)
            .Run();
        WriteProperties(item.id, item.metadata.properties);
        transaction.Commit();
        return Creation::Made;
    }

    std::optional<Item> FindItem(const std::string& id) override {
        const Reading reading(*this);
        Statement found(*reading.database, (std::string("SELECT ") + kItemColumns + kItemSource + " WHERE items.id = ?").c_str());
        if (!found.Bind(id).Step()) return std::nullopt;
        std::vector<Item> items{ReadItem(found)};
        ReadProperties(*reading.database, items);
        return std::move(items.front());
    }

    void UpdateItem(const std::string& id, const ItemMetadata& metadata, std::int64_t now) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement(database,
                  "UPDATE items SET name = ?, author = ?, description = ?, cover = ?, updated = ? WHERE id = ?")
            .Bind(metadata.name)
            .Bind(metadata.author)
            .Bind(metadata.description)
            .Bind(metadata.cover)
            .Bind(now)
            .Bind(id)
            .Run();
        Statement(database, "DELETE FROM item_properties WHERE item_id = ?").Bind(id).Run();
        WriteProperties(id, metadata.properties);
        transaction.Commit();
    }

    Upload SetItemFile(const std::string& id, const std::string& file, std::int64_t bytes, std::int64_t now,
                       const Quota& quota) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement(database, "UPDATE items SET file = ?, file_bytes = ?, updated = ? WHERE id = ?")
            .Bind(file)
            .Bind(bytes)
            .Bind(now)
            .Bind(id)
            .Run();
        if (OwnerBytes(id) > quota.accountBytes) return Upload::OverAccountBytes;
        transaction.Commit();
        return Upload::Kept;
    }

    Upload AddItemPicture(const std::string& id, const std::string& file, std::int64_t bytes,
                          const Quota& quota) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement(database, "INSERT OR IGNORE INTO item_pictures (item_id, file, bytes) VALUES (?, ?, ?)")
            .Bind(id)
            .Bind(file)
            .Bind(bytes)
            .Run();
        Statement pictures(database, "SELECT count(*) FROM item_pictures WHERE item_id = ?");
        pictures.Bind(id).Step();
        if (pictures.Number(0) > quota.itemPictures) return Upload::TooManyPictures;
        if (OwnerBytes(id) > quota.accountBytes) return Upload::OverAccountBytes;
        transaction.Commit();
        return Upload::Kept;
    }

    bool HasItemPicture(const std::string& id, const std::string& file) override {
        const std::lock_guard lock(mutex);
        return Statement(database, "SELECT 1 FROM item_pictures WHERE item_id = ? AND file = ?")
            .Bind(id)
            .Bind(file)
            .Step();
    }

    void KeepOnlyPicture(const std::string& id, const std::string& kept) override {
        const std::lock_guard lock(mutex);
        Statement(database, "DELETE FROM item_pictures WHERE item_id = ? AND file != ?").Bind(id).Bind(kept).Run();
    }

    void AddVersion(const std::string& itemId, const Version& version, std::int64_t keptVersions) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        // The version holds the item's level file, whose size the item knows while the file is its own.
        Statement(database,
                  "INSERT INTO versions (item_id, id, name, description, file, created, file_bytes) VALUES "
                  "(?1, ?2, ?3, ?4, ?5, ?6, coalesce((SELECT file_bytes FROM items WHERE id = ?1 AND file = ?5), 0))")
            .Bind(itemId)
            .Bind(version.id)
            .Bind(version.name)
            .Bind(version.description)
            .Bind(version.file)
            .Bind(version.created)
            .Run();
        Statement(database, "UPDATE items SET version_id = ?, updated = ? WHERE id = ?")
            .Bind(version.id)
            .Bind(version.created)
            .Bind(itemId)
            .Run();
        Statement(database, "DELETE FROM versions WHERE item_id = ?1 AND rowid NOT IN "
                                  "(SELECT rowid FROM versions WHERE item_id = ?1 ORDER BY created DESC, rowid DESC "
                                  "LIMIT ?2)")
            .Bind(itemId)
            .Bind(keptVersions)
            .Run();
        transaction.Commit();
    }

    std::optional<Version> FindVersion(const std::string& itemId, const std::string& versionId) override {
        const Reading reading(*this);
        return ReadVersion(*reading.database, itemId, versionId);
    }

    void DeleteItem(const std::string& id) override {
        const std::lock_guard lock(mutex);
        Statement(database, "DELETE FROM items WHERE id = ?").Bind(id).Run();
        publishedCodes.Forget(id);
    }

    std::int64_t RemoveUnpublishedItems(std::int64_t createdBefore) override {
        const std::lock_guard lock(mutex);
        Statement(database, "DELETE FROM items WHERE version_id IS NULL AND created < ?").Bind(createdBefore).Run();
        return sqlite3_changes(database.get());
    }

    std::shared_ptr<const Page> SearchItems(const Search& search, int page, int perPage) override {
        // The state is read before the search, so that an answer is never kept for a state later than its own.
        const std::uint64_t state = mutex.State();
        std::string key = SearchAnswers::Key(search, page, perPage);
        if (auto kept = searches.Find(key, state)) return kept;
        auto found = std::make_shared<const Page>(FindItems(search, page, perPage));
        searches.Keep(std::move(key), state, found);
        return found;
    }

    Page FindItems(const Search& search, int page, int perPage) {
        // Only fixed fragments reach the SQL; every value is bound.
        std::string where = " WHERE items.version_id IS NOT NULL";
        std::vector<Statement::Value> values;
        if (!search.nameText.empty()) {
            // The index finds every name that holds the text's trigrams in a row, in any case; the same test as
            // without it then decides, so that the index only narrows. Under three characters a text has no trigram.
            if (CharacterCount(search.nameText) >= 3) {
                where += " AND items.rowid IN (SELECT rowid FROM item_names WHERE item_names MATCH ?)";
                values.emplace_back(LiteralPhrase(search.nameText));
            }
            where += " AND instr(lower(items.name), lower(?)) > 0";
            values.emplace_back(search.nameText);
        }
        if (!search.owner.empty()) {
            where += " AND items.owner = ?";
            values.emplace_back(search.owner);
        }
        if (search.updatedSince > 0) {
            where += " AND items.updated >= ?";
            values.emplace_back(search.updatedSince);
        }
        for (const auto& [key, value] : search.properties) {
            where += " AND EXISTS (SELECT 1 FROM item_properties p WHERE p.item_id = items.id AND p.key = ? AND "
                     "p.value = ?)";
            values.emplace_back(key);
            values.emplace_back(value);
        }
        if (search.lowestRate > 0 || search.highestRate < 1) {
            where += " AND EXISTS (SELECT 1 FROM level_counters c WHERE c.map_id = items.id AND c.attempt > 0 AND "
                     "CAST(c.success AS REAL) / c.attempt BETWEEN ? AND ?)";
            values.emplace_back(search.lowestRate);
            values.emplace_back(search.highestRate);
        }
        const char* order = search.order == Order::Likes           ? " ORDER BY like_count DESC, items.updated DESC"
                            : search.order == Order::Subscriptions ? " ORDER BY subscription_count DESC, items.updated DESC"
                                                                   : kNewestFirst;
        return ReadPage(where, values, order, page, perPage);
    }

    Page OwnItems(const std::string& owner, int page, int perPage) override {
        return ReadPage(" WHERE items.owner = ?", {owner}, kNewestFirst, page, perPage);
    }

    Page SubscribedItems(const std::string& userId, int page, int perPage) override {
        return ReadPage(" WHERE items.version_id IS NOT NULL AND items.id IN "
                        "(SELECT item_id FROM subscriptions WHERE user_id = ?)",
                        {userId}, kNewestFirst, page, perPage);
    }

    Flags PlayerFlags(const std::string& itemId, const std::string& userId) override {
        const Reading reading(*this);
        const auto has = [&](const char* sql) { return Statement(*reading.database, sql).Bind(itemId).Bind(userId).Step(); };
        return {has("SELECT 1 FROM likes WHERE item_id = ? AND user_id = ?"),
                has("SELECT 1 FROM subscriptions WHERE item_id = ? AND user_id = ?")};
    }

    void SetLike(const std::string& itemId, const std::string& userId, bool liked) override {
        SetFlag(liked ? "INSERT OR IGNORE INTO likes (item_id, user_id) VALUES (?, ?)"
                      : "DELETE FROM likes WHERE item_id = ? AND user_id = ?",
                itemId, userId);
    }

    void SetSubscription(const std::string& itemId, const std::string& userId, bool subscribed) override {
        SetFlag(subscribed ? "INSERT OR IGNORE INTO subscriptions (item_id, user_id) VALUES (?, ?)"
                           : "DELETE FROM subscriptions WHERE item_id = ? AND user_id = ?",
                itemId, userId);
    }

    bool ReportItem(const std::string& itemId, const LevelReport& report) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        const bool known = Statement(database, "SELECT 1 FROM item_reports WHERE item_id = ? AND user_id = ?")
                               .Bind(itemId)
                               .Bind(report.userId)
                               .Step();
        Statement(database, "INSERT INTO item_reports (item_id, user_id, reason, created) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT DO UPDATE SET reason = excluded.reason, created = excluded.created")
            .Bind(itemId)
            .Bind(report.userId)
            .Bind(report.reason)
            .Bind(report.created)
            .Run();
        transaction.Commit();
        return !known;
    }

    std::vector<LevelReport> ItemReports(const std::string& itemId) override {
        const std::lock_guard lock(mutex);
        std::vector<LevelReport> reports;
        Statement rows(database,
                       "SELECT user_id, reason, created FROM item_reports WHERE item_id = ? ORDER BY created DESC, rowid DESC");
        rows.Bind(itemId);
        while (rows.Step()) reports.push_back({rows.Text(0), rows.Text(1), rows.Number(2)});
        return reports;
    }

    std::int64_t AddPlayerReport(const PlayerReport& report) override {
        const std::lock_guard lock(mutex);
        const std::string lines = store_rows::JoinedLines(report.chatLines);
        Statement kept(database,
                       "INSERT INTO player_reports (reporter_id, reporter_name, reported_id, reported_name, reported_seat, "
                       "reason, comment, chat_lines, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "ON CONFLICT (reporter_id, reported_id, reported_seat) DO UPDATE SET "
                       "reporter_name = excluded.reporter_name, reported_name = excluded.reported_name, "
                       "reason = excluded.reason, comment = excluded.comment, chat_lines = excluded.chat_lines, "
                       "created = excluded.created, acknowledged = 0 RETURNING id");
        kept.Bind(report.reporterId)
            .Bind(report.reporterName)
            .Bind(report.reportedId)
            .Bind(report.reportedName)
            .Bind(std::int64_t{report.reportedSeat})
            .Bind(std::int64_t{report.reason})
            .Bind(report.comment)
            .Bind(lines)
            .Bind(report.created);
        if (!kept.Step()) throw std::runtime_error("the report was not kept");
        const std::int64_t id = kept.Number(0);
        while (kept.Step()) {
        }
        return id;
    }

    std::optional<PlayerReport> FindPlayerReport(std::int64_t id) override {
        const std::lock_guard lock(mutex);
        Statement found(database, (std::string("SELECT ") + kReportColumns + " FROM player_reports WHERE id = ?").c_str());
        if (!found.Bind(id).Step()) return std::nullopt;
        return ReadReport(found);
    }

    bool AcknowledgePlayerReport(std::int64_t id, bool acknowledged) override {
        const std::lock_guard lock(mutex);
        Statement(database, "UPDATE player_reports SET acknowledged = ? WHERE id = ?")
            .Bind(std::int64_t{acknowledged})
            .Bind(id)
            .Run();
        return sqlite3_changes(database.get()) > 0;
    }

    ReportPage PlayerReports(const std::string& reportedId, bool hideAcknowledged, int page, int perPage) override {
        const std::lock_guard lock(mutex);
        std::string where = " WHERE 1";
        std::vector<Statement::Value> values;
        if (!reportedId.empty()) {
            where += " AND reported_id = ?";
            values.emplace_back(reportedId);
        }
        if (hideAcknowledged) where += " AND acknowledged = 0";
        ReportPage result;
        Statement count(database, ("SELECT count(*) FROM player_reports" + where).c_str());
        count.Bind(values).Step();
        result.total = count.Number(0);
        Statement rows(database, (std::string("SELECT ") + kReportColumns + " FROM player_reports" + where +
                                        " ORDER BY created DESC, id DESC LIMIT ? OFFSET ?")
                                           .c_str());
        rows.Bind(values).Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
        while (rows.Step()) result.reports.push_back(ReadReport(rows));
        return result;
    }

    RankingPage RankPlayers(Ranking ranking, bool hideAcknowledged, int page, int perPage) override {
        const std::lock_guard lock(mutex);
        // Only these fixed fragments reach the SQL.
        const bool byReporter = ranking == Ranking::BiggestSubmitters;
        const std::string who = byReporter ? "reporter_id" : "reported_id";
        const std::string name = byReporter ? "reporter_name" : "reported_name";
        const std::string where = hideAcknowledged ? " WHERE acknowledged = 0" : "";
        // One account counts once against another, from whichever seats of its device it reported: the seat is
        // the client's word. Such a pair is acknowledged once all its reports are.
        const std::string pairs = "SELECT reporter_id, reported_id, min(acknowledged) AS acknowledged, max(id) AS id, "
                                  "max(created) AS created FROM player_reports" + where +
                                  " GROUP BY reporter_id, reported_id";
        const std::string having = ranking == Ranking::MostReportedWithNew ? " HAVING sum(acknowledged = 0) > 0" : "";
        // Ties go to the player with the newest report.
        const std::string order = ranking == Ranking::MostReportedWithNew
                                      ? " ORDER BY sum(acknowledged = 0) DESC, max(id) DESC"
                                      : " ORDER BY count(*) DESC, max(id) DESC";
        const std::string grouped = "SELECT " + who + ", (SELECT p." + name + " FROM player_reports p WHERE p." + who +
                                    " = r." + who + " ORDER BY p.id DESC LIMIT 1), count(*), sum(acknowledged), "
                                    "max(created) FROM (" + pairs + ") r GROUP BY " + who + having;
        RankingPage result;
        Statement count(database, ("SELECT count(*) FROM (" + grouped + ")").c_str());
        count.Step();
        result.total = count.Number(0);
        Statement rows(database, (grouped + order + " LIMIT ? OFFSET ?").c_str());
        rows.Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
        while (rows.Step()) {
            result.players.push_back({rows.Text(0), rows.Text(1), rows.Number(2), rows.Number(3), rows.Number(4)});
        }
        return result;
    }

    void SetBan(const std::string& userId, const Ban& ban) override {
        const std::lock_guard lock(mutex);
        Statement(database, "INSERT INTO bans (user_id, created, seconds, reason) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT DO UPDATE SET created = excluded.created, seconds = excluded.seconds, "
                                  "reason = excluded.reason")
            .Bind(userId)
            .Bind(ban.created)
            .Bind(ban.seconds)
            .Bind(ban.reason)
            .Run();
        // Once it is on the disk; the writer's lock keeps a lift and a ban of the same player in order.
        knownBans.Set(userId, ban);
    }

    void LiftBan(const std::string& userId) override {
        const std::lock_guard lock(mutex);
        Statement(database, "DELETE FROM bans WHERE user_id = ?").Bind(userId).Run();
        knownBans.Lift(userId);
    }

    std::optional<Ban> ActiveBan(const std::string& userId, std::int64_t now) override {
        return knownBans.Active(userId, now);
    }

    std::int64_t SaveBatch(const Batch& batch) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        std::int64_t id = batch.id;
        if (id == 0) {
            Statement(database, "INSERT INTO featured_batches (name, publish_after) VALUES (?, ?)")
                .Bind(batch.name)
                .Bind(batch.publishAfter)
                .Run();
            id = sqlite3_last_insert_rowid(database.get());
        } else {
            Statement(database, "UPDATE featured_batches SET name = ?, publish_after = ? WHERE id = ?")
                .Bind(batch.name)
                .Bind(batch.publishAfter)
                .Bind(id)
                .Run();
            if (sqlite3_changes(database.get()) == 0) throw std::invalid_argument("no batch has that id");
            Statement(database, "DELETE FROM featured_codes WHERE batch_id = ?").Bind(id).Run();
        }
        for (std::size_t position = 0; position < batch.codes.size(); ++position) {
            Statement(database, "INSERT INTO featured_codes (batch_id, position, code) VALUES (?, ?, ?)")
                .Bind(id)
                .Bind(static_cast<std::int64_t>(position))
                .Bind(batch.codes[position])
                .Run();
        }
        transaction.Commit();
        return id;
    }

    std::vector<Batch> Batches() override {
        const std::lock_guard lock(mutex);
        std::vector<Batch> batches;
        Statement rows(database,
                       "SELECT id, name, publish_after FROM featured_batches ORDER BY publish_after DESC, id DESC");
        while (rows.Step()) batches.push_back({rows.Number(0), rows.Text(1), rows.Number(2), {}});
        for (Batch& batch : batches) {
            Statement codes(database, "SELECT code FROM featured_codes WHERE batch_id = ? ORDER BY position");
            codes.Bind(batch.id);
            while (codes.Step()) batch.codes.push_back(codes.Text(0));
        }
        return batches;
    }

    bool DeleteBatch(std::int64_t id) override {
        const std::lock_guard lock(mutex);
        Statement(database, "DELETE FROM featured_batches WHERE id = ?").Bind(id).Run();
        return sqlite3_changes(database.get()) > 0;
    }

    std::vector<std::string> KeptFiles() override {
        const std::lock_guard lock(mutex);
        std::vector<std::string> files;
        Statement all(database, "SELECT file FROM items WHERE file != '' UNION SELECT file FROM versions "
                                      "UNION SELECT file FROM item_pictures");
        while (all.Step()) files.push_back(all.Text(0));
        return files;
    }

private:
    /// What the distinct files of the item's owner come to, over all the owner's items. The writer's alone.
    std::int64_t OwnerBytes(const std::string& itemId) {
        Statement total(database,
                        "WITH owner AS (SELECT owner FROM items WHERE id = ?), "
                        "mine AS (SELECT id FROM items WHERE owner = (SELECT owner FROM owner)) "
                        "SELECT coalesce(sum(bytes), 0) FROM (SELECT file, max(bytes) AS bytes FROM ("
                        "SELECT file, file_bytes AS bytes FROM items WHERE id IN mine AND file != '' "
                        "UNION ALL SELECT file, file_bytes FROM versions WHERE item_id IN mine "
                        "UNION ALL SELECT file, bytes FROM item_pictures WHERE item_id IN mine) GROUP BY file)");
        total.Bind(itemId).Step();
        return total.Number(0);
    }

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(SqliteStore& store) : store(store) { store.Execute("BEGIN IMMEDIATE"); }
        ~Transaction() {
            if (!committed) sqlite3_exec(store.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        void Commit() {
            store.Execute("COMMIT");
            committed = true;
        }

    private:
        SqliteStore& store;
        bool committed = false;
    };

    static Standing ReadStanding(Connection& database, Board board, const std::string& mapId, const std::string& userId,
                                 int leaders) {
        // Ties go to whoever has been on the board longer.
        const bool lowestFirst = board == Board::Time;
        Standing standing;
        // A runner is named as their account signed in, whatever name came with the post.
        Statement top(database, lowestFirst ? "SELECT b.user_id, coalesce(p.display_name, ''), b.value FROM board_entries b "
                                              "LEFT JOIN players p ON p.user_id = b.user_id "
                                              "WHERE b.board = ? AND b.map_id = ? ORDER BY b.value ASC, b.rowid LIMIT ?"
                                            : "SELECT b.user_id, coalesce(p.display_name, ''), b.value FROM board_entries b "
                                              "LEFT JOIN players p ON p.user_id = b.user_id "
                                              "WHERE b.board = ? AND b.map_id = ? ORDER BY b.value DESC, b.rowid LIMIT ?");
        top.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(std::int64_t{leaders});
        while (top.Step()) standing.leaders.push_back({top.Text(0), top.Text(1), top.Number(2)});

        Statement own(database,
                      "SELECT value, rowid FROM board_entries WHERE board = ? AND map_id = ? AND user_id = ?");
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

    /// Whether the entry is not already the player's, with as good a value and the same nickname. Most runs are
    /// not a player's best, and such a post needs no write: a value is only ever replaced by a better one, and the
    /// post is answered once the value it lost to is on the disk.
    static bool Changes(Board board, const KnownBests::Best& kept, const Entry& entry) {
        const bool asGood = board == Board::Time ? kept.value <= entry.value : kept.value >= entry.value;
        return !asGood || kept.nickname != entry.nickname;
    }

    static std::optional<KnownBests::Best> ReadBest(Connection& database, Board board, const std::string& mapId,
                                                    const std::string& userId) {
        Statement kept(database,
                       "SELECT nickname, value FROM board_entries WHERE board = ? AND map_id = ? AND user_id = ?");
        if (!kept.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(userId).Step()) return std::nullopt;
        return KnownBests::Best{kept.Text(0), kept.Number(1)};
    }

    static bool ReadPublished(Connection& database, const std::string& id) {
        return Statement(database, "SELECT 1 FROM items WHERE id = ? AND version_id IS NOT NULL").Bind(id).Step();
    }

    static std::optional<Digest> ReadPlayerDigest(Connection& database, const std::string& userId) {
        Statement known(database, "SELECT salt, token_digest FROM players WHERE user_id = ?");
        if (!known.Bind(userId).Step()) return std::nullopt;
        return Digest{known.Text(0), known.Text(1)};
    }
    std::optional<Digest> PlayerDigest(const std::string& userId) {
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
    static bool TokenMatches(const Digest& kept, const std::string& token) {
        return Crypto::SecretsEqual(kept.digest, Crypto::Sha256Hex(kept.salt + token));
    }

    /// A small write that many callers make at once. Its caller waits until the write is on the disk, as for any
    /// other; but the writes that come while one group is being committed go together in the next, in one
    /// transaction, each in a savepoint of its own so that one failing leaves the others whole, and one sync holds
    /// them all. `written`, when given, runs on the writer's thread once the group has committed (before its sync),
    /// in the order of the writes.
    void Grouped(const std::function<void(Connection&)>& write, const std::function<void()>& written = {}) {
        GroupedWrite mine{write, written};
        groups->Write(mine);
        if (mine.failure) std::rethrow_exception(mine.failure);
    }

    struct GroupedWrite {
        const std::function<void(Connection&)>& write;
        const std::function<void()>& written;
        std::exception_ptr failure;
    };

    void WriteGroup(const std::vector<GroupedWrite*>& group) {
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

    /// For as long as it lives, a commit of the writer leaves the log unsynced (but a checkpoint still syncs it
    /// before it copies).
    class DeferredSync {
    public:
        explicit DeferredSync(SqliteStore& store) : store(store) {
            if (store.log) store.Execute("PRAGMA synchronous=NORMAL");
        }
        ~DeferredSync() {
            if (store.log) sqlite3_exec(store.database.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        }
        DeferredSync(const DeferredSync&) = delete;
        DeferredSync& operator=(const DeferredSync&) = delete;

    private:
        SqliteStore& store;
    };

    void SetFlag(const char* sql, const std::string& itemId, const std::string& userId) {
        const std::lock_guard lock(mutex);
        Statement(database, sql).Bind(itemId).Bind(userId).Run();
    }

    static PlayerReport ReadReport(const Statement& row) { return store_rows::ReportFrom(row); }

    void WriteProperties(const std::string& id, const std::map<std::string, std::string>& properties) {
        for (const auto& [key, value] : properties) {
            Statement(database, "INSERT INTO item_properties (item_id, key, value) VALUES (?, ?, ?)")
                .Bind(id)
                .Bind(key)
                .Bind(value)
                .Run();
        }
    }

    static std::optional<Version> ReadVersion(Connection& database, const std::string& itemId, const std::string& versionId) {
        Statement found(database,
                        "SELECT id, name, description, file, created FROM versions WHERE item_id = ? AND id = ?");
        if (!found.Bind(itemId).Bind(versionId).Step()) return std::nullopt;
        return Version{found.Text(0), found.Text(1), found.Text(2), found.Text(3), found.Number(4)};
    }

    static Item ReadItem(const Statement& row) { return store_rows::ItemFrom(row); }

    /// The properties of all the items, in one statement.
    static void ReadProperties(Connection& database, std::vector<Item>& items) {
        if (items.empty()) return;
        std::string sql = "SELECT item_id, key, value FROM item_properties WHERE item_id IN (?";
        for (std::size_t i = 1; i < items.size(); ++i) sql += ", ?";
        Statement rows(database, (sql + ")").c_str());
        std::map<std::string, Item*, std::less<>> byId;
        for (Item& item : items) {
            rows.Bind(item.id);
            byId.emplace(item.id, &item);
        }
        while (rows.Step()) byId.at(rows.Text(0))->metadata.properties[rows.Text(1)] = rows.Text(2);
    }

    static constexpr const char* kNewestFirst = " ORDER BY items.updated DESC, items.rowid DESC";

    Page ReadPage(const std::string& where, const std::vector<Statement::Value>& values, const char* order, int page,
                  int perPage) {
        const Reading reading(*this);
        // The total of the matches comes with each row of the page, counted on the way to it. An order by the
        // counts needs them for every match. The newest first is a whole order, ending with the rowid, so the
        // page's rows can be picked first and sorted again alike: the counts are made for them alone.
        const bool byCounts = std::string_view(order) != kNewestFirst;
        const std::string sql =
            byCounts ? std::string("SELECT ") + kItemColumns + ", count(*) OVER ()" + kItemSource + where + order +
                           " LIMIT ? OFFSET ?"
                     : std::string("SELECT ") + kItemColumns + ", page.total" + kItemSource +
                           " JOIN (SELECT items.rowid AS picked, count(*) OVER () AS total FROM items" + where + order +
                           " LIMIT ? OFFSET ?) AS page ON page.picked = items.rowid" + order;
        Statement rows(*reading.database, sql.c_str());
        rows.Bind(values).Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
        Page result;
        while (rows.Step()) {
            result.items.push_back(ReadItem(rows));
            result.total = rows.Number(kItemColumnCount);
        }
        if (result.items.empty()) {
            // Past the last page no row carries the total.
            Statement count(*reading.database, ("SELECT count(*) FROM items" + where).c_str());
            count.Bind(values).Step();
            result.total = count.Number(0);
        }
        ReadProperties(*reading.database, result.items);
        return result;
    }

    void Upgrade() {
        Statement applied(database, "PRAGMA user_version");
        applied.Step();
        for (auto step = static_cast<std::size_t>(applied.Number(0)); step < kUpgrades.size(); ++step) {
            Transaction transaction(*this);
            Execute(kUpgrades[step]);
            // A pragma takes no bound value; the number is ours.
            Execute(("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
            transaction.Commit();
            Log::Info("The store was brought to version {}", step + 1);
        }
    }

    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(database.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string reason = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("the store failed: " + reason);
        }
    }

    /// A connection that only reads.
    struct Reader {
        Connection database;
    };

    /// One of the readers, or the writer where there are none, held for a few statements that see one state of
    /// the store: a write in between shows in all of them or in none.
    class Reading {
    public:
        explicit Reading(SqliteStore& store) {
            if (!store.readers.front().database) {
                writerLock = std::unique_lock(store.mutex);
                database = &store.database;
                return;
            }
            this->store = &store;
            reader = &store.idleReaders.Take();
            queue = &store.idleReaders;
            database = &reader->database;
            try {
                Statement(*database, "BEGIN").Run();
            } catch (...) {
                queue->Give(*reader);
                throw;
            }
        }
        /// Waits until what the reading saw is on the disk, unless Unsettled was called.
        ~Reading() {
            if (!reader) return;
            const std::uint32_t seen = Seen();
            queue->Give(*reader);
            if (settle) store->groups->AwaitDone(seen);
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        /// Ends the reading. Its caller answers nothing that rests on what it saw until `AwaitDone` of the answer.
        std::uint32_t Unsettled() {
            settle = false;
            return Seen();
        }

        Connection* database = nullptr;

    private:
        // A group commits where readers can see it before its log is synced, so what a reading saw may be lost in
        // a power cut until the groups that may have begun by its end are done.
        std::uint32_t Seen() {
            if (!reader) return 0;  // the writer, which sees only what is synced
            if (!ended) {
                ended = true;
                try {
                    Statement(*database, "COMMIT").Run();
                } catch (const std::exception&) {
                    // A read has nothing to keep, and a destructor throws nothing.
                }
            }
            return store->groups->Begun();
        }

        SqliteStore* store = nullptr;
        bool settle = true;
        bool ended = false;
        Reader* reader = nullptr;
        FairPool<Reader>* queue = nullptr;
        std::unique_lock<WriterMutex> writerLock;
    };

    WriterMutex mutex;  // the writer's
    Connection database;
    std::array<Reader, 8> readers;
    FairPool<Reader> idleReaders;
    KnownBans knownBans;
    KnownBests knownBests;  // set on the group writer's thread
    // Gone before the writer closes, since the writer's hook names it.
    std::optional<Checkpointer> checkpointer;
    sqlite3_file* log = nullptr;  // the writer's log, in a store on a disk
    // Gone before all of the above, which its thread uses.
    std::optional<GroupWriter<GroupedWrite>> groups;

    SearchAnswers searches;
    KnownDigests knownDigests;
    PublishedCodes publishedCodes;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) { return std::make_unique<SqliteStore>(file); }

}  // namespace tarnwick
