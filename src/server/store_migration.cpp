#include "server/store_migration.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "server/postgres_connection.h"
#include "server/postgres_schema.h"
#include "server/sqlite_connection.h"
#include "server/sqlite_schema.h"

namespace tarnwick {
namespace {

/// A table as both stores have it. Rows go over in the order they were made, which is how both break ties: by the
/// row id in the file, by `seq` (made as the rows arrive) in the database.
struct Table {
    const char* name;
    std::vector<const char*> columns;
    // Only the current version of an item may be missing, and no version is named by an empty text.
    const char* nullWhenEmpty = nullptr;
};

const std::vector<Table> kTables = {
    {"players", {"user_id", "salt", "token_digest", "display_name", "created"}},
    {"level_counters", {"map_id", "share", "success", "attempt"}},
    {"board_entries", {"board", "map_id", "user_id", "nickname", "value"}},
    {"sessions", {"digest", "user_id", "expires"}},
    {"items",
     {"id", "owner", "name", "author", "description", "cover", "file", "file_bytes", "created", "updated",
      "version_id"},
     "version_id"},
    {"item_properties", {"item_id", "key", "value"}},
    {"item_pictures", {"item_id", "file", "bytes"}},
    {"versions", {"item_id", "id", "name", "description", "file", "file_bytes", "created"}},
    {"likes", {"item_id", "user_id"}},
    {"subscriptions", {"item_id", "user_id"}},
    {"item_reports", {"item_id", "user_id", "reason", "created"}},
    {"player_reports",
     {"id", "reporter_id", "reporter_name", "reported_id", "reported_name", "reported_seat", "reason", "comment",
      "chat_lines", "created", "acknowledged"}},
    {"bans", {"user_id", "created", "seconds", "reason"}},
    {"featured_batches", {"id", "name", "publish_after"}},
    {"featured_codes", {"batch_id", "position", "code"}},
};

// The tables whose ids the file numbered: the database's own numbering goes on after them.
constexpr const char* kNumbered[] = {"player_reports", "featured_batches"};

std::int64_t CopyTable(sqlite::Connection& from, postgres::Connection& to, const Table& table) {
    std::string columns;
    std::string values;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        columns += (i ? ", " : "") + std::string(table.columns[i]);
        const std::string value = "$" + std::to_string(i + 1);
        values += (i ? ", " : "") + (table.nullWhenEmpty && std::string_view(table.columns[i]) == table.nullWhenEmpty
                                         ? "nullif(" + value + ", '')"
                                         : value);
    }
    // Only the fixed names above reach the SQL; every value is bound.
    const std::string read = "SELECT " + columns + " FROM " + table.name + " ORDER BY rowid";
    const std::string write = "INSERT INTO " + std::string(table.name) + " (" + columns + ") VALUES (" + values + ")";
    std::int64_t rows = 0;
    sqlite::Statement all(from, read.c_str());
    std::vector<postgres::Value> row(table.columns.size());
    while (all.Step()) {
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = all.Text(static_cast<int>(i));
        to.Query(write, row);
        ++rows;
    }
    return rows;
}

}  // namespace

void CopyToPostgres(const std::filesystem::path& file, const std::string& address) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("there is no store at " + file.string());
    sqlite3* opened = nullptr;
    sqlite::Connection from;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    from.Open(opened);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
    sqlite3_busy_timeout(from.Handle(), 5000);
    // A store of an earlier version gets the columns that the copy reads.
    sqlite::BringUpToDate(from);

    postgres::Connection to(address);
    to.Query("SET synchronous_commit = on");
    postgres::BringUpToDate(to);
    // One state of the file, copied in one transaction: the database holds all of it or nothing.
    sqlite::Execute(from.Handle(), "BEGIN");
    to.InTransaction([&] {
        for (const Table& table : kTables) {
            if (!to.Query("SELECT 1 FROM " + std::string(table.name) + " LIMIT 1").Empty()) {
                throw std::runtime_error("the database holds a community already (its " + std::string(table.name) +
                                         "): copy only into an empty one");
            }
        }
        for (const Table& table : kTables) {
            const std::int64_t rows = CopyTable(from, to, table);
            Log::Info("Copied {} rows of {}", rows, table.name);
        }
        for (const char* table : kNumbered) {
            to.Query(std::string("SELECT setval(pg_get_serial_sequence('") + table +
                     "', 'id'), coalesce(max(id), 0) + 1, "
                     "false) FROM " +
                     table);
        }
    });
    sqlite::Execute(from.Handle(), "COMMIT");
}

}  // namespace tarnwick
