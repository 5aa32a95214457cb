/*
 * Lends prepared statements by their SQL text and takes them back for the next use; a failed
 * prepare or execute throws a runtime_error with the library's message.
 */
#include "server/sqlite_connection.h"

namespace tarnwick::sqlite {

PreparedStatement Connection::Take(const char* sql) {
    // The move leaves an empty slot behind, so a second taker of the same text prepares a copy of
    // its own.
    if (const auto found = kept.find(sql); found != kept.end() && found->second) return std::move(found->second);
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    PreparedStatement statement(prepared);
    if (result != SQLITE_OK) throw std::runtime_error(std::string("the store failed: ") + sqlite3_errmsg(Handle()));
    return statement;
}

void Connection::Give(const char* sql, PreparedStatement statement) {
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    // A full map still takes back texts it knows.
    if (kept.size() >= kMostKept && !kept.contains(sql)) return;
    PreparedStatement& slot = kept[sql];
    if (!slot) slot = std::move(statement);
}

void Execute(sqlite3* database, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("the store failed: " + reason);
    }
}

}  // namespace tarnwick::sqlite
