#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// A connection to the store's SQLite file and the statements run on it.
namespace tarnwick::sqlite {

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
    sqlite3* Handle() const { return database.get(); }
    explicit operator bool() const { return database != nullptr; }

    PreparedStatement Take(const char* sql);

    /// Back when done with, reset and with nothing bound. A second copy of one in use is not kept.
    void Give(const char* sql, PreparedStatement statement);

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
        Check(
            sqlite3_bind_text(statement.get(), ++bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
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
            throw std::runtime_error(std::string("the store failed: ") + sqlite3_errmsg(connection.Handle()));
        }
    }

    Connection& connection;
    std::string sql;
    PreparedStatement statement;
    int bound = 0;
};

/// Runs statements that take no values, several at once.
void Execute(sqlite3* database, const char* sql);

}  // namespace tarnwick::sqlite
