#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/store.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

struct Named {
    std::string id;
    std::string name;
    std::int64_t updated;
};

/// A store in a folder of its own, filled with published levels of the given names.
struct SqliteStoreTest : testing::Test {
    fs::path folder = fs::temp_directory_path() / ("tarnwick-store-" + std::to_string(::getpid()) + "-" +
                                                   testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = folder / "store.sqlite";
    std::unique_ptr<Store> store;
    std::vector<Named> levels;  // in the order they were made

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        store = OpenSqliteStore(file);
    }
    void TearDown() override {
        store.reset();
        fs::remove_all(folder);
    }

    void Publish(const std::string& name, std::int64_t updated) {
        const std::string id = "L" + std::to_string(levels.size());
        ASSERT_EQ(store->CreateItem({.id = id, .owner = "ann", .metadata = {.name = name}, .created = 1, .updated = 1},
                                    std::numeric_limits<std::int64_t>::max()),
                  Store::Creation::Made);
        store->AddVersion(id, {.id = "1.0.0", .file = "f", .created = updated}, 2);
        levels.push_back({id, name, updated});
    }

    /// The ids that a search by name must find, in order: newest first, the later made first among equals.
    std::vector<std::string> Expected(const std::string& text) const {
        const auto lower = [](std::string value) {
            for (char& c : value) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            return value;
        };
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (lower(levels[i].name).find(lower(text)) != std::string::npos) found.push_back(i);
        }
        std::sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) {
            return levels[a].updated != levels[b].updated ? levels[a].updated > levels[b].updated : a > b;
        });
        std::vector<std::string> ids;
        for (const std::size_t i : found) ids.push_back(levels[i].id);
        return ids;
    }

    /// Every page of a search by name, joined, with each page's total.
    std::vector<std::string> Found(const std::string& text, int perPage, std::vector<std::int64_t>* totals = nullptr) {
        std::vector<std::string> ids;
        for (int page = 0;; ++page) {
            const Store::Page found = *store->SearchItems({.nameText = text}, page, perPage);
            if (totals) totals->push_back(found.total);
            for (const Store::Item& item : found.items) ids.push_back(item.id);
            if (static_cast<int>(found.items.size()) < perPage) return ids;
        }
    }

    void FillWithAwkwardNames() {
        const std::vector<std::string> names = {
            "Farm windy 1", "WINDY FARM", "farmhouse", "Far m", "Lava Tower", "lava lava", "Tower of \"Lava\"",
            "100% lava", "a_b_c", "x\" OR \"y", "Ünïcode Tower", "ünïcode tower", "ab", "Spiral", "Night*", "n",
        };
        for (std::size_t i = 0; i < names.size(); ++i) Publish(names[i], 1000 + static_cast<std::int64_t>(i % 4));
    }
};

TEST_F(SqliteStoreTest, SearchesMatchNamesAsPlainTextInOrderWithPagesAndTotals) {
    FillWithAwkwardNames();
    // Case is ignored for ASCII letters only; quotes, operators of the index and wildcards of SQL are plain
    // characters; texts too short for the index still match.
    const std::vector<std::string> texts = {"farm",  "FaRm",    "far",  "ar",       "a",    "m w",   "lava",
                                            "\"lava\"", "\"",   "x\" OR \"y", "OR", "%",    "_b_",   "ünïcode",
                                            "ÜNÏCODE", "Ünïcode", "night*", "*",   "tower", "zzz",   "lava lava lava"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<std::string> expected = Expected(text);
        for (const int perPage : {3, 50}) {
            std::vector<std::int64_t> totals;
            EXPECT_EQ(Found(text, perPage, &totals), expected);
            for (const std::int64_t total : totals) EXPECT_EQ(total, static_cast<std::int64_t>(expected.size()));
        }
        // A page past the last still tells the total, in either order.
        for (const Store::Order order : {Store::Order::Newest, Store::Order::Likes}) {
            const Store::Page beyond = *store->SearchItems({.nameText = text, .order = order}, 40, 3);
            EXPECT_TRUE(beyond.items.empty());
            EXPECT_EQ(beyond.total, static_cast<std::int64_t>(expected.size()));
        }
    }
    EXPECT_EQ(Found("", 100).size(), levels.size());
}

