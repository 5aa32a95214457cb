#include <sqlite3.h>

#include <mutex>
#include <variant>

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
)";

// The columns of an item as every item query reads them.
constexpr const char* kItemColumns =
    "items.id, items.owner, items.name, items.author, items.description, items.cover, items.file, items.created, "
    "items.updated, items.version_id, "
    "(SELECT count(*) FROM likes WHERE likes.item_id = items.id) AS like_count, "
    "(SELECT count(*) FROM subscriptions WHERE subscriptions.item_id = items.id) AS subscription_count";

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


    void AddSession(const std::string& sessionDigest, const std::string& userId, std::int64_t expires) override {
        const std::lock_guard lock(mutex);
        Statement(database.get(), "INSERT INTO sessions (digest, user_id, expires) VALUES (?, ?, ?)")
            .Bind(sessionDigest)
            .Bind(userId)
            .Bind(expires)
            .Run();
    }

    std::optional<std::string> SessionPlayer(const std::string& sessionDigest, std::int64_t now) override {
        const std::lock_guard lock(mutex);
        Statement(database.get(), "DELETE FROM sessions WHERE expires <= ?").Bind(now).Run();
        Statement found(database.get(), "SELECT user_id FROM sessions WHERE digest = ?");
        if (!found.Bind(sessionDigest).Step()) return std::nullopt;
        return found.Text(0);
    }

    bool CreateItem(const Item& item) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement taken(database.get(), "SELECT 1 FROM items WHERE id = ?");
        if (taken.Bind(item.id).Step()) return false;
        Statement(database.get(), "INSERT INTO items (id, owner, name, author, description, cover, created, updated) "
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
        return true;
    }

    std::optional<Item> FindItem(const std::string& id) override {
        const std::lock_guard lock(mutex);
        Statement found(database.get(), (std::string("SELECT ") + kItemColumns + " FROM items WHERE id = ?").c_str());
        if (!found.Bind(id).Step()) return std::nullopt;
        return ReadItem(found);
    }

    void UpdateItem(const std::string& id, const ItemMetadata& metadata, std::int64_t now) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement(database.get(),
                  "UPDATE items SET name = ?, author = ?, description = ?, cover = ?, updated = ? WHERE id = ?")
            .Bind(metadata.name)
            .Bind(metadata.author)
            .Bind(metadata.description)
            .Bind(metadata.cover)
            .Bind(now)
            .Bind(id)
            .Run();
        Statement(database.get(), "DELETE FROM item_properties WHERE item_id = ?").Bind(id).Run();
        WriteProperties(id, metadata.properties);
        transaction.Commit();
    }

    void SetItemFile(const std::string& id, const std::string& file, std::int64_t now) override {
        const std::lock_guard lock(mutex);
        Statement(database.get(), "UPDATE items SET file = ?, updated = ? WHERE id = ?").Bind(file).Bind(now).Bind(id).Run();
    }

    void AddItemPicture(const std::string& id, const std::string& file) override {
        const std::lock_guard lock(mutex);
        Statement(database.get(), "INSERT OR IGNORE INTO item_pictures (item_id, file) VALUES (?, ?)")
            .Bind(id)
            .Bind(file)
            .Run();
    }

    bool HasItemPicture(const std::string& id, const std::string& file) override {
        const std::lock_guard lock(mutex);
        return Statement(database.get(), "SELECT 1 FROM item_pictures WHERE item_id = ? AND file = ?")
            .Bind(id)
            .Bind(file)
            .Step();
    }

    void AddVersion(const std::string& itemId, const Version& version) override {
        const std::lock_guard lock(mutex);
        Transaction transaction(*this);
        Statement(database.get(),
                  "INSERT INTO versions (item_id, id, name, description, file, created) VALUES (?, ?, ?, ?, ?, ?)")
            .Bind(itemId)
            .Bind(version.id)
            .Bind(version.name)
            .Bind(version.description)
            .Bind(version.file)
            .Bind(version.created)
            .Run();
        Statement(database.get(), "UPDATE items SET version_id = ?, updated = ? WHERE id = ?")
            .Bind(version.id)
            .Bind(version.created)
            .Bind(itemId)
            .Run();
        transaction.Commit();
    }

    std::optional<Version> FindVersion(const std::string& itemId, const std::string& versionId) override {
        const std::lock_guard lock(mutex);
        return ReadVersion(itemId, versionId);
    }

    void DeleteItem(const std::string& id) override {
        const std::lock_guard lock(mutex);
        Statement(database.get(), "DELETE FROM items WHERE id = ?").Bind(id).Run();
    }

    Page SearchItems(const Search& search, int page, int perPage) override {
        // Only fixed fragments reach the SQL; every value is bound.
        std::string where = " WHERE items.version_id IS NOT NULL";
        std::vector<Statement::Value> values;
        if (!search.nameText.empty()) {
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
                                                                   : " ORDER BY items.updated DESC, items.rowid DESC";
        return ReadPage(where, values, order, page, perPage);
    }

    Page OwnItems(const std::string& owner, int page, int perPage) override {
        return ReadPage(" WHERE items.owner = ?", {owner}, " ORDER BY items.updated DESC, items.rowid DESC", page, perPage);
    }

    Page SubscribedItems(const std::string& userId, int page, int perPage) override {
        return ReadPage(" WHERE items.version_id IS NOT NULL AND items.id IN "
                        "(SELECT item_id FROM subscriptions WHERE user_id = ?)",
                        {userId}, " ORDER BY items.updated DESC, items.rowid DESC", page, perPage);
    }

    Flags PlayerFlags(const std::string& itemId, const std::string& userId) override {
        const std::lock_guard lock(mutex);
        const auto has = [&](const char* sql) { return Statement(database.get(), sql).Bind(itemId).Bind(userId).Step(); };
        return {has("SELECT 1 FROM likes WHERE item_id = ? AND user_id = ?"),
                has("SELECT 1 FROM subscriptions WHERE item_id = ? AND user_id = ?")};
    }

    std::vector<std::string> KeptFiles() override {
        const std::lock_guard lock(mutex);
        std::vector<std::string> files;
        Statement all(database.get(), "SELECT file FROM items WHERE file != '' UNION SELECT file FROM versions "
                                      "UNION SELECT file FROM item_pictures");
        while (all.Step()) files.push_back(all.Text(0));
        return files;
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


    void WriteProperties(const std::string& id, const std::map<std::string, std::string>& properties) {
        for (const auto& [key, value] : properties) {
            Statement(database.get(), "INSERT INTO item_properties (item_id, key, value) VALUES (?, ?, ?)")
                .Bind(id)
                .Bind(key)
                .Bind(value)
                .Run();
        }
    }

    std::optional<Version> ReadVersion(const std::string& itemId, const std::string& versionId) {
        Statement found(database.get(),
                        "SELECT id, name, description, file, created FROM versions WHERE item_id = ? AND id = ?");
        if (!found.Bind(itemId).Bind(versionId).Step()) return std::nullopt;
        return Version{found.Text(0), found.Text(1), found.Text(2), found.Text(3), found.Number(4)};
    }

    /// From a row of kItemColumns.
    Item ReadItem(const Statement& row) {
        Item item{.id = row.Text(0),
                  .owner = row.Text(1),
                  .metadata = {.name = row.Text(2), .author = row.Text(3), .description = row.Text(4), .cover = row.Text(5)},
                  .file = row.Text(6),
                  .created = row.Number(7),
                  .updated = row.Number(8),
                  .likes = row.Number(10),
                  .subscriptions = row.Number(11)};
        if (!row.IsNull(9)) item.version = ReadVersion(item.id, row.Text(9));
        Statement properties(database.get(), "SELECT key, value FROM item_properties WHERE item_id = ?");
        properties.Bind(item.id);
        while (properties.Step()) item.metadata.properties[properties.Text(0)] = properties.Text(1);
        return item;
    }

    Page ReadPage(const std::string& where, const std::vector<Statement::Value>& values, const char* order, int page,
                  int perPage) {
        const std::lock_guard lock(mutex);
        Page result;
        Statement count(database.get(), ("SELECT count(*) FROM items" + where).c_str());
        count.Bind(values).Step();
        result.total = count.Number(0);
        Statement rows(database.get(),
                       (std::string("SELECT ") + kItemColumns + " FROM items" + where + order + " LIMIT ? OFFSET ?").c_str());
        rows.Bind(values).Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
        while (rows.Step()) result.items.push_back(ReadItem(rows));
        return result;
    }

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
