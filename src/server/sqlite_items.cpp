/*
 * Stores shared levels in SQLite with their files, pictures, versions, likes, subscriptions and
 * reports, and answers paged searches over them. Writes hold the store's mutex, and those of
 * several steps run in a Transaction, which a refusal leaves before Commit. A write that can
 * change a search's answer raises counters afterwards; searches keep pages and totals under the
 * counter values read beforehand, so a raise makes them stale. FindItems serves searches and
 * ReadPage a player's own and subscribed levels; both join fixed SQL text, bind the values in the
 * same order, and fill in the properties with one query per page.
 */
#include "server/sqlite_store.h"

#include <ctime>
#include <map>
#include <utility>

#include <fmt/format.h>

namespace tarnwick::sqlite {
namespace {

using store_rows::kItemColumnCount;
using store_rows::kItemColumns;
using store_rows::kItemSource;
using store_rows::kVersionJoin;

/// The number of characters in UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character, and the others begin one. "né" is 6E C3 A9:
    // the first two count and A9 does not, which makes 2.
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

/// A phrase of the name index that holds the text as it stands: within double quotes nothing is an operator, and a
/// quote is written twice.
std::string LiteralPhrase(const std::string& text) {
    std::string phrase = "\"";
    // The text a"b comes out as "a""b", a single phrase.
    for (const char c : text) phrase += c == '"' ? std::string("\"\"") : std::string(1, c);
    return phrase + '"';
}

}  // namespace

// The count, the look for the id and the insert share one lock and transaction, so no other write
// comes between them. An owner at the limit gets TooManyUnpublished even for an id that is taken.
// No search counter is raised: the new item has no version yet, and searches ask for one.
Store::Creation SqliteStore::CreateItem(const Item& item, std::int64_t mostUnpublished) {
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    Statement unpublished(database, "SELECT count(*) FROM items WHERE owner = ? AND version_id IS NULL");
    unpublished.Bind(item.owner).Step();
    // Counted before the insert, hence >=: with a limit of 3, the owner of 3 unpublished items is
    // refused a fourth.
    if (unpublished.Number(0) >= mostUnpublished) return Creation::TooManyUnpublished;
    Statement taken(database, "SELECT 1 FROM items WHERE id = ?");
    if (taken.Bind(item.id).Step()) return Creation::IdTaken;
    Statement(database,
              "INSERT INTO items (id, owner, name, author, description, cover, created, updated) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(item.id)
        .Bind(item.owner)
        .Bind(item.metadata.name)
        .Bind(item.metadata.author)
        .Bind(item.metadata.description)
        .Bind(item.metadata.cover)
        .Bind(item.created)
        .Bind(item.updated)
        .Run();
    WriteProperties(item.id, item.metadata.properties);
    transaction.Commit();
    return Creation::Made;
}

std::optional<Store::Item> SqliteStore::FindItem(const std::string& id) {
    const Reading reading(*this);
    Statement found(*reading.database,
                    (std::string("SELECT ") + kItemColumns + kItemSource + " WHERE items.id = ?").c_str());
    if (!found.Bind(id).Step()) return std::nullopt;
    // ReadProperties works on a whole page of items, so the single one goes in as a page of one.
    std::vector<Item> items{ReadItem(found)};
    ReadProperties(*reading.database, items);
    return std::move(items.front());
}

void SqliteStore::UpdateItem(const std::string& id, const ItemMetadata& metadata, std::int64_t now) {
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    Statement(database, "UPDATE items SET name = ?, author = ?, description = ?, cover = ?, updated = ? WHERE id = ?")
        .Bind(metadata.name)
        .Bind(metadata.author)
        .Bind(metadata.description)
        .Bind(metadata.cover)
        .Bind(now)
        .Bind(id)
        .Run();
    // The properties are replaced as a whole: with mode and size stored and only mode given, size
    // is gone afterwards. WriteProperties only inserts, so the old rows have to go first.
    Statement(database, "DELETE FROM item_properties WHERE item_id = ?").Bind(id).Run();
    WriteProperties(id, metadata.properties);
    transaction.Commit();
    // Name, properties and update time all take part in search conditions, so both the kept totals
    // and the kept pages go stale. A commit that throws leaves the counters as they were.
    ++matchedState;
    ++shownState;
}

// The new size is written first and the owner's sum taken after, so the new file counts in place
// of the old one. With a quota of 100, 70 bytes elsewhere and an old file of 20 that no version
// holds, a new file of 30 is kept at exactly 100 and one of 40 is refused at 110.
Store::Upload SqliteStore::SetItemFile(const std::string& id, const std::string& file, std::int64_t bytes,
                                       std::int64_t now, const Quota& quota) {
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    Statement(database, "UPDATE items SET file = ?, file_bytes = ?, updated = ? WHERE id = ?")
        .Bind(file)
        .Bind(bytes)
        .Bind(now)
        .Bind(id)
        .Run();
    // Leaves before Commit and before the counters are raised.
    if (OwnerBytes(id) > quota.accountBytes) return Upload::OverAccountBytes;
    transaction.Commit();
    // The update time has moved, which can change what a search by updatedSince matches, so the
    // totals go stale too.
    ++matchedState;
    ++shownState;
    return Upload::Kept;
}

Store::Upload SqliteStore::AddItemPicture(const std::string& id, const std::string& file, std::int64_t bytes,
                                          const Quota& quota) {
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    // A picture that the item already holds adds no row, so sending it again does not use up the
    // limit.
    Statement(database, "INSERT OR IGNORE INTO item_pictures (item_id, file, bytes) VALUES (?, ?, ?)")
        .Bind(id)
        .Bind(file)
        .Bind(bytes)
        .Run();
    Statement pictures(database, "SELECT count(*) FROM item_pictures WHERE item_id = ?");
    pictures.Bind(id).Step();
    // The new row is already counted here, hence > and not >= as in CreateItem: with a limit of 5,
    // the fifth picture passes and the sixth is refused.
    if (pictures.Number(0) > quota.itemPictures) return Upload::TooManyPictures;
    if (OwnerBytes(id) > quota.accountBytes) return Upload::OverAccountBytes;
    transaction.Commit();
    return Upload::Kept;
}

bool SqliteStore::HasItemPicture(const std::string& id, const std::string& file) {
    const std::lock_guard lock(mutex);
    return Statement(database, "SELECT 1 FROM item_pictures WHERE item_id = ? AND file = ?").Bind(id).Bind(file).Step();
}

// Removes rows, not the files that they name. If the item does not hold the picture to keep, it
// loses all of its rows.
void SqliteStore::KeepOnlyPicture(const std::string& id, const std::string& kept) {
    const std::lock_guard lock(mutex);
    Statement(database, "DELETE FROM item_pictures WHERE item_id = ? AND file != ?").Bind(id).Bind(kept).Run();
}

// Inserts the version, makes it the item's current one and drops the oldest beyond keptVersions,
// all in one transaction. The size comes from the item only if the item still names the same file;
// otherwise it is stored as 0, and OwnerBytes takes the largest size recorded for a file.
void SqliteStore::AddVersion(const std::string& itemId, const Version& version, std::int64_t keptVersions) {
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    // The version holds the item's level file, whose size the item knows while the file is its own.
    Statement(database,
              "INSERT INTO versions (item_id, id, name, description, file, created, file_bytes) VALUES "
              "(?1, ?2, ?3, ?4, ?5, ?6, coalesce((SELECT file_bytes FROM items WHERE id = ?1 AND file = ?5), 0))")
        .Bind(itemId)
        .Bind(version.id)
        .Bind(version.name)
        .Bind(version.description)
        .Bind(version.file)
        .Bind(version.created)
        .Run();
    // This is what publishes an item: searches take those whose version_id is set, and
    // RemoveUnpublishedItems takes those without one.
    Statement(database, "UPDATE items SET version_id = ?, updated = ? WHERE id = ?")
        .Bind(version.id)
        .Bind(version.created)
        .Bind(itemId)
        .Run();
    // With versions made at 10, 20 and 30 and two to keep, the one from 10 goes. Of two made in
    // the same second the higher rowid counts as newer. The version just set on the item is
    // subject to the same rule, so its time must not lie behind those kept.
    Statement(database,
              "DELETE FROM versions WHERE item_id = ?1 AND rowid NOT IN "
              "(SELECT rowid FROM versions WHERE item_id = ?1 ORDER BY created DESC, rowid DESC "
              "LIMIT ?2)")
        .Bind(itemId)
        .Bind(keptVersions)
        .Run();
    transaction.Commit();
    ++matchedState;
    ++shownState;
}

std::optional<Store::Version> SqliteStore::FindVersion(const std::string& itemId, const std::string& versionId) {
    const Reading reading(*this);
    // Both ids must fit: the id of another item's version finds nothing.
    return ReadVersion(*reading.database, itemId, versionId);
}

void SqliteStore::DeleteItem(const std::string& id) {
    const std::lock_guard lock(mutex);
    Statement(database, "DELETE FROM items WHERE id = ?").Bind(id).Run();
    ++matchedState;
    ++shownState;
    // What publishedCodes holds under this id must go along with the item.
    publishedCodes.Forget(id);
}

// An item created exactly at the given time stays. Searches do not show unpublished items, so no
// counter is raised.
std::int64_t SqliteStore::RemoveUnpublishedItems(std::int64_t createdBefore) {
    const std::lock_guard lock(mutex);
    Statement(database, "DELETE FROM items WHERE version_id IS NULL AND created < ?").Bind(createdBefore).Run();
    // This tells the rows removed by the connection's latest delete, so it must be read before the
    // lock is released and another write runs.
    return sqlite3_changes(database.Handle());
}

std::shared_ptr<const Store::Page> SqliteStore::SearchItems(const Search& search, int page, int perPage) {
    // Plays change levels' rates, which only searches by rates read: those follow every write of the store. The
    // state is read before the search, so that an answer is never kept for a state later than its own.
    const bool byRate = search.lowestRate > 0 || search.highestRate < 1;
    // Each state only grows, so their sum does, and it has grown once either has.
    const std::uint64_t state = byRate                                 ? mutex.State()
                                : search.order == Order::Likes         ? shownState + likedState
                                : search.order == Order::Subscriptions ? shownState + subscribedState
                                                                       : shownState.load();
    // The function runs the search only when no page is kept under this key and state. The key
    // includes page and perPage, so the pages of one search are kept apart.
    return searches.FindOrRead(store_caches::SearchKey(search, page, perPage), state,
                               [&] { return std::make_shared<const Page>(FindItems(search, page, perPage)); });
}

// Pages count from 0. The conditions are gathered first, then the total is found, and the total
// decides which of the two forms reads the page.
Store::Page SqliteStore::FindItems(const Search& search, int page, int perPage) {
    // Only fixed fragments reach the SQL; every value is bound. Each condition comes in two forms: `tested`, to try
    // on each level that a walk in the order's index comes to, and `narrowed`, which lets an index of the condition
    // find its levels first.
    std::string tested = " WHERE items.version_id IS NOT NULL";
    std::string narrowed = tested;
    std::vector<Statement::Value> testedValues;
    std::vector<Statement::Value> narrowedValues;
    // Values are bound by position, so a condition and its values must be added together and in
    // the same order. Adding text to one form without its value would shift all the values after
    // it.
    const auto both = [&](const std::string& condition, const std::vector<Statement::Value>& values) {
        tested += condition;
        narrowed += condition;
        testedValues.insert(testedValues.end(), values.begin(), values.end());
        narrowedValues.insert(narrowedValues.end(), values.begin(), values.end());
    };
    if (!search.nameText.empty()) {
        // The index finds every name that holds the text's trigrams in a row, in any case; the same test as
        // without it then decides, so that the index only narrows. Under three characters a text has no trigram.
        if (CharacterCount(search.nameText) >= 3) {
            // Only the narrowed form gets this condition and its value, so from here on the two
            // lists can differ in length.
            narrowed += " AND items.rowid IN (SELECT rowid FROM item_names WHERE item_names MATCH ?)";
            narrowedValues.emplace_back(LiteralPhrase(search.nameText));
        }
        both(" AND instr(lower(items.name), lower(?)) > 0", {search.nameText});
    }
    if (!search.owner.empty()) both(" AND items.owner = ?", {search.owner});
    if (search.updatedSince > 0) both(" AND items.updated >= ?", {search.updatedSince});
    // A level must hold all the properties asked for, since each adds a condition of its own.
    for (const auto& [key, value] : search.properties) {
        tested +=
            " AND EXISTS (SELECT 1 FROM item_properties p WHERE p.item_id = items.id AND p.key = ? AND "
            "p.value = ?)";
        narrowed += " AND items.id IN (SELECT item_id FROM item_properties WHERE key = ? AND value = ?)";
        // Two values per property, the key before the value, as both texts above expect them.
        for (auto* values : {&testedValues, &narrowedValues}) {
            values->emplace_back(key);
            values->emplace_back(value);
        }
    }
    // The full range from 0 to 1 adds no condition, so levels nobody has tried still show up. Any
    // narrower range leaves them out, as attempt > 0 also keeps the division from having a zero
    // below. The cast makes 3 successes in 4 attempts 0.75; whole numbers would give 0.
    if (search.lowestRate > 0 || search.highestRate < 1) {
        both(
            " AND EXISTS (SELECT 1 FROM level_counters c WHERE c.map_id = items.id AND c.attempt > 0 AND "
            "CAST(c.success AS REAL) / c.attempt BETWEEN ? AND ?)",
            {search.lowestRate, search.highestRate});
    }

    // Read before the reading begins, so that a count is never kept for a later state than its own.
    const std::uint64_t state = matchedState.load();
    const Reading reading(*this, idleSearchReaders);
    // The ready count of published levels answers a search without conditions and serves the
    // estimate below for the others.
    Statement published(*reading.database, "SELECT published FROM item_totals");
    published.Step();
    const std::int64_t all = published.Number(0);
    Page result;
    // Each condition binds at least one value, so an empty list means that there is no condition.
    result.total =
        testedValues.empty() ? all : CountMatches(*reading.database, state, search, narrowed, narrowedValues);
    // Widened before the multiplication, so that a high page number does not overflow an int. Page
    // 2 of 20 begins after 40 matches.
    const std::int64_t first = std::int64_t{page} * perPage;
    // Past the end the answer still carries the total, with no items.
    if (first >= result.total) return result;
    // A walk in the order's index meets a match about every all / total levels, and stops at the page's end; the
    // matches found through the conditions' indexes are all read and sorted. Each takes the one that reads fewer.
    const bool walk = (first + perPage) * all < result.total * result.total;
    // The test above for the first page of 20 among 10,000 levels: with 1,000 matches, 20 * 10,000
    // is less than 1,000 * 1,000, so it walks, past some 200 levels. With 100 matches it is not
    // less than 100 * 100, so those 100 are read and sorted. Without conditions, all pages but the
    // last are walked. The index and the order must be changed together: INDEXED BY makes
    // preparing fail when the named index cannot be used.
    const auto [index, order] =
        search.order == Order::Likes ? std::pair{"items_best_liked", "items.like_count DESC, items.updated DESC"}
        : search.order == Order::Subscriptions
            ? std::pair{"items_most_subscribed", "items.subscription_count DESC, items.updated DESC"}
            : std::pair{"items_newest", "items.updated DESC"};
    // `+` keeps an index from serving the order, where it is not to be walked.
    const std::string sql =
        walk ? fmt::format("SELECT {} FROM items INDEXED BY {} {} {} ORDER BY {}, items.rowid DESC LIMIT ? OFFSET ?",
                           kItemColumns, index, kVersionJoin, tested, order)
             : fmt::format("SELECT {} FROM items {} {} ORDER BY +{}, items.rowid DESC LIMIT ? OFFSET ?", kItemColumns,
                           kVersionJoin, narrowed, order);
    // Both texts end their order with the rowid, so levels with equal counts and times keep one
    // order and do not turn up on two pages.
    Statement rows(*reading.database, sql.c_str());
    // The list must belong to the chosen text: a search for "cave" by one owner has two values in
    // the tested form and three in the narrowed one. The limit and the offset come last in both.
    rows.Bind(walk ? testedValues : narrowedValues).Bind(std::int64_t{perPage}).Bind(first);
    while (rows.Step()) result.items.push_back(ReadItem(rows));
    ReadProperties(*reading.database, result.items);
    store_rows::KeepOrdersCounts(search.order, result.items);
    return result;
}

// Counts with the narrowed form, since a count has to find all matches and gains nothing from a
// walk in order. The caller reads the state before its Reading begins and passes it on.
std::int64_t SqliteStore::CountMatches(Connection& database, std::uint64_t state, const Search& search,
                                       const std::string& narrowed, const std::vector<Statement::Value>& values) {
    // Plays change a level's rate all the time: a count by rates is not worth keeping.
    const bool byRate = search.lowestRate > 0 || search.highestRate < 1;
    // The key is made without page or perPage, so the pages of one search share a count.
    std::string key = SearchTotals::Key(search);
    if (!byRate) {
        if (const auto kept = totals.Find(key, state)) return *kept;
    }
    Statement count(database, ("SELECT count(*) FROM items" + narrowed).c_str());
    count.Bind(values).Step();
    const std::int64_t total = count.Number(0);
    if (!byRate) totals.Keep(std::move(key), state, total);
    return total;
}

// Has no condition on the version, so the owner also sees unpublished items.
Store::Page SqliteStore::OwnItems(const std::string& owner, int page, int perPage) {
    return ReadPage(" WHERE items.owner = ?", {owner}, kNewestFirst, page, perPage);
}

// A subscribed item without a version is neither listed nor counted.
Store::Page SqliteStore::SubscribedItems(const std::string& userId, int page, int perPage) {
    return ReadPage(
        " WHERE items.version_id IS NOT NULL AND items.id IN "
        "(SELECT item_id FROM subscriptions WHERE user_id = ?)",
        {userId}, kNewestFirst, page, perPage);
}

Store::Flags SqliteStore::PlayerFlags(const std::string& itemId, const std::string& userId) {
    const Reading reading(*this);
    // Binds the item and then the player, so the SQL given to it must name them in that order.
    const auto has = [&](const char* sql) {
        return Statement(*reading.database, sql).Bind(itemId).Bind(userId).Step();
    };
    return {has("SELECT 1 FROM likes WHERE item_id = ? AND user_id = ?"),
            has("SELECT 1 FROM subscriptions WHERE item_id = ? AND user_id = ?")};
}

// Setting a like twice or removing one that is not there changes no row. The counter is part of
// the state of searches in the order of likes only, so a like leaves the kept pages of the other
// orders in use.
void SqliteStore::SetLike(const std::string& itemId, const std::string& userId, bool liked) {
    SetFlag(liked ? "INSERT OR IGNORE INTO likes (item_id, user_id) VALUES (?, ?)"
                  : "DELETE FROM likes WHERE item_id = ? AND user_id = ?",
            itemId, userId, likedState);
}

void SqliteStore::SetSubscription(const std::string& itemId, const std::string& userId, bool subscribed) {
    SetFlag(subscribed ? "INSERT OR IGNORE INTO subscriptions (item_id, user_id) VALUES (?, ?)"
                       : "DELETE FROM subscriptions WHERE item_id = ? AND user_id = ?",
            itemId, userId, subscribedState);
}

// Answers true for a player's first report of the item. A later one replaces the reason and the
// time and answers false.
bool SqliteStore::ReportItem(const std::string& itemId, const LevelReport& report) {
    const std::lock_guard lock(mutex);
    Transaction transaction(*this);
    // Asked before the write, since afterwards the row is there in either case.
    const bool known = Statement(database, "SELECT 1 FROM item_reports WHERE item_id = ? AND user_id = ?")
                           .Bind(itemId)
                           .Bind(report.userId)
                           .Step();
    Statement(database,
              "INSERT INTO item_reports (item_id, user_id, reason, created) VALUES (?, ?, ?, ?) "
              "ON CONFLICT DO UPDATE SET reason = excluded.reason, created = excluded.created")
        .Bind(itemId)
        .Bind(report.userId)
        .Bind(report.reason)
        .Bind(report.created)
        .Run();
    transaction.Commit();
    return !known;
}

std::vector<Store::LevelReport> SqliteStore::ItemReports(const std::string& itemId) {
    const std::lock_guard lock(mutex);
    std::vector<LevelReport> reports;
    Statement rows(
        database,
        "SELECT user_id, reason, created FROM item_reports WHERE item_id = ? ORDER BY created DESC, rowid DESC");
    rows.Bind(itemId);
    while (rows.Step()) reports.push_back({rows.Text(0), rows.Text(1), rows.Number(2)});
    return reports;
}

// UNION drops duplicates, so a file that an item shares with its version comes once. File names
// stand in three tables: one more table of them would have to be added here and in ItemFiles,
// NamesFile and OwnerBytes.
std::vector<std::string> SqliteStore::KeptFiles() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> files;
    Statement all(database,
                  "SELECT file FROM items WHERE file != '' UNION SELECT file FROM versions "
                  "UNION SELECT file FROM item_pictures");
    while (all.Step()) files.push_back(all.Text(0));
    return files;
}

std::vector<std::string> SqliteStore::ItemFiles(const std::string& id) {
    // On a reader: every post on a shared level asks, and under the writer's lock each would wait for the group
    // being written, and hold up the next.
    const Reading reading(*this);
    std::vector<std::string> files;
    Statement all(*reading.database,
                  "SELECT file FROM items WHERE id = ?1 AND file != '' UNION SELECT file FROM versions "
                  "WHERE item_id = ?1 UNION SELECT file FROM item_pictures WHERE item_id = ?1");
    // ?1 is a single parameter however often it appears, so one Bind fills all three places.
    for (all.Bind(id); all.Step();) files.push_back(all.Text(0));
    return files;
}

bool SqliteStore::NamesFile(const std::string& file) {
    const std::lock_guard lock(mutex);
    return Statement(database,
                     "SELECT 1 WHERE EXISTS (SELECT 1 FROM items WHERE file = ?1) OR EXISTS (SELECT 1 "
                     "FROM versions WHERE file = ?1) OR EXISTS (SELECT 1 FROM item_pictures WHERE file = ?1)")
        .Bind(file)
        .Step();
}

// Sums the files of all items of this item's owner, each file once at its largest recorded size. A
// file of 30 held by an item and again by a version that recorded 0, with a picture of 5, makes
// 35. It runs on the writer's connection within the caller's transaction, and so counts the row
// just written there. An unknown item gives 0.
std::int64_t SqliteStore::OwnerBytes(const std::string& itemId) {
    Statement total(database,
                    "WITH owner AS (SELECT owner FROM items WHERE id = ?), "
                    "mine AS (SELECT id FROM items WHERE owner = (SELECT owner FROM owner)) "
                    "SELECT coalesce(sum(bytes), 0) FROM (SELECT file, max(bytes) AS bytes FROM ("
                    "SELECT file, file_bytes AS bytes FROM items WHERE id IN mine AND file != '' "
                    "UNION ALL SELECT file, file_bytes FROM versions WHERE item_id IN mine "
                    "UNION ALL SELECT file, bytes FROM item_pictures WHERE item_id IN mine) GROUP BY file)");
    total.Bind(itemId).Step();
    return total.Number(0);
}

// The statement must take the item and then the player. If it throws, the counter stays as it was.
void SqliteStore::SetFlag(const char* sql, const std::string& itemId, const std::string& userId,
                          std::atomic<std::uint64_t>& state) {
    const std::lock_guard lock(mutex);
    Statement(database, sql).Bind(itemId).Bind(userId).Run();
    ++state;
}

// Takes no lock and opens no transaction: both are the caller's, so an item and its properties are
// committed together.
void SqliteStore::WriteProperties(const std::string& id, const std::map<std::string, std::string>& properties) {
    for (const auto& [key, value] : properties) {
        // The statement goes back to the connection at the end of each round, where the next round
        // can take it ready prepared.
        Statement(database, "INSERT INTO item_properties (item_id, key, value) VALUES (?, ?, ?)")
            .Bind(id)
            .Bind(key)
            .Bind(value)
            .Run();
    }
}

// The connection is the caller's, already held under its lock or Reading. The columns must stay in
// the order of Version's fields.
std::optional<Store::Version> SqliteStore::ReadVersion(Connection& database, const std::string& itemId,
                                                       const std::string& versionId) {
    Statement found(database, "SELECT id, name, description, file, created FROM versions WHERE item_id = ? AND id = ?");
    if (!found.Bind(itemId).Bind(versionId).Step()) return std::nullopt;
    return Version{found.Text(0), found.Text(1), found.Text(2), found.Text(3), found.Number(4)};
}

void SqliteStore::ReadProperties(Connection& database, std::vector<Item>& items) {
    // The text below begins with one placeholder, which would have no value to bind.
    if (items.empty()) return;
    std::string sql = "SELECT item_id, key, value FROM item_properties WHERE item_id IN (?";
    // Three items make IN (?, ?, ?). Each page length is a text of its own, and so a prepared
    // statement of its own.
    for (std::size_t i = 1; i < items.size(); ++i) sql += ", ?";
    Statement rows(database, (sql + ")").c_str());
    // Points into the caller's vector, which must not grow while the rows are read. The ids must
    // differ, as of two equal ones only the first would be filled.
    std::map<std::string, Item*, std::less<>> byId;
    for (Item& item : items) {
        rows.Bind(item.id);
        byId.emplace(item.id, &item);
    }
    while (rows.Step()) byId.at(rows.Text(0))->metadata.properties[rows.Text(1)] = rows.Text(2);
}

// `where` and `order` go into the SQL as they stand and must be fixed text; what varies comes in
// through the values.
Store::Page SqliteStore::ReadPage(const std::string& where, const std::vector<Statement::Value>& values,
                                  const char* order, int page, int perPage) {
    const Reading reading(*this);
    // The total of the matches comes with each row of the page, counted on the way to it. The newest first is a
    // whole order, ending with the rowid, so the page's rows can be picked first and sorted again alike.
    const std::string sql = std::string("SELECT ") + kItemColumns + ", page.total" + kItemSource +
                            " JOIN (SELECT items.rowid AS picked, count(*) OVER () AS total FROM items" + where +
                            order + " LIMIT ? OFFSET ?) AS page ON page.picked = items.rowid" + order;
    Statement rows(*reading.database, sql.c_str());
    // In the order of the placeholders: those of the condition, then the limit, then the offset.
    rows.Bind(values).Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
    Page result;
    while (rows.Step()) {
        result.items.push_back(ReadItem(rows));
        // The total stands right behind the item's columns. It is counted before the limit
        // applies: of 45 matches, page 1 of 20 brings 20 rows that each say 45.
        result.total = rows.Number(kItemColumnCount);
    }
    // With those 45 matches, page 3 starts at 60 and is empty, and the count below still answers
    // 45.
    if (result.items.empty()) {
        // Past the last page no row carries the total.
        Statement count(*reading.database, ("SELECT count(*) FROM items" + where).c_str());
        count.Bind(values).Step();
        result.total = count.Number(0);
    }
    ReadProperties(*reading.database, result.items);
    return result;
}

}  // namespace tarnwick::sqlite