TEST_F(SqliteStoreTest, SearchesFollowRenamesAndDeletions) {
    Publish("Lava Tower", 10);
    Publish("Frozen Lake", 11);
    store->UpdateItem("L0", {.name = "Frozen Tower"}, 12);
    levels[0] = {"L0", "Frozen Tower", 12};
    EXPECT_EQ(Found("lava", 10), std::vector<std::string>{});
    EXPECT_EQ(Found("frozen", 10), (std::vector<std::string>{"L0", "L1"}));
    // Changing what is not the name leaves the index as it was.
    store->UpdateItem("L1", {.name = "Frozen Lake", .description = "cold"}, 9);
    EXPECT_EQ(Found("frozen", 10), (std::vector<std::string>{"L0", "L1"}));
    store->DeleteItem("L0");
    EXPECT_EQ(Found("frozen", 10), std::vector<std::string>{"L1"});
    EXPECT_EQ(Found("tower", 10), std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, AnOwnerMakesNoMoreUnpublishedItemsThanTheCap) {
    using enum Store::Creation;
    const auto create = [this](const std::string& id, const std::string& owner) {
        return store->CreateItem({.id = id, .owner = owner, .created = 1, .updated = 1}, 2);
    };
    EXPECT_EQ(create("A1", "ann"), Made);
    EXPECT_EQ(create("A1", "bob"), IdTaken);
    EXPECT_EQ(create("A2", "ann"), Made);
    EXPECT_EQ(create("A3", "ann"), TooManyUnpublished);
    EXPECT_FALSE(store->FindItem("A3"));
    EXPECT_EQ(create("B1", "bob"), Made);
    // A published item no longer counts.
    store->AddVersion("A1", {.id = "1.0.0", .file = "f", .created = 2}, 2);
    EXPECT_EQ(create("A3", "ann"), Made);
}

TEST_F(SqliteStoreTest, AnAccountsFilesCountOnceAgainstItsQuotaAndARefusedUploadChangesNothing) {
    using enum Store::Upload;
    for (const auto& [id, owner] : {std::pair{"A1", "ann"}, {"A2", "ann"}, {"B1", "bob"}}) {
        ASSERT_EQ(store->CreateItem({.id = id, .owner = owner, .created = 1, .updated = 1}, 10), Store::Creation::Made);
    }
    const Store::Quota quota{.accountBytes = 100, .itemPictures = 2};
    const auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(store->SetItemFile("A1", "f1", 60, 2, quota), Kept);
    // The same file in another of the account's levels takes no more room.
    EXPECT_EQ(store->SetItemFile("A2", "f1", 60, 2, quota), Kept);
    EXPECT_EQ(store->AddItemPicture("A1", "p1", 50, quota), OverAccountBytes);
    EXPECT_FALSE(store->HasItemPicture("A1", "p1"));
    EXPECT_EQ(store->AddItemPicture("A1", "p1", 40, quota), Kept);
    EXPECT_EQ(store->AddItemPicture("A1", "p2", 0, quota), Kept);
    EXPECT_EQ(store->AddItemPicture("A1", "p3", 0, quota), TooManyPictures);
    EXPECT_EQ(sorted(store->ItemFiles("A1")), (std::vector<std::string>{"f1", "p1", "p2"}));

    // A chosen cover lets the other pictures go, and with them their room.
    store->KeepOnlyPicture("A1", "p2");
    EXPECT_EQ(sorted(store->ItemFiles("A1")), (std::vector<std::string>{"f1", "p2"}));
    EXPECT_FALSE(store->NamesFile("p1"));
    EXPECT_EQ(store->SetItemFile("A1", "f2", 41, 3, quota), OverAccountBytes);  // f1 stays A2's: 60 + 41
    EXPECT_EQ(store->FindItem("A1")->file, "f1");
    EXPECT_EQ(store->SetItemFile("A1", "f2", 40, 3, quota), Kept);
    EXPECT_TRUE(store->NamesFile("f1"));
    EXPECT_EQ(store->SetItemFile("B1", "f3", 100, 3, quota), Kept);

    // Of the versions the newest two stay.
    for (const char* version : {"v1", "v2", "v3"}) {
        store->AddVersion("A1", {.id = version, .file = "f2", .created = 4}, 2);
    }
    EXPECT_FALSE(store->FindVersion("A1", "v1"));
    EXPECT_TRUE(store->FindVersion("A1", "v2") && store->FindVersion("A1", "v3"));
    EXPECT_EQ(store->FindItem("A1")->version->id, "v3");
}

TEST_F(SqliteStoreTest, ASearchMadeAgainShowsEveryChangeInBetween) {
    // The same searches are asked before and after each change, as players ask them again and again.
    Publish("Lava Falls", 10);
    Publish("Lava Lake", 11);
    const auto ids = [this](const Store::Search& search) {
        std::vector<std::string> found;
        for (const Store::Item& item : store->SearchItems(search, 0, 10)->items) found.push_back(item.id);
        return found;
    };
    const Store::Search byLikes{.nameText = "lava", .order = Store::Order::Likes};
    const Store::Search tried{.nameText = "lava", .lowestRate = 0.5};
    EXPECT_EQ(ids(byLikes), (std::vector<std::string>{"L1", "L0"}));
    EXPECT_EQ(ids(tried), std::vector<std::string>{});

    store->SetLike("L0", "bob", true);
    EXPECT_EQ(ids(byLikes), (std::vector<std::string>{"L0", "L1"}));
    EXPECT_EQ(store->SearchItems(byLikes, 0, 10)->items.front().likes, 1);
    store->CountLevel("L1", {"attempt", "success"});
    EXPECT_EQ(ids(tried), std::vector<std::string>{"L1"});
    Publish("Lava Tower", 12);
    EXPECT_EQ(Found("lava", 10), (std::vector<std::string>{"L2", "L1", "L0"}));
    store->UpdateItem("L2", {.name = "Lava Tower", .properties = {{"GameMode", "2"}}}, 13);
    EXPECT_EQ(store->SearchItems({.nameText = "lava"}, 0, 1)->items.front().metadata.properties.at("GameMode"), "2");
}

/// A store written before searches had an index: the same tables, without the index and at version 0.
void Execute(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(database);
}

/// The first column of the first row that the query finds.
std::string QueryText(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return text;
}

/// As a store was before reports were one per pair and players had names (and so before files had sizes).
void MakeUnnamed(const fs::path& file) {
    Execute(file,
            "DROP INDEX items_by_file; DROP INDEX versions_by_file; DROP INDEX item_pictures_by_file; "
            "ALTER TABLE items DROP COLUMN file_bytes; ALTER TABLE versions DROP COLUMN file_bytes; "
            "ALTER TABLE item_pictures DROP COLUMN bytes;");
    Execute(file,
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
    Execute(file,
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
        return store->AddPlayerReport({.reporterId = "ann", .reportedId = "bob", .reportedSeat = seat, .reason = reason});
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

TEST_F(SqliteStoreTest, PostsMadeAtOnceAreEachKeptOnceAcknowledged) {
    // Many players post at once, so that posts share commits; each returns only once its own is kept, and a
    // player's lowest time holds whichever of its posts came first.
    constexpr int kPlayers = 24;
    constexpr int kPosts = 40;
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.emplace_back([this, player] {
            const std::string id = "p" + std::to_string(player);
            ASSERT_TRUE(store->AdmitPlayer(id, "token" + id));
            for (int post = 0; post < kPosts; ++post) {
                const std::int64_t value = 1000 + (post * 7919 + player) % 5000;
                store->Post(Store::Board::Time, "Farm", {id, "P", value});
                store->CountLevel("Farm", {"attempt"});
                ASSERT_LE(store->Read(Store::Board::Time, "Farm", id, 1).value, value);
            }
        });
    }
    players.clear();

    store.reset();
    store = OpenSqliteStore(file);
    const Store::Standing top = store->Read(Store::Board::Time, "Farm", "nobody", kPlayers + 1);
    ASSERT_EQ(top.leaders.size(), std::size_t{kPlayers});
    for (const Store::Entry& entry : top.leaders) {
        const int player = std::stoi(entry.userId.substr(1));
        std::int64_t lowest = INT64_MAX;
        for (int post = 0; post < kPosts; ++post) lowest = std::min<std::int64_t>(lowest, 1000 + (post * 7919 + player) % 5000);
        EXPECT_EQ(entry.value, lowest) << entry.userId;
    }
    EXPECT_EQ(store->CountLevel("Farm", {}).attempt, kPlayers * kPosts);
    // A player's token is the one its first sign-in kept, also when several signed in at once.
    EXPECT_TRUE(store->AdmitPlayer("p3", "tokenp3"));
    EXPECT_FALSE(store->AdmitPlayer("p3", "tokenp4"));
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

TEST_F(SqliteStoreTest, APostKeepsThePlayersBestAndTheBoardNamesTheAccountAsItSignedIn) {
    struct Case {
        Store::Board board;
        std::int64_t kept;
        std::int64_t posted;
        const char* nickname;
        std::int64_t best;
    };
    const std::vector<Case> cases = {
        {Store::Board::Time, 5000, 6000, "Ann", 5000},   {Store::Board::Time, 5000, 5000, "Annie", 5000},
        {Store::Board::Time, 5000, 6000, "Annie", 5000}, {Store::Board::Time, 5000, 4000, "Ann", 4000},
        {Store::Board::Points, 5, 3, "Ann", 5},          {Store::Board::Points, 5, 5, "Annie", 5},
        {Store::Board::Points, 5, 3, "Annie", 5},        {Store::Board::Points, 5, 8, "Ann", 8},
    };
    const auto level = [](std::size_t index) { return "map" + std::to_string(index); };
    ASSERT_TRUE(store->AdmitPlayer("ann", "t"));
    store->NamePlayer("ann", "Ann Signed");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        store->Post(cases[i].board, level(i), {"ann", "Ann", cases[i].kept});
        store->Post(cases[i].board, level(i), {"ann", cases[i].nickname, cases[i].posted});
    }
    for (const bool reopened : {false, true}) {
        // The name follows the account's latest sign-in, whatever the posts said.
        const std::string name = reopened ? "Ann Again" : "Ann Signed";
        if (reopened) {
            store->NamePlayer("ann", name);
            store.reset();
            store = OpenSqliteStore(file);
        }
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "case " << i << (reopened ? ", reopened" : ""));
            const Store::Standing standing = store->Read(cases[i].board, level(i), "ann", 10);
            ASSERT_EQ(standing.leaders.size(), 1u);
            EXPECT_EQ(standing.leaders[0].value, cases[i].best);
            EXPECT_EQ(standing.leaders[0].nickname, name);
            EXPECT_EQ(standing.value, cases[i].best);
        }
    }
}

TEST_F(SqliteStoreTest, APostsCheckTellsEverythingThePostHangsOnInOneRead) {
    Publish("Lava Tower", 10);  // L0
    ASSERT_EQ(store->CreateItem({.id = "draft", .owner = "ann", .metadata = {.name = "Draft"}}, 10), Store::Creation::Made);
    ASSERT_TRUE(store->AdmitPlayer("ann", "ann-token"));
    ASSERT_TRUE(store->AdmitPlayer("bob", "bob-token"));
    store->SetBan("bob", {.created = 1000, .seconds = 0, .reason = "cheating"});
    ASSERT_TRUE(store->AdmitPlayer("cid", "cid-token"));
    store->SetBan("cid", {.created = 1000, .seconds = 60, .reason = "over"});
    store->Post(Store::Board::Time, "L0", {"ann", "Ann", 5000});
    store->Post(Store::Board::Points, "L0", {"ann", "Ann", 5});

    struct Case {
        const char* what;
        Store::Board board;
        std::string mapId;
        Store::Entry entry;
        std::string token;
        bool shared;
        std::optional<bool> admitted;
        bool banned;
        bool published;
        bool changes;
    };
    const Store::Board time = Store::Board::Time;
    const std::vector<Case> cases = {
        {"a slower time", time, "L0", {"ann", "Ann", 6000}, "ann-token", true, true, false, true, false},
        {"the same time", time, "L0", {"ann", "Ann", 5000}, "ann-token", true, true, false, true, false},
        {"a faster time", time, "L0", {"ann", "Ann", 4000}, "ann-token", true, true, false, true, true},
        {"a slower time, renamed", time, "L0", {"ann", "Annie", 6000}, "ann-token", true, true, false, true, true},
        {"fewer coins", Store::Board::Points, "L0", {"ann", "Ann", 4}, "ann-token", true, true, false, true, false},
        {"more coins", Store::Board::Points, "L0", {"ann", "Ann", 6}, "ann-token", true, true, false, true, true},
        {"a wrong token", time, "L0", {"ann", "Ann", 6000}, "bob-token", true, false, false, true, false},
        {"a first time on the board", time, "L0", {"bob", "Bob", 9000}, "bob-token", true, true, true, true, true},
        {"a ban that has ended", time, "L0", {"cid", "Cid", 9000}, "cid-token", true, true, false, true, true},
        {"a player never seen", time, "L0", {"dan", "Dan", 9000}, "dan-token", true, std::nullopt, false, true, true},
        {"a level not published", time, "draft", {"ann", "Ann", 6000}, "ann-token", true, true, false, false, true},
        {"a level nobody made", time, "nothing", {"ann", "Ann", 6000}, "ann-token", true, true, false, false, true},
        {"a level not asked about", time, "L0", {"ann", "Ann", 6000}, "ann-token", false, true, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Store::PostCheck check = store->CheckPost(each.board, each.mapId, each.entry, each.token, each.shared, 2000);
        EXPECT_EQ(check.admitted, each.admitted);
        EXPECT_EQ(check.ban.has_value(), each.banned);
        if (check.ban) EXPECT_EQ(check.ban->reason, "cheating");
        EXPECT_EQ(check.published, each.published);
        EXPECT_EQ(check.changes, each.changes);
    }
    // Checking writes nothing: the player never seen is still unknown.
    EXPECT_FALSE(store->KnowsPlayer("dan"));
    // A level found published stays known as such only until it is deleted.
    store->DeleteItem("L0");
    EXPECT_FALSE(store->IsPublished("L0"));
    EXPECT_FALSE(store->CheckPost(time, "L0", {"ann", "Ann", 1}, "ann-token", true, 2000).published);
}

TEST_F(SqliteStoreTest, APostsCheckFollowsEveryWriteAndBanAndHoldsAfterARestart) {
    const Store::Board time = Store::Board::Time;
    ASSERT_TRUE(store->AdmitPlayer("ann", "ann-token"));
    const auto changes = [&](std::int64_t value, const std::string& nickname) {
        return store->CheckPost(time, "level:Farm", {"ann", nickname, value}, "ann-token", false, 1030).changes;
    };
    const auto banned = [&](std::int64_t now) {
        const Store::PostCheck check = store->CheckPost(time, "level:Farm", {"ann", "Ann", 1}, "ann-token", false, now);
        EXPECT_EQ(check.ban.has_value(), store->ActiveBan("ann", now).has_value());
        return check.ban.has_value();
    };

    // Each check follows the write before it, and a check that found the entry on the disk follows later writes.
    EXPECT_TRUE(changes(5000, "Ann"));
    store->Post(time, "level:Farm", {"ann", "Ann", 5000});
    EXPECT_FALSE(changes(6000, "Ann"));
    store->Post(time, "level:Farm", {"ann", "Annie", 4000});
    EXPECT_FALSE(changes(4500, "Annie"));
    EXPECT_TRUE(changes(4500, "Ann"));
    store->Post(time, "level:Farm", {"ann", "Ann", 4500});  // renamed, the time kept
    EXPECT_FALSE(changes(4000, "Ann"));
    EXPECT_TRUE(changes(3999, "Ann"));

    EXPECT_FALSE(banned(1030));
    store->SetBan("ann", {.created = 1000, .seconds = 60, .reason = "spam"});
    EXPECT_TRUE(banned(1030));
    EXPECT_FALSE(banned(1060));
    store->LiftBan("ann");
    EXPECT_FALSE(banned(1030));
    store->SetBan("ann", {.created = 1000, .seconds = 0, .reason = "cheating"});
    EXPECT_TRUE(banned(1'000'000));

    // What the store knew came from the disk, where a restart finds it again.
    store.reset();
    store = OpenSqliteStore(file);
    EXPECT_TRUE(banned(1030));
    EXPECT_FALSE(changes(4000, "Ann"));
    EXPECT_TRUE(changes(4000, "Annie"));
}

TEST_F(SqliteStoreTest, AfterPostsAtOnceUnderNewNicknamesTheCheckAgreesWithTheDisk) {
    // The same player posts from many threads at once, each time faster and under another nickname, so that the
    // writes of one entry fall into different groups; what the check knows must end as the disk's last.
    constexpr int kThreads = 8;
    constexpr int kPosts = 25;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int post = 0; post < kPosts; ++post) {
                const std::int64_t value = 100'000 - post * kThreads - thread;
                store->Post(Store::Board::Time, "level:Farm", {"ann", "N" + std::to_string(thread), value});
            }
        });
    }
    threads.clear();
    const Store::Entry kept = store->Read(Store::Board::Time, "level:Farm", "ann", 1).leaders.at(0);
    const std::string keptNickname = QueryText(file, "SELECT nickname FROM board_entries WHERE user_id = 'ann'");
    for (int thread = 0; thread < kThreads; ++thread) {
        const std::string nickname = "N" + std::to_string(thread);
        SCOPED_TRACE(nickname);
        const Store::PostCheck check =
            store->CheckPost(Store::Board::Time, "level:Farm", {"ann", nickname, kept.value}, "t", false, 0);
        EXPECT_EQ(check.changes, nickname != keptNickname);
    }
}

