/*
 * Fills a store kept in an SQLite file, copies it into a fresh PostgreSQL database with
 * CopyToPostgres, and checks that both answer alike. Fill writes the community through the store's
 * interface, and Everything turns the store's answers into one text, so a difference in the copy
 * shows as a difference between two strings. The file's store is closed before the copy begins,
 * and the database's store is opened after it. A second test looks past the store, at the
 * statistics and the plan that PostgreSQL has for the copied rows. Both tests work in a temporary
 * folder and remove it at their end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "postgres_server.h"
#include "server/postgres_connection.h"
#include "server/store.h"
#include "server/store_migration.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// A small community of one machine: players with names, boards with ties, published and unpublished levels with
/// their properties, pictures, versions, likes, subscriptions and reports, a session, counters, player reports
/// read and unread, a ban and a featured batch.
void Fill(Store& store) {
    // An ASSERT that fails here leaves Fill only, and the test that called it goes on. The tokens
    // are derived from the ids because Everything signs in again with the same ones.
    for (const char* id : {"ann", "bob", "cat"}) {
        ASSERT_TRUE(store.AdmitPlayer(id, std::string("token-") + id));
        store.NamePlayer(id, std::string("Name ") + id);
    }
    // Ann and cat tie at 300, so their order depends on what the store knows beyond the value. On
    // the time board bob's 100 leads and ann ranks 2; on the points board ann ranks 1 and bob 3.
    for (const auto& [id, value] : {std::pair{"ann", 300}, {"bob", 100}, {"cat", 300}}) {
        store.Post(Store::Board::Time, "level:Farm", {id, "n", value});
        store.Post(Store::Board::Points, "level:Farm", {id, "n", value});
    }
    // Leaves two attempts, one success and no share, so the three counters differ and a copy that
    // mixed up their columns would show.
    store.CountLevel("level:Farm", {"attempt", "attempt", "success"});
    // The last number does not fit a signed 32-bit integer, so it also tries that the copy keeps
    // the full width.
    store.AddSession("digest", "ann", 4'000'000'000);
    const Store::Quota quota{.accountBytes = 1 << 20, .itemPictures = 4};
    for (const char* id : {"L1", "L2", "L3"}) {
        ASSERT_EQ(
            store.CreateItem(
                {.id = id,
                 .owner = "ann",
                 .metadata = {.name = std::string("Level ") + id, .description = "d", .properties = {{"mode", id}}},
                 .created = 10,
                 .updated = 10},
                10),
            Store::Creation::Made);
        store.SetItemFile(id, std::string("file-") + id, 100, 20, quota);
        store.AddItemPicture(id, std::string("picture-") + id, 50, quota);
    }
    // A first version is what publishes a level. L3 gets none and stays a draft, so the copy has
    // both kinds and the search in Everything should total 2.
    store.AddVersion("L1", {.id = "1.0", .name = "first", .file = "file-L1", .created = 30}, 2);
    store.AddVersion("L2", {.id = "1.0", .name = "first", .file = "file-L2", .created = 30}, 2);
    store.SetLike("L1", "bob", true);
    store.SetSubscription("L2", "cat", true);
    store.ReportItem("L1", {"bob", "rude", 40});
    // The id is held because the acknowledgement below needs it. The two reports differ in seat,
    // chat lines and acknowledgement, each of which Everything prints.
    const std::int64_t report = store.AddPlayerReport({.reporterId = "bob",
                                                       .reporterName = "Bob",
                                                       .reportedId = "cat",
                                                       .reportedName = "Cat",
                                                       .reason = 2,
                                                       .comment = "c",
                                                       .chatLines = {"one", "two"},
                                                       .created = 50});
    store.AddPlayerReport({.reporterId = "ann",
                           .reporterName = "Ann",
                           .reportedId = "cat",
                           .reportedName = "Cat",
                           .reportedSeat = 2,
                           .created = 60});
    store.AcknowledgePlayerReport(report, true);
    // Zero seconds make a ban without an end, so it still holds when Everything asks at time 100.
    store.SetBan("cat", {.created = 70, .seconds = 0, .reason = "cheat"});
    store.SaveBatch({.name = "week", .publishAfter = 80, .codes = {"L2", "L1"}});
}

/// What the store answers about everything in it, as text.
std::string Everything(Store& store) {
    std::ostringstream out;
    for (const char* id : {"ann", "bob", "cat"}) {
        // The name is asked before the sign-in, since AdmitPlayer makes an account for an id it
        // does not know. A player lost in the copy thus shows as "?" first. For a known player the
        // two sign-ins print 1 for its token and 0 for the wrong one.
        out << id << " " << store.PlayerName(id).value_or("?") << " "
            << store.AdmitPlayer(id, std::string("token-") + id) << store.AdmitPlayer(id, "wrong") << "\n";
        // The limit of 10 is above the three runners, so the whole board is written, ties in their
        // order, once for each player who asks.
        for (const Store::Standing& standing :
             store.Read({Store::Board::Time, Store::Board::Points}, "level:Farm", id, 10)) {
            out << " rank " << standing.rank << " value " << standing.value << ":";
            for (const Store::Entry& entry : standing.leaders)
                out << " " << entry.userId << "/" << entry.nickname << "/" << entry.value;
            out << "\n";
        }
    }
    // An empty list of counters adds nothing and only reads what is there.
    const Store::Counters counters = store.CountLevel("level:Farm", {});
    out << "counters " << counters.attempt << " " << counters.success << " " << counters.share << "\n";
    out << "session " << store.SessionPlayer("digest", 100).value_or("-") << "\n";
    // The owner's list holds drafts too, which is how L3 gets into the text; its missing version
    // prints as "-".
    for (const Store::Item& item : store.OwnItems("ann", 0, 10).items) {
        out << item.id << " " << item.metadata.name << " " << item.metadata.author << " " << item.file << " "
            << item.created << " " << item.updated << " " << item.likes << " " << item.subscriptions << " "
            << (item.version ? item.version->id + "/" + item.version->name : "-") << " "
            << store.HasItemPicture(item.id, "picture-" + item.id);
        for (const auto& [key, value] : item.metadata.properties) out << " " << key << "=" << value;
        for (const Store::LevelReport& report : store.ItemReports(item.id)) out << " report " << report.userId;
        out << "\n";
    }
    out << "published " << store.SearchItems({}, 0, 10)->total << " subscribed "
        << store.SubscribedItems("cat", 0, 10).total << "\n";
    for (const Store::PlayerReport& report : store.PlayerReports("", false, 0, 10).reports) {
        out << "player report " << report.reporterId << " " << report.reportedId << " " << report.reportedSeat << " "
            << report.acknowledged << " " << report.chatLines.size() << "\n";
    }
    for (const Store::RankedPlayer& ranked : store.RankPlayers(Store::Ranking::MostReported, false, 0, 10).players) {
        out << "ranked " << ranked.userId << " " << ranked.reports << " " << ranked.acknowledged << "\n";
    }
    out << "ban " << (store.ActiveBan("cat", 100) ? store.ActiveBan("cat", 100)->reason : "-") << "\n";
    for (const Store::Batch& batch : store.Batches())
        out << "batch " << batch.name << " " << batch.codes.size() << "\n";
    // Sorted, so that the order in which an engine happens to list the files does not count as a
    // difference.
    std::vector<std::string> files = store.KeptFiles();
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) out << file << " ";
    return out.str();
}

TEST(StoreMigration, TheDatabaseAnswersAsTheFileDidAndNumbersOnAfterIt) {
    // The process id keeps test processes that run at once apart. Both tests build the same name,
    // so each clears the folder before it starts.
    const fs::path folder = fs::temp_directory_path() / ("tarnwick-migration-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string before;
    {
        // The block ends the store's life, which closes the file before CopyToPostgres reads it.
        const std::unique_ptr<Store> file = OpenSqliteStore(folder / "store.sqlite");
        Fill(*file);
        before = Everything(*file);
    }
    const std::string address = PostgresServer::Shared().NewDatabase();
    CopyToPostgres(folder / "store.sqlite", address);
    const std::unique_ptr<Store> database = OpenPostgresStore(address);
    EXPECT_EQ(Everything(*database), before);

    // What the database numbers itself comes after what the file had numbered.
    EXPECT_GT(database->AddPlayerReport({.reporterId = "cat", .reportedId = "bob", .created = 90}), 2);
    // Fill saved one batch and two player reports. A sequence left at its start by the copy would
    // hand out their numbers again, and these calls would collide with copied rows.
    EXPECT_GT(database->SaveBatch({.name = "next", .publishAfter = 90}), 1);
    // A database that holds a community already is refused, and left as it was.
    const std::string after = Everything(*database);
    // The text taken just before holds the new report and batch as well, so a copy that failed
    // halfway or overwrote rows would change it.
    EXPECT_THROW(CopyToPostgres(folder / "store.sqlite", address), std::runtime_error);
    EXPECT_EQ(Everything(*database), after);
    // Opening a missing SQLite file usually creates an empty one, so this must be noticed as an
    // error. A new database is used because the one above would be refused for being filled
    // already.
    EXPECT_THROW(CopyToPostgres(folder / "missing.sqlite", PostgresServer::Shared().NewDatabase()), std::runtime_error);
    fs::remove_all(folder);
}

TEST(StoreMigration, ACommunityCopiedInIsKnownToTheDatabasesPlannerBeforeAServiceServesFromIt) {
    const fs::path folder = fs::temp_directory_path() / ("tarnwick-migration-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        // One level's board with many runners, as a community's busiest levels have.
        const std::unique_ptr<Store> file = OpenSqliteStore(folder / "store.sqlite");
        // The 300 runners all stand on one board of one level, with times from 1000 to 1299. That
        // makes the row count the planner should expect for this level known exactly.
        for (int runner = 0; runner < 300; ++runner)
            file->Post(Store::Board::Time, "level:Farm", {"p" + std::to_string(runner), "n", 1000 + runner});
    }
    const std::string address = PostgresServer::Shared().NewDatabase();
    CopyToPostgres(folder / "store.sqlite", address);
    fs::remove_all(folder);
    const std::unique_ptr<Store> database = OpenPostgresStore(address);

    // The database's own autovacuum would gather the statistics a minute or more later. Until then the planner
    // takes a level to hold one entry, and may look a runner up by reading every entry of the level.
    postgres::Connection connection(address);
    // PostgreSQL lists a table's columns in pg_stats only once the table was analyzed, so a row
    // here means the copy gathered the statistics itself.
    EXPECT_FALSE(connection.Query("SELECT 1 FROM pg_stats WHERE tablename = 'board_entries'").Empty());
    // EXPLAIN plans the query without running it. The first row of its answer is the top node of
    // the plan, which carries the estimate for the whole result.
    const std::string plan =
        connection.Query("EXPLAIN SELECT value FROM board_entries WHERE board = 0 AND map_id = 'level:Farm'")
            .Text(0, 0);
    // The space after the number keeps an estimate such as 3000 from matching. So few rows are
    // sampled whole, and they share one board and level, so the estimate comes out as exactly 300.
    EXPECT_NE(plan.find("rows=300 "), std::string::npos) << plan;
}

}  // namespace
}  // namespace tarnwick
