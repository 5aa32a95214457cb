#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "postgres_server.h"
#include "server/postgres_connection.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using postgres::Connection;
using postgres::Pool;

constexpr auto kPatience = 20s;

std::int64_t BackendOf(Connection& connection) { return connection.Query("SELECT pg_backend_pid()").Number(0, 0); }

TEST(PostgresPool, ConnectionsWhoseSessionsTheServerEndedAreMadeAgainBeforeACallUsesThem) {
    const std::string address = PostgresServer::Shared().NewDatabase();
    Pool pool(address, 2);
    std::int64_t first = 0;
    std::int64_t second = 0;
    {
        auto one = pool.Take();
        auto two = pool.Take();
        first = BackendOf(*one);
        second = BackendOf(*two);
    }
    // As a failover, a pooler's restart or an administrator ends them, while they lie idle in the pool.
    Connection administrator(address);
    administrator.Query("SELECT pg_terminate_backend($1), pg_terminate_backend($2)", {first, second});
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!administrator.Query("SELECT 1 FROM pg_stat_activity WHERE pid = $1 OR pid = $2", {first, second}).Empty() &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(10ms);
    }

    // No call fails for them: each finds a connection of a new session.
    auto one = pool.Take();
    auto two = pool.Take();
    const std::int64_t again = BackendOf(*one);
    EXPECT_NE(again, first);
    EXPECT_NE(again, second);
    EXPECT_NE(BackendOf(*two), again);
}

TEST(PostgresPool, ADatabaseThatIsAwayIsTheCallersStoreAwayAndNoCrash) {
    // A socket folder where no server listens, as while the database restarts.
    const std::filesystem::path nowhere = std::filesystem::temp_directory_path() / "tarnwick-no-server";
    std::filesystem::create_directories(nowhere);
    Pool pool("postgresql:///store?host=" + nowhere.string() + "&user=postgres", 2);
    for (int call = 0; call < 3; ++call) {
        EXPECT_THROW(pool.Take(), StoreAway) << call;
    }
    // A connection that broke in use throws the same, not a refusal of the query.
    const std::string address = PostgresServer::Shared().NewDatabase();
    Connection connection(address);
    const std::int64_t backend = BackendOf(connection);
    Connection(address).Query("SELECT pg_terminate_backend($1)", {backend});
    EXPECT_THROW(
        {
            for (const auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;)
                connection.Query("SELECT 1");
        },
        StoreAway);
}

}  // namespace
}  // namespace tarnwick
