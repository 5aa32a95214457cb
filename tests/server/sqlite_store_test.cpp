#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// What only the store in one file does: its upgrades from the files of older versions, and its log of writes.
struct SqliteStoreTest : testing::Test, StoreFixture {
    fs::path folder = OwnStoreFolder();
    fs::path file = folder / "store.sqlite";

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        store = OpenSqliteStore(file);
    }
    void TearDown() override {
        store.reset();
        fs::remove_all(folder);
    }
};

/// A store written before searches had an index: the same tables, without the index and at version 0.
void Execute(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(database);
}

/// As a store was before accounts had an age.
void MakeUnaged(const fs::path& file) {
    Execute(file, "DROP TABLE newcomers; ALTER TABLE players DROP COLUMN created; PRAGMA user_version = 5;");
}

/// As a store was before its levels carried their counts.
void MakeUncounted(const fs::path& file) {
    MakeUnaged(file);
    Execute(file,
            "DROP TRIGGER like_counted; DROP TRIGGER like_uncounted; DROP TRIGGER subscription_counted; "
            "DROP TRIGGER subscription_uncounted; DROP TRIGGER published_made; DROP TRIGGER published_counted; "
            "DROP TRIGGER published_uncounted; DROP TABLE item_totals; DROP INDEX items_newest; "
            "DROP INDEX items_best_liked; DROP INDEX items_most_subscribed; DROP INDEX item_properties_by_value; "
            "ALTER TABLE items DROP COLUMN like_count; ALTER TABLE items DROP COLUMN subscription_count; "
            "PRAGMA user_version = 4;");
}

/// As a store was before its boards held only what a run can give.
void MakeUnchecked(const fs::path& file) {
    MakeUncounted(file);
    Execute(file, "DROP TABLE IF EXISTS boards_unchecked; PRAGMA user_version = 3;");
}

/// As a store was before reports were one per pair and players had names (and so before files had sizes).
void MakeUnnamed(const fs::path& file) {
    MakeUnchecked(file);
    Execute(file,
            "DROP INDEX items_by_file; DROP INDEX versions_by_file; DROP INDEX item_pictures_by_file; "
            "ALTER TABLE items DROP COLUMN file_bytes; ALTER TABLE versions DROP COLUMN file_bytes; "
            "ALTER TABLE item_pictures DROP COLUMN bytes;");
    Execute(
        file,
        "DROP INDEX player_reports_once; DROP INDEX items_unpublished; ALTER TABLE players DROP COLUMN display_name; "
        "ALTER TABLE player_reports DROP COLUMN reported_seat; PRAGMA user_version = 1;");
}

/// As a store was before its name index, too.
void MakeOld(const fs::path& file) {
    MakeUnnamed(file);
    Execute(file,
            "DROP TRIGGER item_names_insert; DROP TRIGGER item_names_delete; DROP TRIGGER item_names_update; "
            "DROP TABLE item_names; PRAGMA user_version = 0;");
}

TEST_F(SqliteStoreTest, AnOlderStoreDropsTheEntriesThatNoRunCanGiveOnceAndKeepsTheRest) {
    const Store::LimitsOf limits = [](const std::string& mapId) {
        return mapId == "A" ? std::optional<LevelLimits>({.fastestMilliseconds = 100, .mostCoins = 2}) : std::nullopt;
    };
    EXPECT_EQ(store->DropImpossibleEntries(limits), 0) << "a new store holds nothing to drop";
    store->Post(Store::Board::Time, "A", {"ann", "", 50});
    store->Post(Store::Board::Time, "A", {"bob", "", 100});
    store->Post(Store::Board::Points, "A", {"ann", "", 3});
    store->Post(Store::Board::Points, "A", {"bob", "", 2});
    store->Post(Store::Board::Time, "B", {"ann", "", 1});  // a level whose limits are not known
    store.reset();
    MakeUnchecked(file);

    store = OpenSqliteStore(file);
    EXPECT_EQ(store->DropImpossibleEntries(limits), 2);
    const auto values = [this](Store::Board board, const std::string& mapId) {
        std::vector<std::pair<std::string, std::int64_t>> kept;
        for (const Store::Entry& entry : store->Read(board, mapId, "", 10).leaders)
            kept.emplace_back(entry.userId, entry.value);
        return kept;
    };
    using Kept = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(values(Store::Board::Time, "A"), (Kept{{"bob", 100}}));
    EXPECT_EQ(values(Store::Board::Points, "A"), (Kept{{"bob", 2}}));
    EXPECT_EQ(values(Store::Board::Time, "B"), (Kept{{"ann", 1}}));

    // Once: what came after is no business of the upgrade's.
    store->Post(Store::Board::Time, "A", {"cy", "", 1});
    store.reset();
    store = OpenSqliteStore(file);
    EXPECT_EQ(store->DropImpossibleEntries(limits), 0);
    EXPECT_EQ(values(Store::Board::Time, "A").front(), (std::pair<std::string, std::int64_t>{"cy", 1}));
}

