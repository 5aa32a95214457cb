/*
 * Runs the same expectations against the SQLite store and the PostgreSQL store, as one
 * parameterized suite. StoreTest opens the engine that the parameter names, and the tests work
 * through its store, closing and opening it again where something must come from the disk. Search
 * tests compare pages with a model kept beside the store, or with orders written out by hand.
 * Others post, like and search from many threads and check what each thread may see and what is
 * left after they have joined. One test stands outside the suite: it takes a PostgreSQL database
 * back to an earlier schema and lets the store upgrade it.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "postgres_server.h"
#include "store_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// What every store promises, tried on each engine: the file of one machine, and a database server that several
/// services share.
struct StoreTest : testing::TestWithParam<std::string>, StoreFixture {
    fs::path folder = OwnStoreFolder();
    // Stays empty for SQLite. Open and StoredNickname tell the engines apart by this alone, so
    // SetUp must fill it before the first Open.
    std::string address;

    // Each test starts from an empty store: PostgreSQL gets a database of its own, and the SQLite
    // folder is cleared in case an earlier run left one behind.
    void SetUp() override {
        if (GetParam() == "PostgreSQL") {
            address = PostgresServer::Shared().NewDatabase();
        } else {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        store = Open();
    }
    // The store goes first, so that its file is closed before the folder is removed. With
    // PostgreSQL no folder was made, and remove_all passes over a path that does not exist.
    void TearDown() override {
        store.reset();
        fs::remove_all(folder);
    }

    // Returns a further store on the same data and leaves the current one in place, so a test can
    // also use it as a second service beside the first.
    std::unique_ptr<Store> Open() const {
        return address.empty() ? OpenSqliteStore(folder / "store.sqlite") : OpenPostgresStore(address);
    }
    /// The nickname that the player's last post left on the disk, read past the store.
    std::string StoredNickname(const std::string& userId) const {
        // Names neither a board nor a level, so the answer is definite only for a player with a
        // single entry.
        const std::string sql = "SELECT nickname FROM board_entries WHERE user_id = '" + userId + "'";
        std::string text;
        if (address.empty()) {
            // A connection of its own reads what was committed to the file, and so cannot be
            // answered from anything the store holds in memory.
            sqlite3* database = nullptr;
            EXPECT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &database), SQLITE_OK);
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                // The characters belong to the statement and go with sqlite3_finalize, so they are
                // copied into the string first.
                text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
            sqlite3_close(database);
            return text;
        }
        PGconn* connection = PQconnectdb(address.c_str());
        PGresult* result = PQexec(connection, sql.c_str());
        // PQgetvalue points into the result as well, hence the copy before PQclear. A failed query
        // or a missing entry leaves the text empty.
        if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0) text = PQgetvalue(result, 0, 0);
        PQclear(result);
        PQfinish(connection);
        return text;
    }
    /// As a restart of the service finds it.
    void Reopen() {
        // The old store must be gone before the new one opens, so that nothing it kept in memory
        // can answer in place of the disk.
        store.reset();
        store = Open();
    }
};

/// Whether the name holds the text, in any case of its ASCII letters.
bool Contains(std::string name, std::string text) {
    // Both strings are copies, so lowering them here does not reach the caller. Bytes outside
    // ASCII stay as they are: "ÜNÏCODE" becomes "ÜnÏcode" and does not match "ünïcode".
    for (std::string* value : {&name, &text}) {
        for (char& c : *value) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return name.find(text) != std::string::npos;
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreTest, testing::Values("SQLite", "PostgreSQL"),
                         [](const testing::TestParamInfo<std::string>& engine) { return engine.param; });

TEST_P(StoreTest, SearchesMatchNamesAsPlainTextInOrderWithPagesAndTotals) {
    FillWithAwkwardNames();
    // Case is ignored for ASCII letters only; quotes, operators of the index and wildcards of SQL are plain
    // characters; texts too short for the index still match.
    const std::vector<std::string> texts = {
        "farm", "FaRm", "far",     "ar",      "a",       "m w",    "lava", "\"lava\"", "\"",  "x\" OR \"y",    "OR",
        "%",    "_b_",  "ünïcode", "ÜNÏCODE", "Ünïcode", "night*", "*",    "tower",    "zzz", "lava lava lava"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<std::string> expected = Expected(text);
        // Pages of 3 make longer results span several pages, where an entry could be lost or
        // repeated at a border. Both sizes must join up to the same list.
        for (const int perPage : {3, 50}) {
            std::vector<std::int64_t> totals;
            EXPECT_EQ(Found(text, perPage, &totals), expected);
            for (const std::int64_t total : totals) EXPECT_EQ(total, static_cast<std::int64_t>(expected.size()));
        }
        // A page past the last still tells the total, in either order.
        for (const Store::Order order : {Store::Order::Newest, Store::Order::Likes}) {
            // Pages count from 0, so this one would begin at match 120, far beyond the names there
            // are. The page is copied out of the pointer, which is gone at the end of the
            // statement.
            const Store::Page beyond = *store->SearchItems({.nameText = text, .order = order}, 40, 3);
            EXPECT_TRUE(beyond.items.empty());
            EXPECT_EQ(beyond.total, static_cast<std::int64_t>(expected.size()));
        }
    }
    EXPECT_EQ(Found("", 100).size(), levels.size());
}

// The text index must follow the name of a level: an old name left in it would still find L0 as
// "lava", and a deleted level would still be found at all.
TEST_P(StoreTest, SearchesFollowRenamesAndDeletions) {
    Publish("Lava Tower", 10);
    Publish("Frozen Lake", 11);
    store->UpdateItem("L0", {.name = "Frozen Tower"}, 12);
    // The fixture's own list does not follow UpdateItem by itself, so the renamed level is entered
    // by hand.
    levels[0] = {"L0", "Frozen Tower", 12};
    EXPECT_EQ(Found("lava", 10), std::vector<std::string>{});
    // Newest first: L0 was updated at 12 by the rename, L1 at 11.
    EXPECT_EQ(Found("frozen", 10), (std::vector<std::string>{"L0", "L1"}));
    // Changing what is not the name leaves the index as it was.
    store->UpdateItem("L1", {.name = "Frozen Lake", .description = "cold"}, 9);
    EXPECT_EQ(Found("frozen", 10), (std::vector<std::string>{"L0", "L1"}));
    store->DeleteItem("L0");
    EXPECT_EQ(Found("frozen", 10), std::vector<std::string>{"L1"});
    EXPECT_EQ(Found("tower", 10), std::vector<std::string>{});
}

// The cap is the last argument of CreateItem, here 2, and it counts the drafts of one owner.
TEST_P(StoreTest, AnOwnerMakesNoMoreUnpublishedItemsThanTheCap) {
    using enum Store::Creation;
    const auto create = [this](const std::string& id, const std::string& owner) {
        return store->CreateItem({.id = id, .owner = owner, .created = 1, .updated = 1}, 2);
    };
    EXPECT_EQ(create("A1", "ann"), Made);
    // An id is taken for everyone, not just for the owner who used it first.
    EXPECT_EQ(create("A1", "bob"), IdTaken);
    EXPECT_EQ(create("A2", "ann"), Made);
    EXPECT_EQ(create("A3", "ann"), TooManyUnpublished);
    // A refusal must leave no trace, or the id would count as taken when ann tries it again below.
    EXPECT_FALSE(store->FindItem("A3"));
    EXPECT_EQ(create("B1", "bob"), Made);
    // A published item no longer counts.
    store->AddVersion("A1", {.id = "1.0.0", .file = "f", .created = 2}, 2);
    // With A1 published ann has one draft left, A2, so A3 fits under the cap of 2.
    EXPECT_EQ(create("A3", "ann"), Made);
}

TEST_P(StoreTest, AnAccountsFilesCountOnceAgainstItsQuotaAndARefusedUploadChangesNothing) {
    using enum Store::Upload;
    for (const auto& [id, owner] : {std::pair{"A1", "ann"}, {"A2", "ann"}, {"B1", "bob"}}) {
        ASSERT_EQ(store->CreateItem({.id = id, .owner = owner, .created = 1, .updated = 1}, 10), Store::Creation::Made);
    }
    // The numbers are small enough to reach both limits by hand: 100 bytes for an account and two
    // pictures for a level.
    const Store::Quota quota{.accountBytes = 100, .itemPictures = 2};
    // The store promises no order for a level's files, so both sides are compared sorted.
    const auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(store->SetItemFile("A1", "f1", 60, 2, quota), Kept);
    // The same file in another of the account's levels takes no more room.
    EXPECT_EQ(store->SetItemFile("A2", "f1", 60, 2, quota), Kept);
    // f1 counts once although two levels name it, which leaves 40 bytes: 60 + 50 is over the
    // quota.
    EXPECT_EQ(store->AddItemPicture("A1", "p1", 50, quota), OverAccountBytes);
    EXPECT_FALSE(store->HasItemPicture("A1", "p1"));
    // 60 + 40 is exactly 100, and a full quota is still within it.
    EXPECT_EQ(store->AddItemPicture("A1", "p1", 40, quota), Kept);
    EXPECT_EQ(store->AddItemPicture("A1", "p2", 0, quota), Kept);
    // The picture has no bytes, so the account's room cannot be the reason; the level already
    // holds its two pictures.
    EXPECT_EQ(store->AddItemPicture("A1", "p3", 0, quota), TooManyPictures);
    EXPECT_EQ(sorted(store->ItemFiles("A1")), (std::vector<std::string>{"f1", "p1", "p2"}));

    // A chosen cover lets the other pictures go, and with them their room.
    store->KeepOnlyPicture("A1", "p2");
    EXPECT_EQ(sorted(store->ItemFiles("A1")), (std::vector<std::string>{"f1", "p2"}));
    // No level names p1 any more, which gives its 40 bytes back to the account.
    EXPECT_FALSE(store->NamesFile("p1"));
    EXPECT_EQ(store->SetItemFile("A1", "f2", 41, 3, quota), OverAccountBytes);  // f1 stays A2's: 60 + 41
    // The refused upload must leave the earlier file in place.
    EXPECT_EQ(store->FindItem("A1")->file, "f1");
    // A1 lets go of f1, but A2 still names it, so its 60 bytes stay counted: 60 + 40 fills the
    // quota exactly.
    EXPECT_EQ(store->SetItemFile("A1", "f2", 40, 3, quota), Kept);
    EXPECT_TRUE(store->NamesFile("f1"));
    // Bob may use the whole 100 bytes, because ann's files do not count against his account.
    EXPECT_EQ(store->SetItemFile("B1", "f3", 100, 3, quota), Kept);

    // Of the versions the newest two stay.
    for (const char* version : {"v1", "v2", "v3"}) {
        // The last argument is how many versions a level keeps, so adding v3 drops v1. The three
        // share one creation time, so time alone cannot tell which of them is newest.
        store->AddVersion("A1", {.id = version, .file = "f2", .created = 4}, 2);
    }
    EXPECT_FALSE(store->FindVersion("A1", "v1"));
    EXPECT_TRUE(store->FindVersion("A1", "v2") && store->FindVersion("A1", "v3"));
    EXPECT_EQ(store->FindItem("A1")->version->id, "v3");
}

// A store may keep the pages it has answered with, and a change must drop those it affects. Each
// search is therefore asked once before a change, to give the store something to keep, and again
// after it.
TEST_P(StoreTest, ASearchMadeAgainShowsEveryChangeInBetween) {
    // The same searches are asked before and after each change, as players ask them again and again.
    Publish("Lava Falls", 10);
    Publish("Lava Lake", 11);
    const auto ids = [this](const Store::Search& search) {
        std::vector<std::string> found;
        const auto page = store->SearchItems(search, 0, 10);  // held: the page lives only as long as its pointer
        for (const Store::Item& item : page->items) found.push_back(item.id);
        return found;
    };
    const Store::Search byLikes{.nameText = "lava", .order = Store::Order::Likes};
    const Store::Search tried{.nameText = "lava", .lowestRate = 0.5};
    // Nobody has liked either level yet, so the later update decides: L1 at 11 comes before L0 at
    // 10.
    EXPECT_EQ(ids(byLikes), (std::vector<std::string>{"L1", "L0"}));
    // Neither level has been attempted, and such a level does not reach a lowest rate.
    EXPECT_EQ(ids(tried), std::vector<std::string>{});

    const Store::Search newest{.nameText = "lava"};
    const Store::Search byFollowers{.nameText = "lava", .order = Store::Order::Subscriptions};
    // Holding both pages keeps their memory in use. A page made anew could otherwise lie at the
    // same address and pass for the old one in the comparison of pointers below.
    const auto newestPage = store->SearchItems(newest, 0, 10);
    const auto followedPage = store->SearchItems(byFollowers, 0, 10);
    store->SetLike("L0", "bob", true);
    EXPECT_EQ(ids(byLikes), (std::vector<std::string>{"L0", "L1"}));
    EXPECT_EQ(store->SearchItems(byLikes, 0, 10)->items.front().likes, 1);
    // Orders that do not read likes keep their pages through them (a database's pages last a moment at most).
    if (GetParam() == "SQLite") {
        // Compares the pointers, not the contents: the like on L0 must not have cost these
        // searches their kept page.
        EXPECT_EQ(store->SearchItems(newest, 0, 10), newestPage);
        EXPECT_EQ(store->SearchItems(byFollowers, 0, 10), followedPage);
    }
    store->SetSubscription("L1", "bob", true);
    EXPECT_EQ(ids(byFollowers), (std::vector<std::string>{"L1", "L0"}));
    // The subscription to L1 must not move the order by likes, where L0 leads with its one like.
    EXPECT_EQ(ids(byLikes), (std::vector<std::string>{"L0", "L1"}));
    EXPECT_EQ(ids(newest), (std::vector<std::string>{"L1", "L0"}));
    store->CountLevel("L1", {"attempt", "success"});
    // One attempt and one success make a rate of 1, above the 0.5 asked for. L0 still has no
    // attempt and stays out.
    EXPECT_EQ(ids(tried), std::vector<std::string>{"L1"});
    Publish("Lava Tower", 12);
    EXPECT_EQ(Found("lava", 10), (std::vector<std::string>{"L2", "L1", "L0"}));
    store->UpdateItem("L2", {.name = "Lava Tower", .properties = {{"GameMode", "2"}}}, 13);
    // The name is the same as before, so this fails if only a changed name makes the store drop
    // its pages.
    EXPECT_EQ(store->SearchItems({.nameText = "lava"}, 0, 1)->items.front().metadata.properties.at("GameMode"), "2");
}

TEST_P(StoreTest, EveryOrderOfASearchKeepsItsCountsAndOrderThroughLikesSubscriptionsAndDeletions) {
    // Enough levels that a search walks its order's index for its first pages and sorts the matches of later ones
    // or of a rarer text; a model of who likes and follows what says what each page must hold.
    const std::vector<std::string> names = {"Lava Tower", "Frozen Lava", "Tower", "Lava"};
    // The update times repeat every five levels, so many levels tie and the later made must come
    // first: levels 4 and 9 are both updated at 104, and 9 leads. Of the 24 names 18 hold "lava"
    // and 6 hold "frozen".
    for (int i = 0; i < 24; ++i) Publish(names[i % names.size()] + " " + std::to_string(i), 100 + i % 5);
    // The model: for each level the set of players who like or follow it. A set takes a repeated
    // like once, as the store must.
    std::map<std::string, std::set<std::string>> likes;
    std::map<std::string, std::set<std::string>> follows;
    std::set<std::string> deleted;
    const auto check = [&] {
        for (const std::string& text : {"", "lava", "frozen", "zzz"}) {
            for (const Store::Order order : {Store::Order::Newest, Store::Order::Likes, Store::Order::Subscriptions}) {
                std::vector<std::size_t> expected;
                for (std::size_t i = 0; i < levels.size(); ++i) {
                    if (!deleted.contains(levels[i].id) && Contains(levels[i].name, text)) expected.push_back(i);
                }
                // In the order Newest the count is 0 for every level, so the comparison below
                // falls through to the update time.
                const auto count = [&](std::size_t i) -> std::size_t {
                    const auto& counted = order == Store::Order::Likes ? likes : follows;
                    const auto found = counted.find(levels[i].id);
                    return order == Store::Order::Newest || found == counted.end() ? 0 : found->second.size();
                };
                // Compared with greater-than, so the highest count comes first, then the latest
                // update, then the level made last.
                std::sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
                    return std::tuple{count(a), levels[a].updated, a} > std::tuple{count(b), levels[b].updated, b};
                });
                for (const int perPage : {2, 5}) {
                    SCOPED_TRACE(testing::Message() << "\"" << text << "\" in order " << static_cast<int>(order) << ", "
                                                    << perPage << " a page");
                    std::vector<std::size_t> found;
                    // The condition allows equality, so when the matches fill the last page
                    // exactly one empty page beyond it is asked too. A text without matches still
                    // gets one search, and its total of 0 is checked.
                    for (int page = 0; page * perPage <= static_cast<int>(expected.size()); ++page) {
                        const auto answer = store->SearchItems({.nameText = text, .order = order}, page, perPage);
                        EXPECT_EQ(answer->total, static_cast<std::int64_t>(expected.size()));
                        for (const Store::Item& item : answer->items) {
                            // Levels are named L0, L1 and so on in the order they were published,
                            // so the number in the id is the index into the model.
                            const std::size_t i = std::stoul(item.id.substr(1));
                            found.push_back(i);
                            // A page holds the count that its order sorts by, and no other to go stale.
                            const auto held = [&](Store::Order counted, auto& flags) {
                                // Looking up a level nobody has liked adds an empty set to the
                                // model. That changes nothing, since count treats a missing set
                                // and an empty one alike.
                                return order == counted ? static_cast<std::int64_t>(flags[item.id].size()) : 0;
                            };
                            EXPECT_EQ(item.likes, held(Store::Order::Likes, likes)) << item.id;
                            EXPECT_EQ(item.subscriptions, held(Store::Order::Subscriptions, follows)) << item.id;
                        }
                    }
                    EXPECT_EQ(found, expected);
                }
            }
        }
    };
    check();
    // A fixed seed repeats the same sequence of changes in every run, so a failure can be found
    // again.
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        for (int change = 0; change < 30; ++change) {
            // Draws again until the level is one that still exists, because the model drops what
            // it knows of a deleted one.
            std::string id = levels[random() % levels.size()].id;
            while (deleted.contains(id)) id = levels[random() % levels.size()].id;
            const std::string player = "p" + std::to_string(random() % 4);
            const bool on = random() % 3 != 0;  // twice as many likes as unlikes, some of them again
            if (random() % 2 == 0) {
                store->SetLike(id, player, on);
                // Taking back a like that was never given erases nothing, and the store must count
                // it as nothing too. The casts give both branches one type, since insert and erase
                // return different ones.
                on ? (void)likes[id].insert(player) : (void)likes[id].erase(player);
            } else {
                store->SetSubscription(id, player, on);
                on ? (void)follows[id].insert(player) : (void)follows[id].erase(player);
            }
        }
        // A liked level goes, its likes with it.
        const std::string gone = levels[static_cast<std::size_t>(round) * 3].id;
        store->DeleteItem(gone);
        deleted.insert(gone);
        likes.erase(gone);
        follows.erase(gone);
        check();
        // A single level read by its id must tell its likes as well, not just the pages sorted by
        // them.
        const Store::Item first = *store->FindItem(levels[1].id);
        EXPECT_EQ(first.likes, static_cast<std::int64_t>(likes[levels[1].id].size()));
    }
}

TEST_P(StoreTest, ManySearchesAtOnceEachSeeTheLikesMadeBeforeThem) {
    // Searches that arrive together share one read; none may be handed one that began before its own like.
    constexpr int kPlayers = 8;
    constexpr int kLikes = 15;
    // Published before a thread starts, because Publish also adds to the fixture's list, which the
    // threads then only read.
    for (int i = 0; i < kPlayers; ++i) Publish("Lava " + std::to_string(i), 10);
    // The threads only count what goes wrong, and the main thread judges the sum once they are
    // joined.
    std::atomic<int> wrong = 0;
    std::vector<std::thread> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.emplace_back([&, player] {
            // Each thread likes a level of its own, so no other thread changes its counts, and
            // after the n-th like a search must show exactly n.
            const std::string id = levels[static_cast<std::size_t>(player)].id;
            for (int like = 1; like <= kLikes; ++like) {
                store->SetLike(id, "fan" + std::to_string(like), true);
                store->SetSubscription(id, "fan" + std::to_string(like), true);
                for (const Store::Order order :
                     {Store::Order::Likes, Store::Order::Subscriptions, Store::Order::Newest}) {
                    // One page has room for all the levels, so a level missing from it is an error
                    // and not a matter of its place in the order.
                    const auto page = store->SearchItems({.nameText = "lava", .order = order}, 0, kPlayers);
                    const auto mine = std::find_if(page->items.begin(), page->items.end(),
                                                   [&](const Store::Item& item) { return item.id == id; });
                    if (mine == page->items.end()) {
                        ++wrong;
                    } else if (order != Store::Order::Newest) {
                        // A page in the order Newest carries neither count, so for that order it
                        // is enough that the level is there. More than expected is as wrong as
                        // less, since this thread alone likes the level.
                        if ((order == Store::Order::Likes ? mine->likes : mine->subscriptions) != like) ++wrong;
                    }
                }
            }
        });
    }
    for (std::thread& player : players) player.join();
    EXPECT_EQ(wrong, 0);
}

// Builds a community with today's schema, takes out what later versions added, and sets the
// version number back. Opening the store must then rebuild the counts from the rows of likes,
// subscriptions and items, and a further opening must leave them alone.
TEST(PostgresStoreUpgrade, ADatabaseOfAnEarlierVersionGetsItsLevelsCountsCountedOnce) {
    StoreFixture fixture;
    const std::string address = PostgresServer::Shared().NewDatabase();
    fixture.store = OpenPostgresStore(address);
    for (const char* name : {"Lava", "Lava Lake", "Tower"}) fixture.Publish(name, 10);
    // A draft, which must not enter the total of published levels when the upgrade counts them.
    ASSERT_EQ(fixture.store->CreateItem({.id = "draft", .owner = "ann", .created = 1, .updated = 1}, 10),
              Store::Creation::Made);
    for (const char* player : {"ann", "bob"}) fixture.store->SetLike("L1", player, true);
    fixture.store->SetSubscription("L2", "bob", true);
    // The store is closed before its tables are changed beneath it.
    fixture.store.reset();
    // As the database stood before its levels carried their counts (and so before accounts had an age).
    PGconn* connection = PQconnectdb(address.c_str());
    // PQexec runs the statements of one string as a single transaction unless the string says
    // otherwise. If one of them fails none takes effect, so the one status checked below speaks
    // for all. The triggers go before the functions they call, which could not be dropped while
    // still in use.
    PGresult* result =
        PQexec(connection,
               "DROP TRIGGER likes_counted ON likes; DROP TRIGGER subscriptions_counted ON subscriptions; "
               "DROP TRIGGER published_counted ON items; DROP FUNCTION count_likes(); "
               "DROP FUNCTION count_subscriptions(); DROP FUNCTION count_published(); "
               "DROP TABLE item_totals; DROP INDEX items_newest, items_best_liked, "
               "items_most_subscribed, item_properties_by_value; "
               "ALTER TABLE items DROP COLUMN like_count, DROP COLUMN subscription_count; "
               "DROP TABLE newcomers; ALTER TABLE players DROP COLUMN created; "
               "UPDATE store_version SET version = 6");
    ASSERT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);

    // Each opening is followed by a close, so the second finds the database as the upgrade left
    // it. Adding the counts a second time would show here as 4 likes for L1 instead of 2.
    for (int opened = 0; opened < 2; ++opened) {  // and the second start counts nothing again
        fixture.store = OpenPostgresStore(address);
        const auto best = fixture.store->SearchItems({.order = Store::Order::Likes}, 0, 10);
        EXPECT_EQ(best->total, 3);
        ASSERT_EQ(best->items.size(), 3U);
        EXPECT_EQ(std::pair(best->items[0].id, best->items[0].likes), std::pair(std::string("L1"), std::int64_t{2}));
        const auto followed = fixture.store->SearchItems({.order = Store::Order::Subscriptions}, 0, 1);
        EXPECT_EQ(std::pair(followed->items.at(0).id, followed->items.at(0).subscriptions),
                  std::pair(std::string("L2"), std::int64_t{1}));
        fixture.store.reset();
    }
    fixture.store = OpenPostgresStore(address);
    // Changes made after the upgrade must move the rebuilt counts too: a like for L0, and a fourth
    // published level once the draft gets a version.
    fixture.store->SetLike("L0", "cy", true);
    fixture.store->AddVersion("draft", {.id = "1.0.0", .file = "f", .created = 11}, 2);
    EXPECT_EQ(fixture.store->SearchItems({}, 0, 10)->total, 4);
    EXPECT_EQ(fixture.store->FindItem("L0")->likes, 1);
    EXPECT_EQ(fixture.store->FindItem("L1")->likes, 2);
}

TEST_P(StoreTest, PostsMadeAtOnceAreEachKeptOnceAcknowledged) {
    // Many players post at once, so that posts share commits; each returns only once its own is kept, and a
    // player's lowest time holds whichever of its posts came first.
    constexpr int kPlayers = 24;
    constexpr int kPosts = 40;
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
        // The player's number is captured by value, because the loop goes on while the thread
        // runs. An ASSERT that fails inside ends this thread's work only.
        players.emplace_back([this, player] {
            const std::string id = "p" + std::to_string(player);
            ASSERT_TRUE(store->AdmitPlayer(id, "token" + id));
            for (int post = 0; post < kPosts; ++post) {
                // Spreads the times over 1000 to 5999 in jumps, so that a better time may come
                // early or late: player 0 posts 1000, 3919, 1838 and so on.
                const std::int64_t value = 1000 + (post * 7919 + player) % 5000;
                store->Post(Store::Board::Time, "Farm", {id, "P", value});
                store->CountLevel("Farm", {"attempt"});
                // The player's own post must be visible as soon as Post returns. The board may
                // show less than the value just posted, when an earlier post was faster.
                ASSERT_LE(store->Read(Store::Board::Time, "Farm", id, 1).value, value);
            }
        });
    }
    // Destroying a jthread joins it, so past this line every post has been acknowledged. Only then
    // does closing the store try what was promised.
    players.clear();

    Reopen();
    // Asks for one place more than there are players, so that a surplus entry, such as a player
    // listed twice, would be seen.
    const Store::Standing top = store->Read(Store::Board::Time, "Farm", "nobody", kPlayers + 1);
    ASSERT_EQ(top.leaders.size(), std::size_t{kPlayers});
    for (const Store::Entry& entry : top.leaders) {
        const int player = std::stoi(entry.userId.substr(1));
        std::int64_t lowest = INT64_MAX;
        for (int post = 0; post < kPosts; ++post)
            lowest = std::min<std::int64_t>(lowest, 1000 + (post * 7919 + player) % 5000);
        EXPECT_EQ(entry.value, lowest) << entry.userId;
    }
    // 24 players with 40 attempts each make 960. Counting is not idempotent, so both a lost
    // addition and a repeated one would show.
    EXPECT_EQ(store->CountLevel("Farm", {}).attempt, kPlayers * kPosts);
    // A player's token is the one its first sign-in kept, also when several signed in at once.
    EXPECT_TRUE(store->AdmitPlayer("p3", "tokenp3"));
    EXPECT_FALSE(store->AdmitPlayer("p3", "tokenp4"));
}

// Unlike the test before, the threads compete for the same entry, so two posts that share a group
// may both be for it, and the better of them has to win on each board.
TEST_P(StoreTest, PostsOfOnePlayerThatArriveTogetherKeepTheBestOfThemOnEachBoard) {
    // One player's runs posted from several devices at once share groups: each post is answered only once the
    // board holds it or better, and the boards keep the lowest time and the most coins of all.
    constexpr int kDevices = 8;
    constexpr int kPosts = 30;
    ASSERT_TRUE(store->AdmitPlayer("solo", "t"));
    const auto value = [](int device, int post) { return std::int64_t{1000 + (post * 7919 + device * 31) % 5000}; };
    std::vector<std::jthread> devices;
    for (int device = 0; device < kDevices; ++device) {
        devices.emplace_back([&, device] {
            for (int post = 0; post < kPosts; ++post) {
                // One run gives a time and, as its remainder by 40, from 0 to 39 coins. The best
                // of each may come from different runs, so neither board can rely on the other's
                // winner.
                const std::int64_t run = value(device, post);
                store->Post(Store::Board::Time, "Farm", {"solo", "S", run});
                store->Post(Store::Board::Points, "Farm", {"solo", "S", run % 40});
                // Another device may have posted something better in the meantime, so the board is
                // held to the value just posted or better, not to equality.
                EXPECT_LE(store->Read(Store::Board::Time, "Farm", "solo", 1).value, run);
                EXPECT_GE(store->Read(Store::Board::Points, "Farm", "solo", 1).value, run % 40);
            }
        });
    }
    devices.clear();

    Reopen();
    // The expected bests are worked out from the formula again, without the store. Coins are never
    // below 0, so 0 serves as the start for the most.
    std::int64_t lowest = INT64_MAX;
    std::int64_t most = 0;
    for (int device = 0; device < kDevices; ++device) {
        for (int post = 0; post < kPosts; ++post) {
            lowest = std::min(lowest, value(device, post));
            most = std::max(most, value(device, post) % 40);
        }
    }
    EXPECT_EQ(store->Read(Store::Board::Time, "Farm", "solo", 5).value, lowest);
    EXPECT_EQ(store->Read(Store::Board::Points, "Farm", "solo", 5).value, most);
    // The 240 posts to the time board must leave one entry, as they come from one account.
    EXPECT_EQ(store->Read(Store::Board::Time, "Farm", "solo", 5).leaders.size(), 1U);
}

TEST_P(StoreTest, ALaterReportOfAPlayerReplacesTheEarlierAndAnotherSeatIsAnother) {
    ASSERT_TRUE(store->AdmitPlayer("ann", "t") && store->AdmitPlayer("bob", "t"));
    // The reporter and the reported stay the same, so two reports made through this differ in seat
    // and reason alone.
    const auto report = [&](int seat, int reason) {
        return store->AddPlayerReport(
            {.reporterId = "ann", .reportedId = "bob", .reportedSeat = seat, .reason = reason});
    };
    const std::int64_t first = report(1, 1);
    ASSERT_TRUE(store->AcknowledgePlayerReport(first, true));
    // Same reporter, same player, same seat: the report keeps its number while its contents are
    // replaced.
    EXPECT_EQ(report(1, 2), first);
    const Store::PlayerReport replaced = *store->FindPlayerReport(first);
    // The new contents have not been read by anyone, so the earlier acknowledgement must not carry
    // over to them.
    EXPECT_EQ((std::pair{replaced.reason, replaced.acknowledged}), (std::pair{2, false}));
    EXPECT_NE(report(2, 1), first);
    EXPECT_EQ(store->PlayerReports("bob", false, 0, 10).total, 2);
    // The filter goes by the reported player; ann has only sent reports.
    EXPECT_EQ(store->PlayerReports("ann", false, 0, 10).total, 0);

    // Names are the ones players signed in with; an id that never signed in has none.
    store->NamePlayer("bob", "Bob");
    EXPECT_EQ(store->PlayerName("bob"), "Bob");
    // Ann was admitted but never named, which gives an empty name. That is distinct from the
    // missing value for an id without an account.
    EXPECT_EQ(store->PlayerName("ann"), "");
    EXPECT_EQ(store->PlayerName("nobody"), std::nullopt);
}

TEST_P(StoreTest, AccountsAreMadeOnlyWithinTheLimitsPerAddressAndInAllAndKnownOnesSignInAsBefore) {
    using Outcome = Store::Admission::Outcome;
    // Limits for the whole test: within 100 seconds two accounts from one address and three in
    // all. A known id is not measured against them.
    const auto signIn = [&](const std::string& id, const std::string& address, std::int64_t now,
                            const std::string& token = "t") {
        return store->SignIn(id, token,
                             {.address = address, .now = now, .windowSeconds = 100, .perAddress = 2, .inAll = 3});
    };
    EXPECT_EQ(signIn("a1", "one", 1000).outcome, Outcome::Made);
    EXPECT_EQ(signIn("a2", "one", 1010).outcome, Outcome::Made);
    const Store::Admission third = signIn("a3", "one", 1020);
    // The address has to wait for its oldest account, made at 1000, to leave the window at 1100:
    // 80 seconds from 1020.
    EXPECT_EQ((std::pair{third.outcome, third.retryAfter}), (std::pair{Outcome::AddressFull, std::int64_t{80}}));
    EXPECT_EQ(signIn("b1", "two", 1030).outcome, Outcome::Made);
    const Store::Admission full = signIn("c1", "three", 1040);
    // a1, a2 and b1 fill the limit for all, though address three has made no account itself. The
    // oldest leaves at 1100, 60 seconds from 1040.
    EXPECT_EQ((std::pair{full.outcome, full.retryAfter}), (std::pair{Outcome::AllFull, std::int64_t{60}}));
    // Refused ids were never kept; known ones sign in whatever the counts, and only with their own token.
    EXPECT_FALSE(store->KnowsPlayer("a3") || store->KnowsPlayer("c1"));
    EXPECT_EQ(signIn("a1", "one", 1050).outcome, Outcome::Known);
    EXPECT_EQ(signIn("a1", "one", 1050, "other").outcome, Outcome::WrongToken);
    EXPECT_EQ(store->CheckPlayer("a1", "t"), true);
    EXPECT_EQ(store->CheckPlayer("a1", "other"), false);
    // No value rather than false: an unknown id is told apart from a wrong token, and asking does
    // not make the account.
    EXPECT_EQ(store->CheckPlayer("c1", "t"), std::nullopt);
    // A window after the first account, the address may make one again.
    EXPECT_EQ(signIn("a3", "one", 1100).outcome, Outcome::Made);
    Reopen();
    // The times of the accounts must survive the restart. At 1105 the window still holds a2, b1
    // and a3, made at 1010, 1030 and 1100.
    EXPECT_EQ(signIn("c1", "three", 1105).outcome, Outcome::AllFull);
    // a2 left the window at 1110, which leaves two accounts in it and room for a third.
    EXPECT_EQ(signIn("c1", "three", 1111).outcome, Outcome::Made);
}

// The total of 8 submitters at the end is the two old accounts, the five new ones and ann, who
// reports bob herself.
TEST_P(StoreTest, ReportersWhoseAccountsWereNewCountForLessInTheRankings) {
    constexpr std::int64_t day = Store::kNewReporterSeconds;
    // Ann is reported by two old accounts, Bob by five new ones.
    ASSERT_TRUE(store->AdmitPlayer("ann", "t") && store->AdmitPlayer("bob", "t"));
    // Made at 1000 and reporting two whole spans of newness later, so these accounts are well past
    // being new. Each uses an address of its own, which keeps the limits for sign-ins out of the
    // way.
    for (const char* old : {"old1", "old2"}) {
        ASSERT_TRUE(store->SignIn(old, "t", {.address = old, .now = 1000, .perAddress = 9, .inAll = 99}).Admitted());
        store->AddPlayerReport({.reporterId = old, .reportedId = "ann", .created = 1000 + 2 * day});
    }
    for (int fresh = 0; fresh < 5; ++fresh) {
        const std::string id = "new" + std::to_string(fresh);
        const std::int64_t made = 1000 + 2 * day;
        ASSERT_TRUE(store->SignIn(id, "t", {.address = id, .now = made, .perAddress = 9, .inAll = 99}).Admitted());
        // The report comes 60 seconds after the account was made, which makes its reporter a new
        // one.
        store->AddPlayerReport({.reporterId = id, .reportedId = "bob", .created = made + 60});
    }
    // A report from an account made before accounts had an age counts as an old one's.
    store->AddPlayerReport({.reporterId = "ann", .reportedId = "bob", .created = 1000 + 2 * day});
    // Bob has six reports, but five are from new accounts, so with old reporters alone it is two
    // for ann against one for bob. Both rankings must put ann first.
    for (const auto ranking : {Store::Ranking::MostReported, Store::Ranking::MostReportedWithNew}) {
        const Store::RankingPage page = store->RankPlayers(ranking, false, 0, 10);
        ASSERT_EQ(page.players.size(), 2u);
        EXPECT_EQ(page.players[0].userId, "ann");
        EXPECT_EQ((std::pair{page.players[0].reports, page.players[0].newReporters}),
                  (std::pair<std::int64_t, std::int64_t>{2, 0}));
        EXPECT_EQ(page.players[1].userId, "bob");
        // The counts themselves hide nothing: the new reporters are included in the 6 and told
        // apart as 5.
        EXPECT_EQ((std::pair{page.players[1].reports, page.players[1].newReporters}),
                  (std::pair<std::int64_t, std::int64_t>{6, 5}));
    }
    // The submitters are ranked by what they sent, young or not.
    EXPECT_EQ(store->RankPlayers(Store::Ranking::BiggestSubmitters, false, 0, 10).total, 8);
}

TEST_P(StoreTest, APostKeepsThePlayersBestAndTheBoardNamesTheAccountAsItSignedIn) {
    // The first post brings kept, the second brings posted under nickname, and best is what the
    // board must show after both.
    struct Case {
        Store::Board board;
        std::int64_t kept;
        std::int64_t posted;
        const char* nickname;
        std::int64_t best;
    };
    // Both boards go through the same four cases: worse, equal under a new nickname, worse under a
    // new nickname, and better. Lower is better for a time, higher for points.
    const std::vector<Case> cases = {
        {Store::Board::Time, 5000, 6000, "Ann", 5000},   {Store::Board::Time, 5000, 5000, "Annie", 5000},
        {Store::Board::Time, 5000, 6000, "Annie", 5000}, {Store::Board::Time, 5000, 4000, "Ann", 4000},
        {Store::Board::Points, 5, 3, "Ann", 5},          {Store::Board::Points, 5, 5, "Annie", 5},
        {Store::Board::Points, 5, 3, "Annie", 5},        {Store::Board::Points, 5, 8, "Ann", 8},
    };
    // Each case has a level to itself, so no entry carries over from one to the next.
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
            // Renamed before the store is closed, so the new name has to come from the disk and
            // reach the entries already posted.
            store->NamePlayer("ann", name);
            Reopen();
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

TEST_P(StoreTest, APostsCheckTellsEverythingThePostHangsOnInOneRead) {
    Publish("Lava Tower", 10);  // L0
    ASSERT_EQ(store->CreateItem({.id = "draft", .owner = "ann", .metadata = {.name = "Draft"}}, 10),
              Store::Creation::Made);
    ASSERT_TRUE(store->AdmitPlayer("ann", "ann-token"));
    ASSERT_TRUE(store->AdmitPlayer("bob", "bob-token"));
    // Without an end, so it holds at 2000, the time at which the checks below are made.
    store->SetBan("bob", {.created = 1000, .seconds = 0, .reason = "cheating"});
    ASSERT_TRUE(store->AdmitPlayer("cid", "cid-token"));
    // Ended at 1060, before that time; the check must not report it although it was once set.
    store->SetBan("cid", {.created = 1000, .seconds = 60, .reason = "over"});
    store->Post(Store::Board::Time, "L0", {"ann", "Ann", 5000});
    store->Post(Store::Board::Points, "L0", {"ann", "Ann", 5});

    // The first members are what CheckPost is asked, and the last four, from admitted on, what it
    // must answer.
    struct Case {
        const char* what;
        Store::Board board;
        std::string mapId;
        Store::Entry entry;
        std::string token;
        bool shared;
        // True for the right token, false for a wrong one, and no value for an id that has no
        // account.
        std::optional<bool> admitted;
        bool banned;
        bool published;
        bool changes;
    };
    const Store::Board time = Store::Board::Time;
    // A post changes something if it betters the entry, brings another nickname or is the player's
    // first on that board. That is why ann's 6000 changes nothing on L0 but does on levels where
    // she has no entry. The answers are independent: a wrong token or a ban does not alter the
    // others. Where shared is false the level is not looked at, and published stays false.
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
        const Store::PostCheck check =
            store->CheckPost(each.board, each.mapId, each.entry, each.token, each.shared, 2000);
        EXPECT_EQ(check.admitted, each.admitted);
        EXPECT_EQ(check.ban.has_value(), each.banned);
        // Bob's is the one ban in force, so a reason other than his would come from another
        // player's ban.
        if (check.ban) EXPECT_EQ(check.ban->reason, "cheating");
        EXPECT_EQ(check.published, each.published);
        EXPECT_EQ(check.changes, each.changes);
    }
    // Checking writes nothing: the player never seen is still unknown.
    EXPECT_FALSE(store->KnowsPlayer("dan"));
    // A level found published stays known as such only until it is deleted.
    store->DeleteItem("L0");
    // The checks above found L0 published, so an answer remembered from them would still say so
    // here.
    EXPECT_FALSE(store->IsPublished("L0"));
    EXPECT_FALSE(store->CheckPost(time, "L0", {"ann", "Ann", 1}, "ann-token", true, 2000).published);
}

TEST_P(StoreTest, APostsCheckFollowsEveryWriteAndBanAndHoldsAfterARestart) {
    const Store::Board time = Store::Board::Time;
    ASSERT_TRUE(store->AdmitPlayer("ann", "ann-token"));
    // Asks with shared false, as the level was never made as an item, and at 1030, which lies
    // inside the 60-second ban set further down.
    const auto changes = [&](std::int64_t value, const std::string& nickname) {
        return store->CheckPost(time, "level:Farm", {"ann", nickname, value}, "ann-token", false, 1030).changes;
    };
    // Also holds the check against ActiveBan at the same time, so the two ways of asking about a
    // ban cannot drift apart unnoticed.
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
    // 4500 is slower than the 4000 just posted and the nickname is the same, so nothing would
    // change. The next line asks the same time under the old nickname, which would change the
    // name.
    EXPECT_FALSE(changes(4500, "Annie"));
    EXPECT_TRUE(changes(4500, "Ann"));
    store->Post(time, "level:Farm", {"ann", "Ann", 4500});  // renamed, the time kept
    // An equal time is no improvement; the line after shows that one less is.
    EXPECT_FALSE(changes(4000, "Ann"));
    EXPECT_TRUE(changes(3999, "Ann"));

    EXPECT_FALSE(banned(1030));
    store->SetBan("ann", {.created = 1000, .seconds = 60, .reason = "spam"});
    EXPECT_TRUE(banned(1030));
    // The end is exclusive: a ban from 1000 for 60 seconds holds through 1059 and is over at 1060.
    EXPECT_FALSE(banned(1060));
    store->LiftBan("ann");
    EXPECT_FALSE(banned(1030));
    store->SetBan("ann", {.created = 1000, .seconds = 0, .reason = "cheating"});
    EXPECT_TRUE(banned(1'000'000));

    // What the store knew came from the disk, where a restart finds it again.
    Reopen();
    EXPECT_TRUE(banned(1030));
    // The disk must hold the time of 4000 together with the nickname Ann, which arrived with a
    // slower post.
    EXPECT_FALSE(changes(4000, "Ann"));
    EXPECT_TRUE(changes(4000, "Annie"));
}

TEST_P(StoreTest, AfterPostsAtOnceUnderNewNicknamesTheCheckAgreesWithTheDisk) {
    // The same player posts from many threads at once, each time faster and under another nickname, so that the
    // writes of one entry fall into different groups; what the check knows must end as the disk's last.
    constexpr int kThreads = 8;
    constexpr int kPosts = 25;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int post = 0; post < kPosts; ++post) {
                // No two posts have the same value: post by post each thread goes down by 8, and
                // the threads lie 1 apart. The lowest is 99801, from the last post of thread 7.
                const std::int64_t value = 100'000 - post * kThreads - thread;
                store->Post(Store::Board::Time, "level:Farm", {"ann", "N" + std::to_string(thread), value});
            }
        });
    }
    threads.clear();
    const Store::Entry kept = store->Read(Store::Board::Time, "level:Farm", "ann", 1).leaders.at(0);
    // Read from the disk, because the nickname follows the last write and not the best time, so
    // which thread's name remains depends on how the posts fell.
    const std::string keptNickname = StoredNickname("ann");
    for (int thread = 0; thread < kThreads; ++thread) {
        const std::string nickname = "N" + std::to_string(thread);
        SCOPED_TRACE(nickname);
        // Asks with the time already on the board, so a different nickname is the only thing left
        // that could change the entry. Exactly the name on the disk must answer no.
        const Store::PostCheck check =
            store->CheckPost(Store::Board::Time, "level:Farm", {"ann", nickname, kept.value}, "t", false, 0);
        EXPECT_EQ(check.changes, nickname != keptNickname);
    }
}

TEST_P(StoreTest, RanksCountWhoIsAheadAndTiesGoToWhoeverCameToTheBoardFirst) {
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

    // p1 and p4 reached 100 first, and p5 joins them last; p3 has 200; p0 and p2 tie at 300 in the
    // order they came.
    const std::vector<std::string> timeOrder = {"p1", "p4", "p5", "p3", "p0", "p2"};
    // The later 100 went to the time board alone, so here p5 still stands with 300, behind p0 and
    // p2.
    const std::vector<std::string> pointsOrder = {"p0", "p2", "p5", "p3", "p1", "p4"};
    // The store that posted reads what each fetch needs; another service on the same database, which has seen no
    // post, reads the level's boards whole and answers from them.
    std::vector<Store*> readers{store.get()};
    // An SQLite file is served by one store, so there the list of readers has just the first.
    const std::unique_ptr<Store> other = address.empty() ? nullptr : Open();
    if (other) readers.push_back(other.get());
    // One loop over both readers: the quotient picks the reader and the remainder the player, so
    // with six players step 7 is p1 asking the second reader.
    for (std::size_t player = 0; player < values.size() * readers.size(); ++player) {
        Store& reader = *readers[player / values.size()];
        const std::string id = "p" + std::to_string(player % values.size());
        SCOPED_TRACE(id + (&reader == store.get() ? "" : ", read whole"));
        // The points board is asked for first, and the standings must come back in the order
        // asked, not in an order of the boards' own.
        const std::vector<Store::Standing> standings =
            reader.Read({Store::Board::Points, Store::Board::Time}, "Farm", id, 3);
        ASSERT_EQ(standings.size(), 2u);
        // Ranks start at 1, and tied players get different ranks, in the order of their arrival.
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
        // The leaders are the same three whoever asks, also when the player asking is not among
        // them.
        EXPECT_EQ(leaders(standings[0]), std::vector<std::string>(pointsOrder.begin(), pointsOrder.begin() + 3));
        EXPECT_EQ(leaders(standings[1]), std::vector<std::string>(timeOrder.begin(), timeOrder.begin() + 3));
        const std::int64_t posted = values[player % values.size()];
        EXPECT_EQ(standings[0].value, posted);
        EXPECT_EQ(standings[1].value, id == "p5" ? 100 : posted);
    }
    // A player without an entry has no rank, which both readers tell as -1 and not as a place
    // after the last.
    for (Store* reader : readers) EXPECT_EQ(reader->Read(Store::Board::Time, "Farm", "nobody", 3).rank, -1);
}

TEST_P(StoreTest, AnUnknownCounterChangesNothing) {
    // The known counter stands before the unknown one, so counting while still going through the
    // names would have added an attempt by the time the exception is thrown.
    EXPECT_THROW(store->CountLevel("Farm", {"attempt", "wins"}), std::invalid_argument);
    EXPECT_EQ(store->CountLevel("Farm", {}).attempt, 0);
}

}  // namespace
}  // namespace tarnwick
