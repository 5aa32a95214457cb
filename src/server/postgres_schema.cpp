#include "server/postgres_schema.h"

#include <array>
#include <string>

#include "engine/core/log.h"

namespace tarnwick::postgres {
namespace {

// What each version of the store adds to the one before, in order; `store_version` counts those applied. Every
// service that opens the store brings it up to date under one lock, so two that start together upgrade it once.
// Ties in every list go to the row made first: `seq` is that order, as the row id is in the embedded store.
constexpr std::array kUpgrades = {
    R"(
CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE TABLE players (
    user_id TEXT PRIMARY KEY,
    salt TEXT NOT NULL,
    token_digest TEXT NOT NULL,
    display_name TEXT NOT NULL DEFAULT ''
);
CREATE TABLE level_counters (
    map_id TEXT PRIMARY KEY,
    share BIGINT NOT NULL DEFAULT 0,
    success BIGINT NOT NULL DEFAULT 0,
    attempt BIGINT NOT NULL DEFAULT 0
);
CREATE TABLE board_entries (
    board INTEGER NOT NULL,
    map_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    nickname TEXT NOT NULL,
    value BIGINT NOT NULL,
    seq BIGSERIAL,
    PRIMARY KEY (board, map_id, user_id)
);
CREATE INDEX board_order ON board_entries (board, map_id, value, seq);
CREATE TABLE sessions (
    digest TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    expires BIGINT NOT NULL
);
CREATE INDEX sessions_by_expiry ON sessions (expires);
CREATE TABLE items (
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL,
    name TEXT NOT NULL,
    author TEXT NOT NULL,
    description TEXT NOT NULL,
    cover TEXT NOT NULL,
    file TEXT NOT NULL DEFAULT '',
    file_bytes BIGINT NOT NULL DEFAULT 0,
    created BIGINT NOT NULL,
    updated BIGINT NOT NULL,
    version_id TEXT,
    seq BIGSERIAL
);
CREATE INDEX items_by_owner ON items (owner, updated);
CREATE INDEX items_by_update ON items (updated, seq);
CREATE INDEX items_unpublished ON items (created) WHERE version_id IS NULL;
CREATE INDEX items_name_trigrams ON items USING gin (lower(name COLLATE "C") gin_trgm_ops);
CREATE TABLE item_properties (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (item_id, key)
);
CREATE TABLE item_pictures (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    file TEXT NOT NULL,
    bytes BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (item_id, file)
);
CREATE TABLE versions (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    id TEXT NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    file TEXT NOT NULL,
    file_bytes BIGINT NOT NULL DEFAULT 0,
    created BIGINT NOT NULL,
    seq BIGSERIAL,
    PRIMARY KEY (item_id, id)
);
CREATE TABLE likes (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE TABLE subscriptions (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    PRIMARY KEY (item_id, user_id)
);
CREATE INDEX subscriptions_by_player ON subscriptions (user_id);
CREATE TABLE item_reports (
    item_id TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    reason TEXT NOT NULL,
    created BIGINT NOT NULL,
    seq BIGSERIAL,
    PRIMARY KEY (item_id, user_id)
);
CREATE TABLE player_reports (
    id BIGSERIAL PRIMARY KEY,
    reporter_id TEXT NOT NULL,
    reporter_name TEXT NOT NULL,
    reported_id TEXT NOT NULL,
    reported_name TEXT NOT NULL,
    reported_seat INTEGER NOT NULL DEFAULT 1,
    reason INTEGER NOT NULL,
    comment TEXT NOT NULL,
    chat_lines TEXT NOT NULL,
    created BIGINT NOT NULL,
    acknowledged INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX player_reports_by_reported ON player_reports (reported_id, created);
CREATE UNIQUE INDEX player_reports_once ON player_reports (reporter_id, reported_id, reported_seat);
CREATE TABLE bans (
    user_id TEXT PRIMARY KEY,
    created BIGINT NOT NULL,
    seconds BIGINT NOT NULL,
    reason TEXT NOT NULL
);
CREATE TABLE featured_batches (
    id BIGSERIAL PRIMARY KEY,
    name TEXT NOT NULL,
    publish_after BIGINT NOT NULL
);
CREATE TABLE featured_codes (
    batch_id BIGINT NOT NULL REFERENCES featured_batches (id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    code TEXT NOT NULL,
    PRIMARY KEY (batch_id, position)
);
)",
    // A file that a level lets go is found to be named elsewhere or not.
    R"(
CREATE INDEX items_by_file ON items (file);
CREATE INDEX versions_by_file ON versions (file);
CREATE INDEX item_pictures_by_file ON item_pictures (file);
)",
    // The rooms, for the services that share the database. A room's state, which only the room service reads, is
    // one JSON text; what rooms are counted by has columns of its own.
    R"(
CREATE TABLE rooms (
    code TEXT PRIMARY KEY,
    number BIGSERIAL,
    owner_id TEXT NOT NULL,
    holder TEXT NOT NULL,
    record TEXT NOT NULL
);
CREATE INDEX rooms_by_owner ON rooms (owner_id);
CREATE INDEX rooms_by_holder ON rooms (holder);
-- A digest of the keys that the first service brought, which every later one must share.
CREATE TABLE community (
    one INTEGER PRIMARY KEY CHECK (one = 1),
    keys_digest TEXT NOT NULL
);
)",
    // Points boards read best first too: highest value, then the earlier post.
    R"(
CREATE INDEX board_order_highest ON board_entries (board, map_id, (-value), seq);
)",
    // Boards hold only what a run can give. Which entries kept before could not be given only the services can tell,
    // from their levels: the first to open the store drops them, together with this mark.
    R"(
CREATE TABLE IF NOT EXISTS boards_unchecked (one INTEGER PRIMARY KEY CHECK (one = 1));
INSERT INTO boards_unchecked VALUES (1) ON CONFLICT DO NOTHING;
)",
    // What the services of a community hold as one. The keys themselves, so that a change of them reaches every
    // service, and the digests of those that they replaced, so that a service that missed a change takes up the
    // new ones rather than being refused; and the operator's lists (the moderators, the listed words) as their
    // files hold them, with when the file was written.
    R"(
ALTER TABLE community ADD COLUMN keys TEXT NOT NULL DEFAULT '';
ALTER TABLE community ADD COLUMN replaced TEXT NOT NULL DEFAULT '';
CREATE TABLE community_texts (
    name TEXT PRIMARY KEY,
    content TEXT NOT NULL,
    changed BIGINT NOT NULL
);
)",
    // A level carries its counts of likes and subscriptions, and the store its count of published levels, each
    // kept by the transaction that changes it, so that no search counts them; each order of a search has an index
    // to walk. The counts that stood are counted once here.
    R"(
