/*
 * Keeps player reports, bans and featured batches in the store's SQLite tables, and ranks players
 * by SQL that `store_rows` builds. Everything here except the ban check runs on the writer's
 * connection under the store's mutex, reads included. Bans live twice, in the `bans` table and in
 * `knownBans`: the constructor fills the memory from the table, and each later change writes the
 * table first and the memory second.
 */
#include "server/sqlite_store.h"

namespace tarnwick::sqlite {

using store_rows::kReportColumns;

std::int64_t SqliteStore::AddPlayerReport(const PlayerReport& report) {
    const std::lock_guard lock(mutex);
    const std::string lines = store_rows::JoinedLines(report.chatLines);
    // A second report by the same reporter on the same player and seat meets the unique index
    // `player_reports_once` and overwrites the first. The row keeps its id but gets the new time
    // and loses its acknowledgement, so it shows up again as open.
    Statement kept(database,
                   "INSERT INTO player_reports (reporter_id, reporter_name, reported_id, reported_name, reported_seat, "
                   "reason, comment, chat_lines, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                   "ON CONFLICT (reporter_id, reported_id, reported_seat) DO UPDATE SET "
                   "reporter_name = excluded.reporter_name, reported_name = excluded.reported_name, "
                   "reason = excluded.reason, comment = excluded.comment, chat_lines = excluded.chat_lines, "
                   "created = excluded.created, acknowledged = 0 RETURNING id");
    kept.Bind(report.reporterId)
        .Bind(report.reporterName)
        .Bind(report.reportedId)
        .Bind(report.reportedName)
        .Bind(std::int64_t{report.reportedSeat})
        .Bind(std::int64_t{report.reason})
        .Bind(report.comment)
        .Bind(lines)
        .Bind(report.created);
    if (!kept.Step()) throw std::runtime_error("the report was not kept");
    const std::int64_t id = kept.Number(0);
    // Stepping to the end finishes the statement, and with it the implicit transaction that holds
    // the write, before the id is handed out.
    while (kept.Step()) {
    }
    return id;
}

std::optional<Store::PlayerReport> SqliteStore::FindPlayerReport(std::int64_t id) {
    const std::lock_guard lock(mutex);
    // `ReadReport` takes its fields from this column list, so the two must change together.
    Statement found(database, (std::string("SELECT ") + kReportColumns + " FROM player_reports WHERE id = ?").c_str());
    if (!found.Bind(id).Step()) return std::nullopt;
    return ReadReport(found);
}

bool SqliteStore::AcknowledgePlayerReport(std::int64_t id, bool acknowledged) {
    const std::lock_guard lock(mutex);
    Statement(database, "UPDATE player_reports SET acknowledged = ? WHERE id = ?")
        .Bind(std::int64_t{acknowledged})
        .Bind(id)
        .Run();
    // SQLite counts the rows an UPDATE matches, even when the value stays the same: acknowledging
    // twice gives true both times, and false means that no report has the id. The count belongs to
    // the connection, so it has to be read before the mutex is released.
    return sqlite3_changes(database.Handle()) > 0;
}

Store::ReportPage SqliteStore::PlayerReports(const std::string& reportedId, bool hideAcknowledged, int page,
                                             int perPage) {
    const std::lock_guard lock(mutex);
    // The condition that always holds lets each filter be appended with AND, whichever of them
    // apply.
    std::string where = " WHERE 1";
    std::vector<Statement::Value> values;
    if (!reportedId.empty()) {
        where += " AND reported_id = ?";
        // Values are collected in the order of their placeholders, because the same clause is
        // bound twice, once for the count and once for the page.
        values.emplace_back(reportedId);
    }
    if (hideAcknowledged) where += " AND acknowledged = 0";
    ReportPage result;
    Statement count(database, ("SELECT count(*) FROM player_reports" + where).c_str());
    count.Bind(values).Step();
    result.total = count.Number(0);
    // Reports of the same time are ordered by id, so that a row has one fixed place and page
    // borders don't shift between calls.
    Statement rows(database, (std::string("SELECT ") + kReportColumns + " FROM player_reports" + where +
                              " ORDER BY created DESC, id DESC LIMIT ? OFFSET ?")
                                 .c_str());
    // Pages count from zero: page 2 of 20 skips 40 rows. Widening `page` first makes the product
    // 64 bits wide.
    rows.Bind(values).Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
    while (rows.Step()) result.reports.push_back(ReadReport(rows));
    return result;
}

Store::RankingPage SqliteStore::RankPlayers(Ranking ranking, bool hideAcknowledged, int page, int perPage) {
    const std::lock_guard lock(mutex);
    const auto [grouped, order] = store_rows::RankingSql(ranking, hideAcknowledged);
    RankingPage result;
    // Counts the ranked players across all pages; the order is left out since it can't change the
    // count.
    Statement count(database, ("SELECT count(*) FROM (" + grouped + ") AS ranked").c_str());
    count.Step();
    result.total = count.Number(0);
    Statement rows(database, (grouped + order + " LIMIT ? OFFSET ?").c_str());
    rows.Bind(std::int64_t{perPage}).Bind(std::int64_t{page} * perPage);
    while (rows.Step()) {
        // Fields are filled by position, so the columns that `RankingSql` selects must keep this
        // order.
        result.players.push_back(
            {rows.Text(0), rows.Text(1), rows.Number(2), rows.Number(3), rows.Number(4), rows.Number(5)});
    }
    return result;
}

void SqliteStore::SetBan(const std::string& userId, const Ban& ban) {
    const std::lock_guard lock(mutex);
    Statement(database,
              "INSERT INTO bans (user_id, created, seconds, reason) VALUES (?, ?, ?, ?) "
              "ON CONFLICT DO UPDATE SET created = excluded.created, seconds = excluded.seconds, "
              "reason = excluded.reason")
        .Bind(userId)
        .Bind(ban.created)
        .Bind(ban.seconds)
        .Bind(ban.reason)
        .Run();
    // Once it is on the disk; the writer's lock keeps a lift and a ban of the same player in order.
    knownBans.Set(userId, ban);
}

void SqliteStore::LiftBan(const std::string& userId) {
    const std::lock_guard lock(mutex);
    Statement(database, "DELETE FROM bans WHERE user_id = ?").Bind(userId).Run();
    // Still under the mutex, so no `SetBan` can come between the delete and this and have its new
    // ban forgotten.
    knownBans.Lift(userId);
}

std::optional<Store::Ban> SqliteStore::ActiveBan(const std::string& userId, std::int64_t now) {
    // Answered from memory alone, without SQL or the store's mutex, so a check doesn't wait for a
    // write.
    return knownBans.Active(userId, now);
}

// An id of 0 adds a new batch; any other id replaces the name, time and whole code list of an
// existing one. Returns the id in both cases.
std::int64_t SqliteStore::SaveBatch(const Batch& batch) {
    const std::lock_guard lock(mutex);
    // Declared after the lock, so the transaction ends before the mutex is released.
    Transaction transaction(*this);
    std::int64_t id = batch.id;
    if (id == 0) {
        Statement(database, "INSERT INTO featured_batches (name, publish_after) VALUES (?, ?)")
            .Bind(batch.name)
            .Bind(batch.publishAfter)
            .Run();
        id = sqlite3_last_insert_rowid(database.Handle());
    } else {
        Statement(database, "UPDATE featured_batches SET name = ?, publish_after = ? WHERE id = ?")
            .Bind(batch.name)
            .Bind(batch.publishAfter)
            .Bind(id)
            .Run();
        // An unchanged batch still counts as one row, so 0 means that the id is unknown. The throw
        // leaves before the commit.
        if (sqlite3_changes(database.Handle()) == 0) throw std::invalid_argument("no batch has that id");
        // The old codes go first: new ones would collide with them on (batch_id, position), and
        // going from five codes to three would leave positions 3 and 4 behind.
        Statement(database, "DELETE FROM featured_codes WHERE batch_id = ?").Bind(id).Run();
    }
    for (std::size_t position = 0; position < batch.codes.size(); ++position) {
        Statement(database, "INSERT INTO featured_codes (batch_id, position, code) VALUES (?, ?, ?)")
            .Bind(id)
            .Bind(static_cast<std::int64_t>(position))
            .Bind(batch.codes[position])
            .Run();
    }
    transaction.Commit();
    return id;
}

std::vector<Store::Batch> SqliteStore::Batches() {
    const std::lock_guard lock(mutex);
    std::vector<Batch> batches;
    Statement rows(database,
                   "SELECT id, name, publish_after FROM featured_batches ORDER BY publish_after DESC, id DESC");
    while (rows.Step()) batches.push_back({rows.Number(0), rows.Text(1), rows.Number(2), {}});
    // Codes are read in a second pass, one query per batch; a batch without codes stays in the
    // result with an empty list.
    for (Batch& batch : batches) {
        Statement codes(database, "SELECT code FROM featured_codes WHERE batch_id = ? ORDER BY position");
        codes.Bind(batch.id);
        while (codes.Step()) batch.codes.push_back(codes.Text(0));
    }
    return batches;
}

bool SqliteStore::DeleteBatch(std::int64_t id) {
    const std::lock_guard lock(mutex);
    // The batch's codes go with it through ON DELETE CASCADE, which works because the constructor
    // turns `foreign_keys` on for this connection. Rows removed that way aren't in
    // `sqlite3_changes`, which counts the batch alone.
    Statement(database, "DELETE FROM featured_batches WHERE id = ?").Bind(id).Run();
    return sqlite3_changes(database.Handle()) > 0;
}

}  // namespace tarnwick::sqlite