TEST_F(SqliteStoreTest, RanksCountWhoIsAheadAndTiesGoToWhoeverCameToTheBoardFirst) {
    // The same values on both boards, read in one call: a time board puts the lowest first, a points board the
    // highest.
    const std::vector<std::int64_t> values = {300, 100, 300, 200, 100, 300};
    for (std::size_t player = 0; player < values.size(); ++player) {
        for (const Store::Board board : {Store::Board::Time, Store::Board::Points}) {
            store->Post(board, "Farm", {"p" + std::to_string(player), "P", values[player]});
        }
    }
    // A better time later ties with two that came before it, and takes its place after them.
    store->Post(Store::Board::Time, "Farm", {"p5", "P", 100});

    const std::vector<std::string> timeOrder = {"p1", "p4", "p5", "p3", "p0", "p2"};
    const std::vector<std::string> pointsOrder = {"p0", "p2", "p5", "p3", "p1", "p4"};
    for (std::size_t player = 0; player < values.size(); ++player) {
        const std::string id = "p" + std::to_string(player);
        SCOPED_TRACE(id);
        const std::vector<Store::Standing> standings =
            store->Read({Store::Board::Points, Store::Board::Time}, "Farm", id, 3);
        ASSERT_EQ(standings.size(), 2u);
        const auto rankIn = [&id](const std::vector<std::string>& order) {
            return static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin()) + 1;
        };
        EXPECT_EQ(standings[0].rank, rankIn(pointsOrder));
        EXPECT_EQ(standings[1].rank, rankIn(timeOrder));
        const auto leaders = [](const Store::Standing& standing) {
            std::vector<std::string> ids;
            for (const Store::Entry& entry : standing.leaders) ids.push_back(entry.userId);
            return ids;
        };
        EXPECT_EQ(leaders(standings[0]), std::vector<std::string>(pointsOrder.begin(), pointsOrder.begin() + 3));
        EXPECT_EQ(leaders(standings[1]), std::vector<std::string>(timeOrder.begin(), timeOrder.begin() + 3));
    }
    EXPECT_EQ(store->Read(Store::Board::Time, "Farm", "nobody", 3).rank, -1);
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

TEST_F(SqliteStoreTest, AnUnknownCounterChangesNothing) {
    EXPECT_THROW(store->CountLevel("Farm", {"attempt", "wins"}), std::invalid_argument);
    EXPECT_EQ(store->CountLevel("Farm", {}).attempt, 0);
}

}  // namespace
}  // namespace tarnwick
