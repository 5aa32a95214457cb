#include "server/postgres_items.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <fmt/format.h>

#include "server/search_answers.h"
#include "server/store_rows.h"

namespace tarnwick::postgres {
namespace {

using store_rows::kItemColumnCount;
using store_rows::kItemColumns;
using store_rows::kItemSource;

// An item's properties as one JSON object, after its columns, so that a page is one statement.
constexpr const char* kProperties =
    ", (SELECT json_object_agg(p.key, p.value) FROM item_properties p WHERE p.item_id = items.id)";
constexpr const char* kNewestFirst = " ORDER BY items.updated DESC, items.seq DESC";
// Matches the index on names, so that a search by name reads only the names that hold its trigrams.
constexpr const char* kLowerName = "lower(items.name COLLATE \"C\")";
// The keys of the notices that stale kept searches: the first any change to what a page shows in every order, the
// next two to what only the order by likes or by subscriptions reads, the last to what a search matches.
constexpr const char* kPagesKey = "searches";
constexpr const char* kLikesKey = "likes";
constexpr const char* kSubscriptionsKey = "subscriptions";
constexpr const char* kMatchesKey = "matches";
// How long a count of matches is kept at most.
constexpr std::chrono::seconds kCountsLast{30};
// Connections for searches alone.
constexpr std::size_t kSearchConnections = 8;

/// ASCII letters only, as names are compared: "Ü" and "ü" are two letters to a search.
std::string LowerAscii(std::string text) {
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

/// A pattern that finds the text anywhere, every character of it plain.
std::string ContainsPattern(const std::string& text) {
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + '%';
}

/// An item of a row of kItemColumns and kProperties.
Store::Item ReadItem(const Rows& rows, int row) {
    Store::Item item = store_rows::ItemFrom(Rows::Row{rows, row});
    if (!rows.IsNull(row, kItemColumnCount)) {
        const nlohmann::json properties = nlohmann::json::parse(rows.Text(row, kItemColumnCount));
        for (auto property = properties.begin(); property != properties.end(); ++property) {
            item.metadata.properties[property.key()] = property->get<std::string>();
        }
    }
    return item;
}

std::string Placeholder(std::size_t number) { return "$" + std::to_string(number); }

}  // namespace

ItemReads::ItemReads(const std::string& address, Notices& notices, std::chrono::milliseconds freshness)
    : searchPool(address, kSearchConnections),
      notices(notices),
      freshness(std::max(freshness, std::chrono::milliseconds(1))) {}

std::optional<Store::Item> ItemReads::Find(Pool& pool, const std::string& id) {
    auto connection = pool.Take();
    const Rows found = connection->Query(
        std::string("SELECT ") + kItemColumns + kProperties + kItemSource + " WHERE items.id = $1", {id});
    if (found.Empty()) return std::nullopt;
    return ReadItem(found, 0);
}

Store::Page ItemReads::List(Pool& pool, const std::string& where, std::vector<Value> values, int page, int perPage) {
    const std::string limit = " LIMIT " + Placeholder(values.size() + 1) + " OFFSET " + Placeholder(values.size() + 2);
    std::vector<Value> paged = values;
    paged.emplace_back(std::int64_t{perPage});
    paged.emplace_back(std::int64_t{page} * perPage);
    auto connection = pool.Take();
    const Rows rows = connection->Query(std::string("SELECT ") + kItemColumns + kProperties + ", count(*) OVER ()" +
                                            kItemSource + where + kNewestFirst + limit,
                                        paged);
    Store::Page result;
    for (int row = 0; row < rows.Count(); ++row) {
        result.items.push_back(ReadItem(rows, row));
        result.total = rows.Number(row, kItemColumnCount + 1);
    }
    // Past the last page no row carries the total.
    if (result.items.empty())
        result.total = connection->Query("SELECT count(*) FROM items" + where, values).Number(0, 0);
    return result;
}

std::shared_ptr<const Store::Page> ItemReads::Search(const Store::Search& search, int page, int perPage) {
    // Taken before the read, so that an answer is never kept for a later state than its own. Plays change a
    // level's rate all the time: a search by rates is not worth keeping, nor anything while the changes of the
    // other services go unheard.
    const Notices::Stamp stamp = search.order == Store::Order::Likes ? notices.Before(kPagesKey, kLikesKey)
                                 : search.order == Store::Order::Subscriptions
                                     ? notices.Before(kPagesKey, kSubscriptionsKey)
                                     : notices.Before(kPagesKey);
    if (search.lowestRate > 0 || search.highestRate < 1 || !stamp.listening) {
        return std::make_shared<const Store::Page>(Read(search, page, perPage));
    }
    const State state{stamp.key, stamp.all, stamp.read.time_since_epoch() / freshness};
    return pages.FindOrRead(store_caches::SearchKey(search, page, perPage), state,
                            [&] { return std::make_shared<const Store::Page>(Read(search, page, perPage)); });
}

Store::Page ItemReads::Read(const Store::Search& search, int page, int perPage) {
    // Only fixed fragments reach the SQL; every value is bound.
    std::string where = " WHERE items.version_id IS NOT NULL";
    std::vector<Value> values;
    const auto bind = [&values](Value value) {
        values.push_back(std::move(value));
        return Placeholder(values.size());
    };
    if (!search.nameText.empty()) {
        where += std::string(" AND ") + kLowerName + " LIKE " + bind(ContainsPattern(LowerAscii(search.nameText)));
    }
    if (!search.owner.empty()) where += " AND items.owner = " + bind(search.owner);
    if (search.updatedSince > 0) where += " AND items.updated >= " + bind(search.updatedSince);
    for (const auto& [name, value] : search.properties) {
        where += " AND EXISTS (SELECT 1 FROM item_properties p WHERE p.item_id = items.id AND p.key = " + bind(name) +
                 " AND p.value = " + bind(value) + ")";
    }
    if (search.lowestRate > 0 || search.highestRate < 1) {
        where +=
            " AND EXISTS (SELECT 1 FROM level_counters c WHERE c.map_id = items.id AND c.attempt > 0 AND "
            "CAST(c.success AS DOUBLE PRECISION) / c.attempt BETWEEN " +
            bind(search.lowestRate) + " AND " + bind(search.highestRate) + ")";
    }
    // Each order is that of an index, which the server walks while the matches are many; few, it finds them
    // through the index of the condition and sorts them.
    const char* order = search.order == Store::Order::Likes
                            ? " ORDER BY items.like_count DESC, items.updated DESC, items.seq DESC"
                        : search.order == Store::Order::Subscriptions
                            ? " ORDER BY items.subscription_count DESC, items.updated DESC, items.seq DESC"
                            : kNewestFirst;
    auto connection = searchPool.Take();
    Store::Page found;
    found.total = CountMatches(*connection, search, where, values);
    if (std::int64_t{page} * perPage < found.total) {
        const std::string limit =
            " LIMIT " + bind(std::int64_t{perPage}) + " OFFSET " + bind(std::int64_t{page} * perPage);
        const Rows rows = connection->Query(
            std::string("SELECT ") + kItemColumns + kProperties + kItemSource + where + order + limit, values);
        for (int row = 0; row < rows.Count(); ++row) found.items.push_back(ReadItem(rows, row));
    }
    store_rows::KeepOrdersCounts(search.order, found.items);
    return found;
}

std::int64_t ItemReads::CountMatches(Connection& connection, const Store::Search& search, const std::string& where,
                                     const std::vector<Value>& values) {
    if (values.empty()) return connection.Query("SELECT published FROM item_totals").Number(0, 0);
    const auto count = [&] { return connection.Query("SELECT count(*) FROM items" + where, values).Number(0, 0); };
    // Plays change a level's rate all the time: a count by rates is not worth keeping.
    const Notices::Stamp stamp = notices.Before(kMatchesKey);
    if (search.lowestRate > 0 || search.highestRate < 1 || !stamp.listening) return count();
    // A count outlives a page: what a search matches changes far less often than what it shows, and a count that a
    // lost notice left behind is a count a little off, which the next change puts right.
    const State state{stamp.key, stamp.all, stamp.read.time_since_epoch() / kCountsLast};
    return totals.FindOrRead(store_caches::SearchTotals::Key(search), state, count);
}

void ItemReads::ChangedLikes() { notices.Changed(kLikesKey); }

void ItemReads::ChangedSubscriptions() { notices.Changed(kSubscriptionsKey); }

void ItemReads::ChangedMatches() {
    notices.Changed(kMatchesKey);
    notices.Changed(kPagesKey);
}

}  // namespace tarnwick::postgres
