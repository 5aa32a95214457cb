#include <sqlite3.h>

#include <mutex>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "server/store.h"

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
)";

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// One prepared statement, its values bound in order. Every value from a player goes through here.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }

    Statement& Bind(const std::string& text) {
        Check(sqlite3_bind_text(statement.get(), ++bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(std::int64_t number) {
        Check(sqlite3_bind_int64(statement.get(), ++bound, number));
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
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw std::runtime_error(std::string("the store failed: ") + sqlite3_errmsg(database));
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, FinishStatement> statement;
    int bound = 0;
};

class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
        sqlite3_busy_timeout(database.get(), 5000);
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
        Execute(kSchema);
    }

    bool AdmitPlayer(const std::string& userId, const std::string& token) override {
        const std::lock_guard lock(mutex);
        Statement known(database.get(), "SELECT salt, token_digest FROM players WHERE user_id = ?");
        if (known.Bind(userId).Step()) {
            return Crypto::SecretsEqual(known.Text(1), Crypto::Sha256Hex(known.Text(0) + token));
        }
        const std::string salt = Crypto::RandomToken();
        Statement(database.get(), "INSERT INTO players (user_id, salt, token_digest) VALUES (?, ?, ?)")
            .Bind(userId)
            .Bind(salt)
            .Bind(Crypto::Sha256Hex(salt + token))
            .Run();
        return true;
    }

    Counters CountLevel(const std::string& mapId, const std::vector<std::string>& increments) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        for (const std::string& name : increments) {
            // The names are checked by the caller; the statement picks the column, so no name reaches the SQL.
            const char* sql = name == "share"     ? "UPDATE level_counters SET share = share + 1 WHERE map_id = ?"
                              : name == "success" ? "UPDATE level_counters SET success = success + 1 WHERE map_id = ?"
                              : name == "attempt" ? "UPDATE level_counters SET attempt = attempt + 1 WHERE map_id = ?"
                                                  : nullptr;
            if (!sql) throw std::invalid_argument("no counter is named " + name);
            Statement(database.get(), "INSERT OR IGNORE INTO level_counters (map_id) VALUES (?)").Bind(mapId).Run();
            Statement(database.get(), sql).Bind(mapId).Run();
        }
        Counters counters;
        Statement read(database.get(), "SELECT share, success, attempt FROM level_counters WHERE map_id = ?");
        if (read.Bind(mapId).Step()) counters = {read.Number(0), read.Number(1), read.Number(2)};
        transaction.Commit();
        return counters;
    }

    void Post(Board board, const std::string& mapId, const Entry& entry) override {
        const std::lock_guard lock(mutex);
        const char* sql = board == Board::Time
                              ? "INSERT INTO board_entries (board, map_id, user_id, nickname, value) VALUES (?, ?, ?, ?, ?) "
                                "ON CONFLICT DO UPDATE SET nickname = excluded.nickname, "
                                "value = min(value, excluded.value)"
                              : "INSERT INTO board_entries (board, map_id, user_id, nickname, value) VALUES (?, ?, ?, ?, ?) "
                                "ON CONFLICT DO UPDATE SET nickname = excluded.nickname, "
                                "value = max(value, excluded.value)";
        Statement(database.get(), sql)
            .Bind(static_cast<std::int64_t>(board))
            .Bind(mapId)
            .Bind(entry.userId)
            .Bind(entry.nickname)
            .Bind(entry.value)
            .Run();
    }

    Standing Read(Board board, const std::string& mapId, const std::string& userId, int leaders) override {
        const std::lock_guard lock(mutex);
        // Ties go to whoever has been on the board longer.
        const bool lowestFirst = board == Board::Time;
        Standing standing;
        Statement top(database.get(), lowestFirst ? "SELECT user_id, nickname, value FROM board_entries "
                                                    "WHERE board = ? AND map_id = ? ORDER BY value ASC, rowid LIMIT ?"
                                                  : "SELECT user_id, nickname, value FROM board_entries "
                                                    "WHERE board = ? AND map_id = ? ORDER BY value DESC, rowid LIMIT ?");
        top.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(std::int64_t{leaders});
        while (top.Step()) standing.leaders.push_back({top.Text(0), top.Text(1), top.Number(2)});

        Statement own(database.get(), "SELECT value, rowid FROM board_entries WHERE board = ? AND map_id = ? AND user_id = ?");
        if (!own.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(userId).Step()) return standing;
        standing.value = own.Number(0);
        Statement ahead(database.get(), lowestFirst ? "SELECT count(*) FROM board_entries WHERE board = ? AND map_id = ? "
                                                      "AND (value < ? OR (value = ? AND rowid < ?))"
                                                    : "SELECT count(*) FROM board_entries WHERE board = ? AND map_id = ? "
                                                      "AND (value > ? OR (value = ? AND rowid < ?))");
        ahead.Bind(static_cast<std::int64_t>(board)).Bind(mapId).Bind(standing.value).Bind(standing.value).Bind(own.Number(1));
        ahead.Step();
        standing.rank = static_cast<int>(ahead.Number(0)) + 1;
        return standing;
    }

private:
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

    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(database.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string reason = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("the store failed: " + reason);
        }
    }

    std::mutex mutex;
    std::unique_ptr<sqlite3, CloseDatabase> database;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) { return std::make_unique<SqliteStore>(file); }

}  // namespace tarnwick