TEST_F(SqliteStoreTest, AStoreWithoutTheIndexGetsItOnOpenAndKeepsEverything) {
    FillWithAwkwardNames();
    store->SetLike("L0", "bob", true);
    store->Post(Store::Board::Time, "L0", {"bob", "Bob", 4200});
    store.reset();
    MakeOld(file);

    store = OpenSqliteStore(file);
    for (const std::string& text : {"farm", "lava", "ünïcode", "ar"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Found(text, 4), Expected(text));
    }
    EXPECT_EQ(store->FindItem("L0")->likes, 1);
    EXPECT_EQ(store->Read(Store::Board::Time, "L0", "bob", 10).value, 4200);
    Publish("Lava Falls", 2000);
    EXPECT_EQ(Found("lava", 10).front(), levels.back().id);

    // Opening it again does not build the index twice.
    store.reset();
    store = OpenSqliteStore(file);
    EXPECT_EQ(Found("lava", 10), Expected("lava"));
}

TEST_F(SqliteStoreTest, ReportsAreOnePerPairAndAnOlderStoreKeepsEachPairsLatest) {
    ASSERT_TRUE(store->AdmitPlayer("ann", "t") && store->AdmitPlayer("bob", "t"));
    store.reset();
    MakeUnnamed(file);
    // Five reports of Bob by Ann, as a store that took every report kept them, and one of Ann by Bob.
    Execute(
        file,
        "INSERT INTO player_reports (reporter_id, reporter_name, reported_id, reported_name, reason, comment, "
        "chat_lines, created) VALUES ('ann', 'Mod', 'bob', 'X', 0, '', '', 1), ('ann', 'A', 'bob', 'B', 1, '', '', 2), "
        "('ann', 'A', 'bob', 'B', 2, '', '', 3), ('ann', 'A', 'bob', 'B', 3, '', '', 4), "
        "('ann', 'A', 'bob', 'B', 4, 'last', '', 5), ('bob', 'B', 'ann', 'A', 1, '', '', 6)");
    store = OpenSqliteStore(file);
    const Store::ReportPage bob = store->PlayerReports("bob", false, 0, 10);
    ASSERT_EQ(bob.total, 1);
    EXPECT_EQ((std::pair{bob.reports[0].reason, bob.reports[0].comment}), (std::pair{4, std::string("last")}));
    EXPECT_EQ(store->PlayerReports("ann", false, 0, 10).total, 1);

    // A later report of the same player replaces the reason and is new to the moderators; another seat is another.
    ASSERT_TRUE(store->AcknowledgePlayerReport(bob.reports[0].id, true));
    const auto report = [&](int seat, int reason) {
        return store->AddPlayerReport(
            {.reporterId = "ann", .reportedId = "bob", .reportedSeat = seat, .reason = reason});
    };
    EXPECT_EQ(report(1, 2), bob.reports[0].id);
    const Store::PlayerReport replaced = *store->FindPlayerReport(bob.reports[0].id);
    EXPECT_EQ((std::pair{replaced.reason, replaced.acknowledged}), (std::pair{2, false}));
    EXPECT_NE(report(2, 1), bob.reports[0].id);
    EXPECT_EQ(store->PlayerReports("bob", false, 0, 10).total, 2);

    // Names are the ones players signed in with; an id that never signed in has none.
    store->NamePlayer("bob", "Bob");
    EXPECT_EQ(store->PlayerName("bob"), "Bob");
    EXPECT_EQ(store->PlayerName("ann"), "");
    EXPECT_EQ(store->PlayerName("nobody"), std::nullopt);
}

