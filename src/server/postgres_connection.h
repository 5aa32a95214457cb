#pragma once

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "server/refusal.h"

namespace tarnwick::postgres {

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
struct FinishConnection {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};

/// A value bound to a query: every value from a player travels as a parameter, never in the SQL.
using Value = std::variant<std::string, std::int64_t, double>;

/// The rows a query answered.
class Rows {
public:
    explicit Rows(PGresult* result) : result(result) {}
    const PGresult* Result() const { return result.get(); }
    int Count() const { return PQntuples(result.get()); }
    bool Empty() const { return Count() == 0; }
    bool IsNull(int row, int column) const { return PQgetisnull(result.get(), row, column) != 0; }
    std::string Text(int row, int column) const { return PQgetvalue(result.get(), row, column); }
    std::int64_t Number(int row, int column) const {
        const char* text = PQgetvalue(result.get(), row, column);
        std::int64_t value = 0;
        std::from_chars(text, text + std::char_traits<char>::length(text), value);
        return value;
    }
    /// One row, read as the rows of the embedded store are.
    struct Row {
        const Rows& rows;
        int row;
        std::string Text(int column) const { return rows.Text(row, column); }
        std::int64_t Number(int column) const { return rows.Number(row, column); }
        bool IsNull(int column) const { return rows.IsNull(row, column); }
    };
    /// How many rows a change touched.
    std::int64_t Changed() const {
        const char* text = PQcmdTuples(result.get());
        std::int64_t value = 0;
        std::from_chars(text, text + std::char_traits<char>::length(text), value);
        return value;
    }

private:
    std::unique_ptr<PGresult, ClearResult> result;
};

/// Texts as one array parameter, `{"a","b"}`, each quoted, with quotes and backslashes escaped: any number of values
/// in one statement, which is then the same statement whatever their number.
template <typename Texts>
std::string TextArray(const Texts& texts) {
    std::string array = "{";
    for (const auto& text : texts) {
        if (array.size() > 1) array += ',';
        array += '"';
        for (const char c : std::string_view(text)) {
            if (c == '"' || c == '\\') array += '\\';
            array += c;
        }
        array += '"';
    }
    return array + '}';
}

/// Whole numbers as one array parameter.
inline std::string NumberArray(const std::vector<std::int64_t>& numbers) {
    std::string array = "{";
    for (const std::int64_t number : numbers) {
        if (array.size() > 1) array += ',';
        array += std::to_string(number);
    }
    return array + '}';
}

/// A failure that the same transaction may pass when tried again: two writers met.
struct Conflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's and the library's messages, which may take several lines and tabs, as one line of a log.
inline std::string OneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (!space) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

/// Whether the server's answer says that the connection, or the server itself, is going or gone: a restart, a
/// session ended by an administrator, a server that does not take connections yet.
inline bool SaysUnreachable(std::string_view state) {
    return state.starts_with("08") || state.starts_with("57P") || state == "53300";
}

/// A new connection to the server, or StoreAway. What the server says unasked (a notice, or its last words as it
/// ends the session) is not the service's to print, from the very start of the connection on; a server that does
/// not answer at all (a machine that is off) holds the call no longer than `most`.
inline std::unique_ptr<PGconn, FinishConnection> Open(const std::string& address,
                                                      std::chrono::milliseconds most = std::chrono::seconds{5}) {
    const std::array<const char*, 2> keywords{"dbname", nullptr};
    const std::array<const char*, 2> values{address.c_str(), nullptr};
    std::unique_ptr<PGconn, FinishConnection> connection(PQconnectStartParams(keywords.data(), values.data(), 1));
    if (!connection) throw StoreAway("cannot reach the store's database: out of memory");
    PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + most;
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (PQstatus(connection.get()) != CONNECTION_BAD && status != PGRES_POLLING_OK &&
           status != PGRES_POLLING_FAILED) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{PQsocket(connection.get()),
                       static_cast<short>(status == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) == 0) {
            throw StoreAway("cannot reach the store's database: it did not answer in time");
        }
        status = PQconnectPoll(connection.get());
    }
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        // The message may name the host and user, never the password: libpq leaves it out.
        throw StoreAway("cannot reach the store's database: " + OneLine(PQerrorMessage(connection.get())));
    }
    return connection;
}

/// One connection to the server, used by one call at a time. One that breaks stays broken: the pool makes another.
class Connection {
public:
    explicit Connection(const std::string& address) : address(address) { Connect(); }

    Rows Query(const std::string& sql, const std::vector<Value>& values = {}) {
        if (PQstatus(connection.get()) != CONNECTION_OK) throw StoreAway("the connection to the database broke");
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (const Value& value : values) {
            texts.push_back(std::visit(
                [](const auto& v) -> std::string {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        return v;
                    } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
                        return fmt::format("{:.17g}", v);
                    } else {
                        return std::to_string(v);
                    }
                },
                value));
        }
        std::vector<const char*> pointers;
        pointers.reserve(texts.size());
        for (const std::string& text : texts) pointers.push_back(text.c_str());
        const int count = static_cast<int>(pointers.size());
        const std::string* name = Prepared(sql, count);
        Rows rows(
            name ? PQexecPrepared(connection.get(), name->c_str(), count, pointers.data(), nullptr, nullptr, 0)
                 : PQexecParams(connection.get(), sql.c_str(), count, nullptr, pointers.data(), nullptr, nullptr, 0));
        Check(rows);
        return rows;
    }

    /// Runs statements that take no values, several at once.
    void Execute(const std::string& sql) {
        if (PQstatus(connection.get()) != CONNECTION_OK) throw StoreAway("the connection to the database broke");
        Check(Rows(PQexec(connection.get(), sql.c_str())));
    }

    /// Runs the body in one transaction, again from its start when it met another writer.
    template <typename Body>
    auto InTransaction(Body&& body) {
        for (int attempt = 1;; ++attempt) {
            Query("BEGIN");
            try {
                if constexpr (std::is_void_v<decltype(body())>) {
                    body();
                    Query("COMMIT");
                    return;
                } else {
                    auto result = body();
                    Query("COMMIT");
                    return result;
                }
            } catch (const Conflict&) {
                Abandon();
                if (attempt == kAttempts) throw;
            } catch (...) {
                Abandon();
                throw;
            }
        }
    }

    /// Whether the connection is of no more use: it failed, or the server ended it while it lay idle (a restart,
    /// or its session ended by an administrator), which shows as something to read on a connection that asked
    /// nothing: the server's last words, or the end of the stream. What else a server may say unasked (a changed
    /// setting) is rare enough that such a connection is made again too. Only for a connection that no call uses.
    bool Broken() {
        if (PQstatus(connection.get()) != CONNECTION_OK) return true;
        pollfd waiting{PQsocket(connection.get()), POLLIN, 0};
        return poll(&waiting, 1, 0) != 0;
    }

