#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/crypto.h"
#include "server/store.h"

// What both stores hold alike: the columns of an item and of a player's report, and how a row of them becomes a
// value (a row is anything with Text(column), Number(column) and IsNull(column)); the players' ranking; the rules
// of a token and of a post.
namespace tarnwick::store_rows {

// The columns of an item as every item query reads them, from kItemSource; its properties come after.
constexpr const char* kItemColumns =
    "items.id, items.owner, items.name, "
    // The author is the name the owner's account signed in with, not what the owner wrote.
    "coalesce((SELECT display_name FROM players WHERE players.user_id = items.owner), ''), "
    "items.description, items.cover, items.file, items.created, "
    "items.updated, items.version_id, "
    "items.like_count, items.subscription_count, "
    "versions.id, versions.name, versions.description, versions.file, versions.created";
constexpr int kItemColumnCount = 17;
// An item with its current version, when it has one.
constexpr const char* kItemSource =
    " FROM items LEFT JOIN versions ON versions.item_id = items.id AND versions.id = items.version_id";
// The same join, for a query that names its own way to read `items`.
constexpr const char* kVersionJoin =
    " LEFT JOIN versions ON versions.item_id = items.id AND versions.id = items.version_id";

constexpr const char* kReportColumns =
    "id, reporter_id, reporter_name, reported_id, reported_name, reason, comment, chat_lines, created, acknowledged, "
    "reported_seat";

/// From a row of kItemColumns.
template <typename Row>
Store::Item ItemFrom(const Row& row) {
    Store::Item item{
        .id = row.Text(0),
        .owner = row.Text(1),
        .metadata = {.name = row.Text(2), .author = row.Text(3), .description = row.Text(4), .cover = row.Text(5)},
        .file = row.Text(6),
        .created = row.Number(7),
        .updated = row.Number(8),
        .likes = row.Number(10),
        .subscriptions = row.Number(11)};
    if (!row.IsNull(12)) {
        item.version = Store::Version{row.Text(12), row.Text(13), row.Text(14), row.Text(15), row.Number(16)};
    }
    return item;
}

/// A search's page is kept while nothing that its order reads changes, so it holds only the count that its order
/// sorts by: a like changes no page of the newest levels, and leaves no count there to go stale.
inline void KeepOrdersCounts(Store::Order order, std::vector<Store::Item>& items) {
    for (Store::Item& item : items) {
        if (order != Store::Order::Likes) item.likes = 0;
        if (order != Store::Order::Subscriptions) item.subscriptions = 0;
    }
}

/// From a row of kReportColumns.
template <typename Row>
Store::PlayerReport ReportFrom(const Row& row) {
    Store::PlayerReport report{.id = row.Number(0),
                               .reporterId = row.Text(1),
                               .reporterName = row.Text(2),
                               .reportedId = row.Text(3),
                               .reportedName = row.Text(4),
                               .reason = static_cast<int>(row.Number(5)),
                               .comment = row.Text(6),
                               .created = row.Number(8),
                               .acknowledged = row.Number(9) != 0};
    report.reportedSeat = static_cast<int>(row.Number(10));
    // Lines hold no control characters, so a line feed parts them.
    const std::string lines = row.Text(7);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        report.chatLines.push_back(lines.substr(start, end - start));
        start = end + 1;
    }
    return report;
}

/// The chat lines of a report as one column.
inline std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

/// Whether the token is the one whose salted digest the player's first sign-in kept.
inline bool TokenMatches(const std::string& salt, const std::string& digest, const std::string& token) {
    return Crypto::SecretsEqual(digest, Crypto::Sha256Hex(salt + token));
}

/// Whether the entry would change the player's entry on the board, which holds `nickname` and `value`: a better
/// value or another nickname. Most runs are not a player's best, and such a post needs no write: a value is only
/// ever replaced by a better one.
inline bool Changes(Store::Board board, const std::string& nickname, std::int64_t value, const Store::Entry& entry) {
    const bool asGood = board == Store::Board::Time ? value <= entry.value : value >= entry.value;
    return !asGood || nickname != entry.nickname;
}

/// The players ranked by their reports: `grouped` answers a row for each (its id, the name that its latest report
/// gave it, its reports, how many of them are acknowledged, the latest's time), and `order` sorts them.
struct RankingQuery {
    std::string grouped;
    std::string order;
};
inline RankingQuery RankingSql(Store::Ranking ranking, bool hideAcknowledged) {
    // Only these fixed fragments reach the SQL.
    const bool byReporter = ranking == Store::Ranking::BiggestSubmitters;
    const std::string who = byReporter ? "reporter_id" : "reported_id";
    const std::string name = byReporter ? "reporter_name" : "reported_name";
    const std::string where = hideAcknowledged ? " WHERE acknowledged = 0" : "";
    // One account counts once against another, from whichever seats of its device it reported: the seat is
    // the client's word. Such a pair is acknowledged once all its reports are.
    const std::string pairs =
        "SELECT reporter_id, reported_id, min(acknowledged) AS acknowledged, max(id) AS id, "
        "max(created) AS created FROM player_reports" +
        where + " GROUP BY reporter_id, reported_id";
    const std::string fresh = "sum(CASE WHEN acknowledged = 0 THEN 1 ELSE 0 END)";
    const std::string having = ranking == Store::Ranking::MostReportedWithNew ? " HAVING " + fresh + " > 0" : "";
    // Ties go to the player with the newest report.
    std::string order = ranking == Store::Ranking::MostReportedWithNew ? " ORDER BY " + fresh + " DESC, max(id) DESC"
                                                                       : " ORDER BY count(*) DESC, max(id) DESC";
    std::string grouped = "SELECT " + who + ", (SELECT p." + name + " FROM player_reports p WHERE p." + who + " = r." +
                          who +
                          " ORDER BY p.id DESC LIMIT 1), count(*), sum(acknowledged), "
                          "max(created) FROM (" +
                          pairs + ") r GROUP BY " + who + having;
    return {std::move(grouped), std::move(order)};
}

}  // namespace tarnwick::store_rows