TEST_F(SqliteStoreTest, TheLogOfWritesStartsOverUnderWritesAndReadsWithoutAPause) {
    // Steady posts from many players and steady reads beside them: the log of writes must still be copied back and
    // begun again, rather than grow with every post, and nothing of it may be lost on the way.
    constexpr int kPlayers = 24;
    constexpr int kPosts = 4500;
    std::atomic<bool> posting = true;
    std::vector<std::jthread> readers;
    for (int reader = 0; reader < 4; ++reader) {
        readers.emplace_back([&] {
            while (posting) store->Read(Store::Board::Time, "Farm", "p0", 10);
        });
    }
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.emplace_back([this, player] {
            const std::string id = "p" + std::to_string(player);
            // Each post beats the last on its level, so that each is written.
            for (int post = 0; post < kPosts; ++post) {
                store->Post(Store::Board::Time, "map" + std::to_string(post % 50), {id, "P", 100'000 - post});
            }
        });
    }
    players.clear();
    posting = false;
    readers.clear();

    // Each commit writes dozens of pages. Without the writer's own copy, which alone can start the log over under
    // writes without a pause, it came to some 175 MB; starting over, it stays near twice the size at which the
    // checkpoint thread begins (some 130 MB).
    const fs::path log = fs::path(file.string() + "-wal");
    ASSERT_TRUE(fs::exists(log));
    EXPECT_LT(fs::file_size(log), std::uintmax_t{150} << 20);
    store.reset();
    store = OpenSqliteStore(file);
    for (int map = 0; map < 50; ++map) {
        const Store::Standing top = store->Read(Store::Board::Time, "map" + std::to_string(map), "p5", kPlayers + 1);
        EXPECT_EQ(top.leaders.size(), std::size_t{kPlayers});
        EXPECT_EQ(top.value, 100'000 - (kPosts - 50 + map));
    }
}

/// The board entries that the store's own file holds, without its log: none while the file is still being written.
std::int64_t EntriesInFileAlone(const fs::path& file) {
    const fs::path copy = file.parent_path() / "alone.sqlite";
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    sqlite3* database = nullptr;
    const std::string uri = "file:" + copy.string() + "?immutable=1";
    std::int64_t entries = 0;
    if (sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT count(*) FROM board_entries", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            entries = sqlite3_column_int64(count, 0);
        }
        sqlite3_finalize(count);
    }
    sqlite3_close_v2(database);
    return entries;
}

TEST_F(SqliteStoreTest, TheLogIsCopiedIntoTheStoresFileOnceItHasGrown) {
    // The copies are the checkpoint thread's, so that no commit waits for one. The writer copies only once the log
    // has grown to twice the size that starts the thread, which these posts stay under. The posts stop once the log
    // holds the 16,000 pages that start the thread: a thread that copies all of them at once starts the log over, so
    // the file may never grow much past that.
    const fs::path log = fs::path(file.string() + "-wal");
    constexpr std::uintmax_t kFrame = 4096 + 24;
    int posts = 0;
    while (!fs::exists(log) || fs::file_size(log) < 16000 * kFrame) {
        ASSERT_LT(posts, 20000) << "the log never grew";
        store->Post(Store::Board::Time, "map" + std::to_string(posts % 50), {"p" + std::to_string(posts), "P", 1000});
        ++posts;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (EntriesInFileAlone(file) == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GT(EntriesInFileAlone(file), 0) << "after " << posts << " posts";
}

}  // namespace
}  // namespace tarnwick