private:
    static constexpr int kAttempts = 5;
    static constexpr std::size_t kMostPrepared = 256;

    void Connect() {
        connection = Open(address);
        // A commit waits for the server's own log on its disk, whatever the server's default says.
        Execute("SET synchronous_commit = on");
    }

    /// The name under which the server keeps the statement parsed and planned for this connection, which saves it
    /// doing so at every call; nothing past so many statements, which then go as they are.
    const std::string* Prepared(const std::string& sql, int count) {
        if (const auto kept = prepared.find(sql); kept != prepared.end()) return &kept->second;
        if (prepared.size() >= kMostPrepared) return nullptr;
        std::string name = "statement" + std::to_string(prepared.size());
        Check(Rows(PQprepare(connection.get(), name.c_str(), sql.c_str(), count, nullptr)));
        return &prepared.emplace(sql, std::move(name)).first->second;
    }

    void Abandon() {
        if (PQstatus(connection.get()) != CONNECTION_OK) return;
        PQclear(PQexec(connection.get(), "ROLLBACK"));
    }

    void Check(const Rows& rows) const {
        // A null result is a connection that broke.
        const PGresult* result = rows.Result();
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const std::string reason = OneLine(result ? PQresultErrorMessage(result) : PQerrorMessage(connection.get()));
        if (state && (std::string_view(state) == "40001" || std::string_view(state) == "40P01")) {
            throw Conflict(reason);
        }
        if (PQstatus(connection.get()) != CONNECTION_OK || !state || SaysUnreachable(state)) {
            throw StoreAway("the store's database is not answering: " + reason);
        }
        throw std::runtime_error("the store's database refused a query: " + reason);
    }

    std::string address;
    std::unique_ptr<PGconn, FinishConnection> connection;
    std::unordered_map<std::string, std::string> prepared;
};

/// Connections for the calls under way, made as calls come and kept for the next. While the database cannot be
/// reached, a call fails at once with StoreAway, and a new connection is tried only after a pause that grows with
/// each failure, so that a database that is away is not flooded with tries and comes back to a service that
/// serves again by itself.
class Pool {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFirstPause{100};
    static constexpr std::chrono::milliseconds kLongestPause{5000};

    Pool(std::string address, std::size_t most) : address(std::move(address)), most(most) {}

    class Lease {
    public:
        Lease(Pool& pool, std::unique_ptr<Connection> connection) : pool(pool), connection(std::move(connection)) {}
        ~Lease() { pool.Return(std::move(connection)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection* operator->() const { return connection.get(); }
        Connection& operator*() const { return *connection; }

    private:
        Pool& pool;
        std::unique_ptr<Connection> connection;
    };

    Lease Take() {
        std::unique_lock lock(mutex);
        for (;;) {
            freed.wait(lock, [this] { return !idle.empty() || made < most; });
            if (idle.empty()) break;
            auto connection = std::move(idle.back());
            idle.pop_back();
            if (!connection->Broken()) return {*this, std::move(connection)};
            --made;
        }
        if (Clock::now() < nextTry) throw StoreAway("the store's database did not answer a moment ago");
        ++made;
        lock.unlock();
        try {
            auto connection = std::make_unique<Connection>(address);
            Reached();
            return {*this, std::move(connection)};
        } catch (const StoreAway& away) {
            lock.lock();
            --made;
            freed.notify_one();
            Missed(away.reason);
            throw;
        } catch (...) {
            lock.lock();
            --made;
            freed.notify_one();
            throw;
        }
    }

private:
    void Return(std::unique_ptr<Connection> connection) {
        const std::lock_guard lock(mutex);
        if (connection->Broken()) {
            --made;
        } else {
            idle.push_back(std::move(connection));
        }
        freed.notify_one();
    }

    /// Under the lock.
    void Missed(const std::string& reason) {
        pause = pause == std::chrono::milliseconds{0} ? kFirstPause : std::min(pause * 2, kLongestPause);
        nextTry = Clock::now() + pause;
        if (!std::exchange(away, true)) {
            Log::Warning("The store's database does not answer; the service answers 503 until it does: {}", reason);
        }
    }

    void Reached() {
        const std::lock_guard lock(mutex);
        pause = std::chrono::milliseconds{0};
        if (std::exchange(away, false)) Log::Info("The store's database answers again");
    }

    std::string address;
    std::size_t most;
    std::mutex mutex;  // guards everything below
    std::vector<std::unique_ptr<Connection>> idle;
    std::size_t made = 0;
    std::condition_variable freed;
    std::chrono::milliseconds pause{0};
    Clock::time_point nextTry;
    bool away = false;
};

}  // namespace tarnwick::postgres