ALTER TABLE items ADD COLUMN like_count BIGINT NOT NULL DEFAULT 0,
    ADD COLUMN subscription_count BIGINT NOT NULL DEFAULT 0;
UPDATE items SET like_count = (SELECT count(*) FROM likes WHERE likes.item_id = items.id),
    subscription_count = (SELECT count(*) FROM subscriptions WHERE subscriptions.item_id = items.id);
CREATE FUNCTION count_likes() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        UPDATE items SET like_count = like_count + 1 WHERE id = NEW.item_id;
    ELSE
        UPDATE items SET like_count = like_count - 1 WHERE id = OLD.item_id;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER likes_counted AFTER INSERT OR DELETE ON likes FOR EACH ROW EXECUTE FUNCTION count_likes();
CREATE FUNCTION count_subscriptions() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        UPDATE items SET subscription_count = subscription_count + 1 WHERE id = NEW.item_id;
    ELSE
        UPDATE items SET subscription_count = subscription_count - 1 WHERE id = OLD.item_id;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER subscriptions_counted AFTER INSERT OR DELETE ON subscriptions
    FOR EACH ROW EXECUTE FUNCTION count_subscriptions();
CREATE TABLE item_totals (
    one INTEGER PRIMARY KEY CHECK (one = 1),
    published BIGINT NOT NULL
);
INSERT INTO item_totals SELECT 1, count(*) FROM items WHERE version_id IS NOT NULL;
CREATE FUNCTION count_published() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' AND NEW.version_id IS NOT NULL
        OR TG_OP = 'UPDATE' AND OLD.version_id IS NULL AND NEW.version_id IS NOT NULL THEN
        UPDATE item_totals SET published = published + 1;
    ELSIF TG_OP = 'DELETE' AND OLD.version_id IS NOT NULL THEN
        UPDATE item_totals SET published = published - 1;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER published_counted AFTER INSERT OR DELETE OR UPDATE OF version_id ON items
    FOR EACH ROW EXECUTE FUNCTION count_published();
