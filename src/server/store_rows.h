#pragma once

#include <algorithm>
#include <string>

#include "server/store.h"

// What both stores read alike: the columns of an item and of a player's report, and how a row of them becomes a
// value. A row is anything with Text(column), Number(column) and IsNull(column).
namespace tarnwick::store_rows {

// The columns of an item as every item query reads them, from kItemSource; its properties come after.
constexpr const char* kItemColumns =
    "items.id, items.owner, items.name, "
    // The author is the name the owner's account signed in with, not what the owner wrote.
    "coalesce((SELECT display_name FROM players WHERE players.user_id = items.owner), ''), "
    "items.description, items.cover, items.file, items.created, "
    "items.updated, items.version_id, "
    "(SELECT count(*) FROM likes WHERE likes.item_id = items.id) AS like_count, "
    "(SELECT count(*) FROM subscriptions WHERE subscriptions.item_id = items.id) AS subscription_count, "
    "versions.id, versions.name, versions.description, versions.file, versions.created";
constexpr int kItemColumnCount = 17;
// An item with its current version, when it has one.
constexpr const char* kItemSource =
    " FROM items LEFT JOIN versions ON versions.item_id = items.id AND versions.id = items.version_id";

constexpr const char* kReportColumns =
    "id, reporter_id, reporter_name, reported_id, reported_name, reason, comment, chat_lines, created, acknowledged, "
    "reported_seat";

/// From a row of kItemColumns.
template <typename Row>
Store::Item ItemFrom(const Row& row) {
    Store::Item item{.id = row.Text(0),
                     .owner = row.Text(1),
                     .metadata = {.name = row.Text(2),
                                  .author = row.Text(3),
                                  .description = row.Text(4),
                                  .cover = row.Text(5)},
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

}  // namespace tarnwick::store_rows
