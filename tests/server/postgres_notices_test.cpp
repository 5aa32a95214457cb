#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "postgres_server.h"
#include "server/postgres_notices.h"
#include "server/store.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using postgres::Notices;

/// Long enough that only a notice can make anything stale within a test.
constexpr std::chrono::milliseconds kLong = std::chrono::minutes(10);
/// How long a test waits for what it expects before it gives up; no test expects it to take this long.
constexpr auto kPatience = 20s;

/// Whether `done` comes true within the patience of a test.
bool ComesTrue(const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

/// Runs SQL on the database past every store, as a service that dies before it tells of its write would leave it.
void Past(const std::string& address, const std::string& sql) {
    PGconn* connection = PQconnectdb(address.c_str());
    PGresult* result = PQexec(connection, sql.c_str());
    EXPECT_TRUE(PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK)
        << PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
}

TEST(PostgresNotices, AChangeMakesWhatWasReadStaleHereAtOnceAndInTheOtherServiceOnceHeard) {
    const std::string address = PostgresServer::Shared().NewDatabase();
    Notices here(address, kLong);
    Notices there(address, kLong);
    ASSERT_TRUE(ComesTrue([&] { return here.Listening() && there.Listening(); }));

    const Notices::Stamp board = there.Before("board:Farm");
    const Notices::Stamp other = there.Before("board:Pyramid");
    ASSERT_TRUE(there.Holds("board:Farm", board));
    const Notices::Stamp mine = here.Before("board:Farm");
    here.Changed("board:Farm");
    EXPECT_FALSE(here.Holds("board:Farm", mine));
    EXPECT_FALSE(here.Quiet("board:Farm", 1h));
    EXPECT_TRUE(ComesTrue([&] { return !there.Holds("board:Farm", board); }));
    EXPECT_FALSE(there.Quiet("board:Farm", 1h));
    EXPECT_TRUE(there.Holds("board:Pyramid", other));

    // A change of everything, as a player's new name is for every board that shows it.
    here.ChangedAll();
    EXPECT_TRUE(ComesTrue([&] { return !there.Holds("board:Pyramid", other); }));
}

TEST(PostgresNotices, WhatWasReadIsStaleOnceItIsOlderThanItsFreshnessOrWhileNobodyListens) {
    const std::string address = PostgresServer::Shared().NewDatabase();
    Notices notices(address, 300ms);
    ASSERT_TRUE(ComesTrue([&] { return notices.Listening(); }));
    const Notices::Stamp stamp = notices.Before("item:ABC");
    const auto read = std::chrono::steady_clock::now();
    EXPECT_TRUE(notices.Holds("item:ABC", stamp) || std::chrono::steady_clock::now() - read >= 300ms);
    std::this_thread::sleep_until(read + 300ms);
    EXPECT_FALSE(notices.Holds("item:ABC", stamp));

    // A listener that the database turned away misses notices: until it listens again, nothing read holds.
    Notices fresh(address, kLong);
    ASSERT_TRUE(ComesTrue([&] { return fresh.Listening(); }));
    const Notices::Stamp before = fresh.Before("item:ABC");
    Past(address,
         "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE query LIKE 'LISTEN%' AND "
         "datname = current_database()");
    EXPECT_TRUE(ComesTrue([&] { return !fresh.Holds("item:ABC", before); }));
    EXPECT_TRUE(ComesTrue([&] { return fresh.Listening(); }));
    EXPECT_FALSE(fresh.Holds("item:ABC", before));
}

/// A board that another service reads whole and answers from memory, and the writes that it must show.
TEST(PostgresStore, AnotherServicesWriteShowsOnceItsNoticeIsHeardAndOneWithoutNoticeWithinTheFreshness) {
    const std::string address = PostgresServer::Shared().NewDatabase();
    const std::unique_ptr<Store> writer = OpenPostgresStore(address, kLong);
    const std::unique_ptr<Store> reader = OpenPostgresStore(address, kLong);
    ASSERT_TRUE(writer->AdmitPlayer("ann", "t"));
    writer->NamePlayer("ann", "Ann");
    writer->Post(Store::Board::Time, "level:Farm", {"ann", "Ann", 9000});
    const auto readTime = [&] { return reader->Read(Store::Board::Time, "level:Farm", "ann", 10).value; };

    // Once the reader answers from what it keeps, a write past both stores does not show in its answers.
    std::int64_t pastValue = 9000;
    ASSERT_TRUE(ComesTrue([&] {
        const std::int64_t before = pastValue;
        Past(address, "UPDATE board_entries SET value = " + std::to_string(--pastValue) + " WHERE user_id = 'ann'");
        return readTime() == before;
    }));

    // A post of another service shows as soon as its notice is heard, and so does a new name.
    writer->Post(Store::Board::Time, "level:Farm", {"ann", "Ann", 5000});
    EXPECT_TRUE(ComesTrue([&] { return readTime() == 5000; }));
    writer->NamePlayer("ann", "Ann Renamed");
    EXPECT_TRUE(ComesTrue([&] {
        return reader->Read(Store::Board::Time, "level:Farm", "ann", 10).leaders.at(0).nickname == "Ann Renamed";
    }));

    // A level that another service deleted is no longer published to this one.
    ASSERT_EQ(writer->CreateItem({.id = "ABC", .owner = "ann", .metadata = {.name = "Farm"}}, 10),
              Store::Creation::Made);
    writer->AddVersion("ABC", {.id = "1", .file = "f", .created = 1}, 2);
    ASSERT_TRUE(reader->IsPublished("ABC"));
    writer->DeleteItem("ABC");
    EXPECT_TRUE(ComesTrue([&] { return !reader->IsPublished("ABC"); }));

    // A write whose notice never came shows once what was kept is older than the freshness.
    const std::unique_ptr<Store> briefer = OpenPostgresStore(address, 300ms);
    ASSERT_EQ(briefer->Read(Store::Board::Time, "level:Farm", "ann", 10).value, 5000);
    const auto read = std::chrono::steady_clock::now();
    Past(address, "UPDATE board_entries SET value = 4000 WHERE user_id = 'ann'");
    std::this_thread::sleep_until(read + 300ms);
    EXPECT_EQ(briefer->Read(Store::Board::Time, "level:Farm", "ann", 10).value, 4000);
}

}  // namespace
}  // namespace tarnwick