CREATE INDEX items_newest ON items (updated DESC, seq DESC) WHERE version_id IS NOT NULL;
CREATE INDEX items_best_liked ON items (like_count DESC, updated DESC, seq DESC) WHERE version_id IS NOT NULL;
CREATE INDEX items_most_subscribed ON items (subscription_count DESC, updated DESC, seq DESC)
    WHERE version_id IS NOT NULL;
CREATE INDEX item_properties_by_value ON item_properties (key, value);
)",
    // An account is made only at a sign-in, at a rate bounded per address and in all: `newcomers` holds when and
    // from where the accounts of the last while came. An account's age tells the moderators a fresh reporter
    // (those made before count as old).
    R"(
ALTER TABLE players ADD COLUMN created BIGINT NOT NULL DEFAULT 0;
CREATE TABLE newcomers (address TEXT NOT NULL, created BIGINT NOT NULL);
CREATE INDEX newcomers_by_address ON newcomers (address, created);
CREATE INDEX newcomers_by_time ON newcomers (created);
)",
};

// Any number of this lock's class: it keeps two services from upgrading the store at once.
constexpr const char* kUpgradeLock = "7353726110001";

// Until the server has statistics of a table it plans the table's queries by guesses, and may then find a player's
// entry on a board by reading every entry of the level, which under a crowd of posts puts tens of milliseconds on
// each. A table gets statistics once its autovacuum looks, a minute or more after it was filled: so a store that was
// copied in, restored, or filled faster than that is analysed where it lacks them, before the service serves from it.
void AnalyseTheUnknown(Connection& connection) {
    const Rows unknown = connection.Query(
        "SELECT quote_ident(c.relname) FROM pg_class c WHERE c.relnamespace = current_schema()::regnamespace AND "
        "c.relkind = 'r' AND NOT EXISTS (SELECT 1 FROM pg_stats s WHERE s.schemaname = current_schema() AND "
        "s.tablename = c.relname) ORDER BY c.relname");
    std::string tables;
    for (int row = 0; row < unknown.Count(); ++row) tables += (tables.empty() ? "" : ", ") + unknown.Text(row, 0);
    // Empty tables never have statistics, so they are analysed at every start, which costs next to nothing.
    if (!tables.empty()) connection.Query("ANALYZE " + tables);
}

}  // namespace

void BringUpToDate(Connection& connection) {
    connection.Query(std::string("SELECT pg_advisory_lock(") + kUpgradeLock + ")");
    try {
        connection.Query("CREATE TABLE IF NOT EXISTS store_version (version INTEGER NOT NULL)");
        connection.Query("INSERT INTO store_version SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM store_version)");
        const auto applied =
            static_cast<std::size_t>(connection.Query("SELECT version FROM store_version").Number(0, 0));
        for (std::size_t step = applied; step < kUpgrades.size(); ++step) {
            connection.InTransaction([&] {
                connection.Execute(kUpgrades[step]);
                connection.Query("UPDATE store_version SET version = $1", {static_cast<std::int64_t>(step + 1)});
            });
            Log::Info("The store was brought to version {}", step + 1);
        }
        AnalyseTheUnknown(connection);
    } catch (...) {
        connection.Query(std::string("SELECT pg_advisory_unlock(") + kUpgradeLock + ")");
        throw;
    }
    connection.Query(std::string("SELECT pg_advisory_unlock(") + kUpgradeLock + ")");
}

}  // namespace tarnwick::postgres
