#include "server/sqlite_schema.h"

#include <array>
#include <string>

#include "engine/core/log.h"

namespace tarnwick::sqlite {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
    user_id TEXT PRIMARY KEY,
    salt TEXT NOT NULL,
    token_digest TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS level_counters (
    map_id TEXT PRIMARY KEY,
    share INTEGER NOT NULL DEFAULT 0,
    success INTEGER NOT NULL DEFAULT 0,
    attempt INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS board_entries (
    board INTEGER NOT NULL,
    map_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    nickname TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (board, map_id, user_id)
);
CREATE INDEX IF NOT EXISTS board_order ON board_entries (board, map_id, value);
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS items (
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL,
    name TEXT NOT NULL,
    author TEXT NOT NULL,
    description TEXT NOT NULL,
    cover TEXT NOT NULL,
    file TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    version_id TEXT
);
CREATE INDEX IF NOT EXISTS items_by_owner ON items (owner, updated);
CREATE INDEX IF NOT EXISTS items_by_update ON items (updated);
CREATE TABLE IF NOT EXISTS item_properties (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (item_id, key)
);
CREATE TABLE IF NOT EXISTS item_pictures (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    file TEXT NOT NULL,
    PRIMARY KEY (item_id, file)
);
CREATE TABLE IF NOT EXISTS versions (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    id TEXT NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    file TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (item_id, id)
);
CREATE TABLE IF NOT EXISTS likes (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE TABLE IF NOT EXISTS subscriptions (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE INDEX IF NOT EXISTS subscriptions_by_player ON subscriptions (user_id);
CREATE TABLE IF NOT EXISTS item_reports (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    reason TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE TABLE IF NOT EXISTS player_reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter_id TEXT NOT NULL,
    reporter_name TEXT NOT NULL,
    reported_id TEXT NOT NULL,
    reported_name TEXT NOT NULL,
    reason INTEGER NOT NULL,
    comment TEXT NOT NULL,
    chat_lines TEXT NOT NULL,
    created INTEGER NOT NULL,
    acknowledged INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS player_reports_by_reported ON player_reports (reported_id, created);
CREATE TABLE IF NOT EXISTS bans (
    user_id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    reason TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS featured_batches (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    publish_after INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS featured_codes (
    batch_id INTEGER NOT NULL REFERENCES featured_batches (id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    code TEXT NOT NULL,
    PRIMARY KEY (batch_id, position)
);
)";

// What each version of the store adds to the one before, in order; `PRAGMA user_version` counts those applied. A
// store written before a step gets it on open, in one transaction with the count, so nothing is half upgraded.
constexpr std::array kUpgrades = {
    // Searches find names through their trigrams. The index holds no text of its own: it reads names from `items`
    // by rowid, which is why nothing may renumber the items (no VACUUM; their rowid is also every list's tie-break).
    R"(
CREATE VIRTUAL TABLE item_names USING fts5 (name, content = 'items', content_rowid = 'rowid', tokenize = 'trigram');
INSERT INTO item_names (item_names) VALUES ('rebuild');
CREATE TRIGGER item_names_insert AFTER INSERT ON items BEGIN
    INSERT INTO item_names (rowid, name) VALUES (new.rowid, new.name);
END;
CREATE TRIGGER item_names_delete AFTER DELETE ON items BEGIN
    INSERT INTO item_names (item_names, rowid, name) VALUES ('delete', old.rowid, old.name);
END;
CREATE TRIGGER item_names_update AFTER UPDATE OF name ON items BEGIN
    INSERT INTO item_names (item_names, rowid, name) VALUES ('delete', old.rowid, old.name);
    INSERT INTO item_names (rowid, name) VALUES (new.rowid, new.name);
END;
)",
    // Reports are one per reporter and reported player (each guest of a device being a player of their own), and
    // carry the names that the service knows. Of the reports kept before, each pair's latest stands.
    R"(
ALTER TABLE players ADD COLUMN display_name TEXT NOT NULL DEFAULT '';
ALTER TABLE player_reports ADD COLUMN reported_seat INTEGER NOT NULL DEFAULT 1;
DELETE FROM player_reports WHERE id NOT IN
    (SELECT max(id) FROM player_reports GROUP BY reporter_id, reported_id, reported_seat);
CREATE UNIQUE INDEX player_reports_once ON player_reports (reporter_id, reported_id, reported_seat);
CREATE INDEX items_unpublished ON items (created) WHERE version_id IS NULL;
)",
    // Each reference to a file knows its size, so that an account's share of the disk is counted where it is kept
    // (files kept before count as empty), and a file that a level lets go is found to be named elsewhere or not.
    R"(
ALTER TABLE items ADD COLUMN file_bytes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE versions ADD COLUMN file_bytes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE item_pictures ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
CREATE INDEX items_by_file ON items (file);
CREATE INDEX versions_by_file ON versions (file);
CREATE INDEX item_pictures_by_file ON item_pictures (file);
)",
    // Boards hold only what a run can give. Which entries kept before could not be given only the service can tell,
    // from its levels: it drops them once it has opened the store, together with this mark.
    R"(
CREATE TABLE IF NOT EXISTS boards_unchecked (one INTEGER PRIMARY KEY CHECK (one = 1));
INSERT OR IGNORE INTO boards_unchecked VALUES (1);
)",
    // A level carries its counts of likes and subscriptions, and the store its count of published levels, each
    // kept by the write that changes it, so that no search counts them; each order of a search has an index to
    // walk. The counts that stood are counted once here.
    R"(
ALTER TABLE items ADD COLUMN like_count INTEGER NOT NULL DEFAULT 0;
ALTER TABLE items ADD COLUMN subscription_count INTEGER NOT NULL DEFAULT 0;
UPDATE items SET like_count = (SELECT count(*) FROM likes WHERE likes.item_id = items.id),
    subscription_count = (SELECT count(*) FROM subscriptions WHERE subscriptions.item_id = items.id);
CREATE TRIGGER like_counted AFTER INSERT ON likes BEGIN
    UPDATE items SET like_count = like_count + 1 WHERE id = new.item_id;
END;
CREATE TRIGGER like_uncounted AFTER DELETE ON likes BEGIN
    UPDATE items SET like_count = like_count - 1 WHERE id = old.item_id;
END;
CREATE TRIGGER subscription_counted AFTER INSERT ON subscriptions BEGIN
    UPDATE items SET subscription_count = subscription_count + 1 WHERE id = new.item_id;
END;
CREATE TRIGGER subscription_uncounted AFTER DELETE ON subscriptions BEGIN
    UPDATE items SET subscription_count = subscription_count - 1 WHERE id = old.item_id;
END;
CREATE TABLE item_totals (
    one INTEGER PRIMARY KEY CHECK (one = 1),
    published INTEGER NOT NULL
);
INSERT INTO item_totals SELECT 1, count(*) FROM items WHERE version_id IS NOT NULL;
CREATE TRIGGER published_made AFTER INSERT ON items WHEN new.version_id IS NOT NULL BEGIN
    UPDATE item_totals SET published = published + 1;
END;
CREATE TRIGGER published_counted AFTER UPDATE OF version_id ON items
    WHEN old.version_id IS NULL AND new.version_id IS NOT NULL BEGIN
    UPDATE item_totals SET published = published + 1;
END;
CREATE TRIGGER published_uncounted AFTER DELETE ON items WHEN old.version_id IS NOT NULL BEGIN
    UPDATE item_totals SET published = published - 1;
END;
CREATE INDEX items_newest ON items (updated) WHERE version_id IS NOT NULL;
CREATE INDEX items_best_liked ON items (like_count, updated) WHERE version_id IS NOT NULL;
CREATE INDEX items_most_subscribed ON items (subscription_count, updated) WHERE version_id IS NOT NULL;
CREATE INDEX item_properties_by_value ON item_properties (key, value);
)",
};

/// One transaction, rolled back unless committed.
class Upgrading {
public:
    explicit Upgrading(sqlite3* database) : database(database) { Execute(database, "BEGIN IMMEDIATE"); }
    ~Upgrading() {
        if (!committed) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Upgrading(const Upgrading&) = delete;
    Upgrading& operator=(const Upgrading&) = delete;
    void Commit() {
        Execute(database, "COMMIT");
        committed = true;
    }

private:
    sqlite3* database;
    bool committed = false;
};

}  // namespace

void BringUpToDate(Connection& database) {
    Execute(database.Handle(), kSchema);
    Statement applied(database, "PRAGMA user_version");
    applied.Step();
    const auto version = static_cast<std::size_t>(applied.Number(0));
    for (std::size_t step = version; step < kUpgrades.size(); ++step) {
        Upgrading transaction(database.Handle());
        Execute(database.Handle(), kUpgrades[step]);
        // A pragma takes no bound value; the number is ours.
        Execute(database.Handle(), ("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
        transaction.Commit();
        Log::Info("The store was brought to version {}", step + 1);
    }
}

}  // namespace tarnwick::sqlite
