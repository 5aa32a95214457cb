/*
 * Carries out the Store calls as SQL on connections borrowed from a pool, with steps that must
 * succeed or fail together in one transaction. Limits that several services could pass at once are
 * checked under advisory locks in the database, not under a mutex here. Some reads are also
 * answered from memory: boards, items, and the ids known to be published. Writes that make such
 * memory stale therefore tell `notices` or `items` once they have committed, and a new write that
 * touches kept data must do the same.
 */
#include <libpq-fe.h>

#include <array>
#include <charconv>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <variant>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "server/postgres_boards.h"
#include "server/postgres_connection.h"
#include "server/postgres_items.h"
#include "server/postgres_notices.h"
#include "server/postgres_schema.h"
#include "server/store.h"
#include "server/store_rows.h"

namespace tarnwick {
namespace {

using postgres::Connection;
using postgres::KnownBoards;
using postgres::Notices;
using postgres::Pool;
using postgres::Rows;
using postgres::Value;

using store_rows::kReportColumns;

/// The store in a PostgreSQL database that several services may share: it keeps nothing of its own in memory, so
/// what one service writes, every other reads at once. Every commit is on the server's disk before it returns.
class PostgresStore final : public Store {
public:
    // The members are built in the order of their declaration, before the body runs, so the
    // notices connection and the item reads are set up before the tables are sure to exist.
    PostgresStore(const std::string& address, std::chrono::milliseconds freshness)
        : pool(address, kConnections),
          notices(address, freshness),
          boards(notices),
          items(address, notices, freshness),
          posts(pool) {
        // The whole upgrade runs on one borrowed connection, as it must: its advisory lock belongs
        // to the session that took it. The connection goes back to the pool at the end of this
        // statement.
        postgres::BringUpToDate(*pool.Take());
        // What it keeps in memory is of use once it hears the other services' changes, which is at once where
        // the database answers.
        if (!notices.AwaitListening(kListening))
            Log::Warning("The store does not hear the other services' changes yet");
    }

    // Handles a new id and a known one alike. For a new id, the row read back is the one just
    // inserted, so the token matches; for a known id, the insert does nothing and the token is
    // checked against the salt and digest kept.
    bool AdmitPlayer(const std::string& userId, const std::string& token) override {
        auto connection = pool.Take();
        const std::string salt = Crypto::RandomToken();
        // The first token of an id stays: a second first sign-in at the same moment finds the one kept.
        connection->Query(
            "INSERT INTO players (user_id, salt, token_digest) VALUES ($1, $2, $3) "
            "ON CONFLICT (user_id) DO NOTHING",
            {userId, salt, Crypto::Sha256Hex(salt + token)});
        const Rows kept = connection->Query("SELECT salt, token_digest FROM players WHERE user_id = $1", {userId});
        return !kept.Empty() && store_rows::TokenMatches(kept.Text(0, 0), kept.Text(0, 1), token);
    }

    bool KnowsPlayer(const std::string& userId) override {
        auto connection = pool.Take();
        return !connection->Query("SELECT 1 FROM players WHERE user_id = $1", {userId}).Empty();
    }

    void NamePlayer(const std::string& userId, const std::string& name) override {
        auto connection = pool.Take();
        // The `<>` condition makes an unchanged name touch no row. Without it each repeated naming
        // would make everything that the services keep stale.
        const Rows renamed = connection->Query(
            "UPDATE players SET display_name = $1 WHERE user_id = $2 AND display_name <> $1", {name, userId});
        // Leaders are shown by the names their accounts signed in with, on any board.
        if (renamed.Changed() > 0) notices.ChangedAll();
    }

    std::optional<std::string> PlayerName(const std::string& userId) override {
        auto connection = pool.Take();
        const Rows known = connection->Query("SELECT display_name FROM players WHERE user_id = $1", {userId});
        if (known.Empty()) return std::nullopt;
        return known.Text(0, 0);
    }

    Counters CountLevel(const std::string& mapId, const std::vector<std::string>& increments) override {
        std::int64_t share = 0;
        std::int64_t success = 0;
        std::int64_t attempt = 0;
        for (const std::string& name : increments) {
            // Picks the counter to raise, once for each time its name occurs: "attempt",
            // "attempt", "success" give 0, 1 and 2 for share, success and attempt. An unknown name
            // throws before a connection is taken, so none of the list is counted.
            ++(name == "share"     ? share
               : name == "success" ? success
               : name == "attempt" ? attempt
                                   : throw std::invalid_argument("no counter is named " + name));
        }
        auto connection = pool.Take();
        // The insert adds to a row that is there in one statement, so counts raised at the same
        // moment are not lost: a stored attempt of 5 with 2 more returns 7. An empty list only
        // reads, and makes no row.
        const Rows counted =
            increments.empty()
                ? connection->Query("SELECT share, success, attempt FROM level_counters WHERE map_id = $1", {mapId})
                : connection->Query(
                      "INSERT INTO level_counters AS c (map_id, share, success, attempt) "
                      "VALUES ($1, $2, $3, $4) ON CONFLICT (map_id) DO UPDATE SET "
                      "share = c.share + excluded.share, success = c.success + excluded.success, "
                      "attempt = c.attempt + excluded.attempt RETURNING share, success, attempt",
                      {mapId, share, success, attempt});
        // Happens only for a read of a level that has no row yet; its counters are then zero.
        if (counted.Empty()) return {};
        return {counted.Number(0, 0), counted.Number(0, 1), counted.Number(0, 2)};
    }

    void Post(Board board, const std::string& mapId, const Entry& entry) override {
        posts.Post(board, mapId, entry);
        // Told after the post is stored. If it were told before, a service could read the old
        // board again and keep it as fresh.
        notices.Changed(KnownBoards::Key(mapId));
    }

    // Works in three steps: list the levels that have entries, ask `limitsOf` about each, then
    // delete in one transaction. The mark table makes this a task for one opening of the store;
    // without it the call returns 0 at once.
    std::int64_t DropImpossibleEntries(const LimitsOf& limitsOf) override {
        std::vector<std::string> maps;
        {
            // The inner block gives the connection back before `limitsOf` runs, so none is held
            // while the limits are worked out, and the later Take does not ask for a second one.
            auto connection = pool.Take();
            if (connection->Query("SELECT to_regclass('boards_unchecked') IS NULL").Text(0, 0) == "t") return 0;
            const Rows all = connection->Query("SELECT DISTINCT map_id FROM board_entries");
            for (int row = 0; row < all.Count(); ++row) maps.push_back(all.Text(row, 0));
        }
        std::vector<std::pair<std::string, LevelLimits>> levels;
        for (const std::string& mapId : maps) {
            // A level without limits is left out, so its entries stay.
            if (const auto limits = limitsOf(mapId)) levels.emplace_back(mapId, *limits);
        }
        auto connection = pool.Take();
        // Services that start together may both drop: the second finds nothing left to drop, and no mark.
        const std::int64_t dropped = connection->InTransaction([&] {
            std::int64_t count = 0;
            // The bounds themselves are allowed. With a fastest time of 20000, an entry of 19999
            // goes and 20000 stays; with at most 50 coins, 51 goes and 50 stays.
            for (const auto& [mapId, limits] : levels) {
                count += connection
                             ->Query(
                                 "DELETE FROM board_entries WHERE map_id = $1 AND "
                                 "((board = $2 AND value < $3) OR (board = $4 AND value > $5))",
                                 {mapId, std::int64_t{static_cast<int>(Board::Time)}, limits.fastestMilliseconds,
                                  std::int64_t{static_cast<int>(Board::Points)}, limits.mostCoins})
                             .Changed();
            }
            // Dropped in the same transaction as the entries, so a failure brings the mark back
            // and the next opening tries again.
            connection->Query("DROP TABLE IF EXISTS boards_unchecked");
            return count;
        });
        if (dropped > 0) notices.ChangedAll();
        return dropped;
    }

    PostCheck CheckPost(Board board, const std::string& mapId, const Entry& entry, const std::string& token,
                        bool sharedLevel, std::int64_t now) override {
        return posts.Check(board, mapId, entry, token, sharedLevel, now);
    }

    std::vector<Standing> Read(const std::vector<Board>& boards, const std::string& mapId, const std::string& userId,
                               int leaders) override {
        // The parameter `boards` hides the member of that name, hence `this->`. Only when the
        // member has no answer is the database asked.
        if (auto known = this->boards.Read(pool, boards, mapId, userId, leaders)) return std::move(*known);
        // One statement, so one state of the database (a post between two would otherwise split the boards) and
        // one trip to it, which is most of what a fetch costs. Each board gives its leaders (kind 0) and the
        // player's own entry with its rank (kind 1); the sort key puts the best first, whichever way that is.
        std::string sql;
        // These are $1, $2 and $3, shared by all the boards of the statement. Each board then adds
        // one value, so the first is $4 and the second $5.
        std::vector<Value> values{mapId, userId, std::int64_t{leaders}};
        for (std::size_t index = 0; index < boards.size(); ++index) {
            // What orders a board best first, as its index has it; a rank counts the entries before one's own.
            const auto key = [&](const char* table) {
                return boards[index] == Board::Time ? fmt::format("{}.value", table)
                                                    : fmt::format("(-{}.value)", table);
            };
            // The first column of each row is the place in `boards`, not the board's own number,
            // so that a row finds its Standing by index.
            const std::string board = "$" + std::to_string(values.size() + 1);
            values.emplace_back(std::int64_t{static_cast<int>(boards[index])});
            if (!sql.empty()) sql += " UNION ALL ";
            // A runner is named as their account signed in, whatever name came with the post.
            sql += fmt::format(
                "(SELECT {0} AS board, 0 AS kind, {2} AS sort_key, b.seq, b.user_id, coalesce(p.display_name, ''), "
                "b.value, 0 FROM board_entries b LEFT JOIN players p ON p.user_id = b.user_id "
                "WHERE b.board = {1} AND b.map_id = $1 ORDER BY {2}, b.seq LIMIT $3) "
                "UNION ALL (SELECT {0}, 1, 0, 0, '', '', o.value, (SELECT count(*) FROM board_entries e "
                "WHERE e.board = {1} AND e.map_id = $1 AND ({3}, e.seq) < ({4}, o.seq)) "
                "FROM board_entries o WHERE o.board = {1} AND o.map_id = $1 AND o.user_id = $2)",
                index, board, key("b"), key("e"), key("o"));
        }
        auto connection = pool.Take();
        // Sorts by board, kind, sort key and `seq`, so leaders arrive best first and equal values
        // go to the earlier entry. The outer order is needed because UNION ALL promises none.
        const Rows rows = connection->Query(sql + " ORDER BY 1, 2, 3, 4", values);
        // One Standing for each board asked for, so a board without entries still has its place in
        // the answer, with no leaders.
        std::vector<Standing> standings(boards.size());
        for (int row = 0; row < rows.Count(); ++row) {
            Standing& standing = standings.at(static_cast<std::size_t>(rows.Number(row, 0)));
            if (rows.Number(row, 1) == 0) {
                standing.leaders.push_back({rows.Text(row, 4), rows.Text(row, 5), rows.Number(row, 6)});
            } else {
                standing.value = rows.Number(row, 6);
                // The count is of entries strictly before the player's own. With 200 points at seq
                // 9, against 300, 200 at seq 4 and 200 at seq 12, two come before, so the rank is
                // 3.
                standing.rank = static_cast<int>(rows.Number(row, 7)) + 1;
            }
        }
        return standings;
    }
    using Store::Read;

    void AddSession(const std::string& sessionDigest, const std::string& userId, std::int64_t expires) override {
        auto connection = pool.Take();
        // Sessions past their time go when new ones come, so that reading one writes nothing.
        connection->Query("DELETE FROM sessions WHERE expires <= $1", {std::int64_t{std::time(nullptr)}});
        connection->Query("INSERT INTO sessions (digest, user_id, expires) VALUES ($1, $2, $3)",
                          {sessionDigest, userId, expires});
    }

    // The time is tested here because an expired row stays until the next AddSession. A session
    // that expires at 100 is found at 99 and no longer at 100.
    std::optional<std::string> SessionPlayer(const std::string& sessionDigest, std::int64_t now) override {
        auto connection = pool.Take();
        const Rows found =
            connection->Query("SELECT user_id FROM sessions WHERE digest = $1 AND expires > $2", {sessionDigest, now});
        if (found.Empty()) return std::nullopt;
        return found.Text(0, 0);
    }

    Creation CreateItem(const Item& item, std::int64_t mostUnpublished) override {
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            // The count and the insert are one step for each owner, whichever service takes the create.
            connection->Query("SELECT pg_advisory_xact_lock(hashtext('items of ' || $1))", {item.owner});
            const Rows unpublished =
                connection->Query("SELECT count(*) FROM items WHERE owner = $1 AND version_id IS NULL", {item.owner});
            // With a limit of 5, an owner who has 4 unpublished items may make another, and one
            // who has 5 may not.
            if (unpublished.Number(0, 0) >= mostUnpublished) return Creation::TooManyUnpublished;
            const Rows made = connection->Query(
                "INSERT INTO items (id, owner, name, author, description, cover, created, updated) "
                "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (id) DO NOTHING",
                {item.id, item.owner, item.metadata.name, item.metadata.author, item.metadata.description,
                 item.metadata.cover, item.created, item.updated});
            // A taken id inserts nothing, and the return comes before the properties, which would
            // otherwise be added to the item that already has that id.
            if (made.Changed() == 0) return Creation::IdTaken;
            WriteProperties(*connection, item.id, item.metadata.properties);
            return Creation::Made;
        });
    }

    std::optional<Item> FindItem(const std::string& id) override { return items.Find(pool, id); }

    // Looks in memory first, then in the database, and remembers only a yes. A no is asked again
    // each time, so a first version shows at the next call without a notice under this key.
    bool IsPublished(const std::string& id) override {
        // A level stays published from its first version until it is deleted, and its boards are fetched far more
        // often than that: a code found published is known so while no deletion of it is heard.
        const std::string key = PublishedKey(id);
        {
            // Held only for the lookup. The query below runs without the mutex, so other threads
            // can be answered from memory meanwhile.
            const std::lock_guard lock(publishedMutex);
            if (const auto found = published.find(id); found != published.end() && notices.Holds(key, found->second)) {
                return true;
            }
        }
        // Taken before the query, so a deletion heard while the query runs makes the stamp stale.
        // Taken afterwards, it could vouch for an item that had just gone.
        const Notices::Stamp stamp = notices.Before(key);
        auto connection = pool.Take();
        if (connection->Query("SELECT 1 FROM items WHERE id = $1 AND version_id IS NOT NULL", {id}).Empty())
            return false;
        const std::lock_guard lock(publishedMutex);
        // A full map is emptied whole rather than by age; the ids are then found in the database
        // again, one by one. Replacing the stamp below also renews an entry whose old stamp no
        // longer holds.
        if (published.size() >= kMostPublished) published.clear();
        published.insert_or_assign(id, stamp);
        return true;
    }

    // Replaces the properties as a whole: a key that `metadata` lacks is gone afterwards. The
    // transaction keeps readers from seeing the item between the delete and the inserts. The item
    // must exist, since its properties refer to it by a foreign key.
    void UpdateItem(const std::string& id, const ItemMetadata& metadata, std::int64_t now) override {
        auto connection = pool.Take();
        connection->InTransaction([&] {
            connection->Query(
                "UPDATE items SET name = $1, author = $2, description = $3, cover = $4, updated = $5 WHERE id = $6",
                {metadata.name, metadata.author, metadata.description, metadata.cover, now, id});
            connection->Query("DELETE FROM item_properties WHERE item_id = $1", {id});
            WriteProperties(*connection, id, metadata.properties);
        });
        items.ChangedMatches();
    }

    Upload SetItemFile(const std::string& id, const std::string& file, std::int64_t bytes, std::int64_t now,
                       const Quota& quota) override {
        auto connection = pool.Take();
        try {
            connection->InTransaction([&] {
                LockOwnerOf(*connection, id);
                connection->Query("UPDATE items SET file = $1, file_bytes = $2, updated = $3 WHERE id = $4",
                                  {file, bytes, now, id});
                // The new size is written first and the total measured with it in place, so the
                // throw is what undoes the update. A total equal to the quota is kept; one byte
                // more is refused.
                if (OwnerBytes(*connection, id) > quota.accountBytes) throw Refused{Upload::OverAccountBytes};
                return Upload::Kept;
            });
            // Reached only after the commit: a refusal jumps past it, since nothing has changed
            // for the others to hear.
            items.ChangedMatches();
            return Upload::Kept;
        } catch (const Refused& refused) {
            return refused.upload;
        }
    }

    // Adding a picture that the item has already inserts nothing, so it does not raise the count
    // and passes even when the item is at its limit.
    Upload AddItemPicture(const std::string& id, const std::string& file, std::int64_t bytes,
                          const Quota& quota) override {
        auto connection = pool.Take();
        try {
            return connection->InTransaction([&] {
                LockOwnerOf(*connection, id);
                connection->Query(
                    "INSERT INTO item_pictures (item_id, file, bytes) VALUES ($1, $2, $3) "
                    "ON CONFLICT DO NOTHING",
                    {id, file, bytes});
                const Rows pictures = connection->Query("SELECT count(*) FROM item_pictures WHERE item_id = $1", {id});
                // The count includes the picture just added: with a limit of 5, the fifth is kept,
                // and the sixth is taken back by the rollback.
                if (pictures.Number(0, 0) > quota.itemPictures) throw Refused{Upload::TooManyPictures};
                if (OwnerBytes(*connection, id) > quota.accountBytes) throw Refused{Upload::OverAccountBytes};
                return Upload::Kept;
            });
        } catch (const Refused& refused) {
            return refused.upload;
        }
    }

    // Removes the rows of the other pictures, not the files. If `kept` is not among the item's
    // pictures, the item is left with none.
    void KeepOnlyPicture(const std::string& id, const std::string& kept) override {
        auto connection = pool.Take();
        connection->Query("DELETE FROM item_pictures WHERE item_id = $1 AND file <> $2", {id, kept});
    }

    bool HasItemPicture(const std::string& id, const std::string& file) override {
        auto connection = pool.Take();
        return !connection->Query("SELECT 1 FROM item_pictures WHERE item_id = $1 AND file = $2", {id, file}).Empty();
    }

    // Stores the version, points the item at it, then drops the oldest beyond `keptVersions`, all
    // at one commit, so readers do not see an item that names a version not yet there. If the item
    // has moved on to another file, the version's size is recorded as 0.
    void AddVersion(const std::string& itemId, const Version& version, std::int64_t keptVersions) override {
        auto connection = pool.Take();
        connection->InTransaction([&] {
            // The version holds the item's level file, whose size the item knows while the file is its own.
            connection->Query(
                "INSERT INTO versions (item_id, id, name, description, file, created, file_bytes) VALUES "
                "($1, $2, $3, $4, $5, $6, coalesce((SELECT file_bytes FROM items WHERE id = $1 AND file = $5), 0))",
                {itemId, version.id, version.name, version.description, version.file, version.created});
            // The first version changes `version_id` from null, at which a trigger raises the
            // count of published items; later versions leave that count alone.
            connection->Query("UPDATE items SET version_id = $1, updated = $2 WHERE id = $3",
                              {version.id, version.created, itemId});
            // Newest by time, then by `seq` for versions made in the same second or with equal
            // times. With 3 kept, the fourth version pushes out the oldest.
            connection->Query(
                "DELETE FROM versions WHERE item_id = $1 AND seq NOT IN "
                "(SELECT seq FROM versions WHERE item_id = $1 ORDER BY created DESC, seq DESC LIMIT $2)",
                {itemId, keptVersions});
        });
        items.ChangedMatches();
    }

    std::optional<Version> FindVersion(const std::string& itemId, const std::string& versionId) override {
        auto connection = pool.Take();
        const Rows found = connection->Query(
            "SELECT id, name, description, file, created FROM versions WHERE item_id = $1 AND id = $2",
            {itemId, versionId});
        if (found.Empty()) return std::nullopt;
        return Version{found.Text(0, 0), found.Text(0, 1), found.Text(0, 2), found.Text(0, 3), found.Number(0, 4)};
    }

    // The foreign keys take the item's properties, pictures, versions, likes, subscriptions and
    // reports along with it. Afterwards ItemFiles finds nothing for this id, so a caller who needs
    // the file names must ask before the deletion.
    void DeleteItem(const std::string& id) override {
        auto connection = pool.Take();
        connection->Query("DELETE FROM items WHERE id = $1", {id});
        // Ends the remembered yes of IsPublished, here and in the other services. It must name the
        // same key and come after the delete, or a read in between could remember the item anew.
        notices.Changed(PublishedKey(id));
        items.ChangedMatches();
    }

    // Needs no notice under the published key, since IsPublished does not remember items without a
    // version. An item created exactly at `createdBefore` stays.
    std::int64_t RemoveUnpublishedItems(std::int64_t createdBefore) override {
        auto connection = pool.Take();
        return connection->Query("DELETE FROM items WHERE version_id IS NULL AND created < $1", {createdBefore})
            .Changed();
    }

    std::shared_ptr<const Page> SearchItems(const Search& search, int page, int perPage) override {
        return items.Search(search, page, perPage);
    }

    // Lists the owner's unpublished items too, unlike SubscribedItems, which asks for a
    // `version_id`.
    Page OwnItems(const std::string& owner, int page, int perPage) override {
        return postgres::ItemReads::List(pool, " WHERE items.owner = $1", {owner}, page, perPage);
    }

    Page SubscribedItems(const std::string& userId, int page, int perPage) override {
        return postgres::ItemReads::List(pool,
                                         " WHERE items.version_id IS NOT NULL AND items.id IN "
                                         "(SELECT item_id FROM subscriptions WHERE user_id = $1)",
                                         {userId}, page, perPage);
    }

    Flags PlayerFlags(const std::string& itemId, const std::string& userId) override {
        auto connection = pool.Take();
        const Rows flags = connection->Query(
            "SELECT EXISTS (SELECT 1 FROM likes WHERE item_id = $1 AND user_id = $2), "
            "EXISTS (SELECT 1 FROM subscriptions WHERE item_id = $1 AND user_id = $2)",
            {itemId, userId});
        return {flags.Text(0, 0) == "t", flags.Text(0, 1) == "t"};
    }

    void SetLike(const std::string& itemId, const std::string& userId, bool liked) override {
        auto connection = pool.Take();
        // Setting the same state twice changes no row, so neither the trigger behind `like_count`
        // nor the notice below runs for it.
        const Rows changed =
            connection->Query(liked ? "INSERT INTO likes (item_id, user_id) VALUES ($1, $2) ON CONFLICT DO NOTHING"
                                    : "DELETE FROM likes WHERE item_id = $1 AND user_id = $2",
                              {itemId, userId});
        if (changed.Changed() > 0) items.ChangedLikes();
    }

    void SetSubscription(const std::string& itemId, const std::string& userId, bool subscribed) override {
        auto connection = pool.Take();
        const Rows changed = connection->Query(
            subscribed ? "INSERT INTO subscriptions (item_id, user_id) VALUES ($1, $2) ON CONFLICT DO NOTHING"
                       : "DELETE FROM subscriptions WHERE item_id = $1 AND user_id = $2",
            {itemId, userId});
        if (changed.Changed() > 0) items.ChangedSubscriptions();
    }

    // Keeps one report for each player and item. A first report answers true; a repeated one
    // replaces the reason and time and answers false.
    bool ReportItem(const std::string& itemId, const LevelReport& report) override {
        auto connection = pool.Take();
        // A row that was there already is updated, not inserted: `xmax` is set only on such a row.
        const Rows kept = connection->Query(
            "INSERT INTO item_reports AS r (item_id, user_id, reason, created) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT (item_id, user_id) DO UPDATE SET reason = excluded.reason, created = excluded.created "
            "RETURNING (xmax = 0)",
            {itemId, report.userId, report.reason, report.created});
        return kept.Text(0, 0) == "t";
    }

    std::vector<LevelReport> ItemReports(const std::string& itemId) override {
        auto connection = pool.Take();
        const Rows rows = connection->Query(
            "SELECT user_id, reason, created FROM item_reports WHERE item_id = $1 ORDER BY created DESC, seq DESC",
            {itemId});
        std::vector<LevelReport> reports;
        for (int row = 0; row < rows.Count(); ++row) {
            reports.push_back({rows.Text(row, 0), rows.Text(row, 1), rows.Number(row, 2)});
        }
        return reports;
    }

    // A second report by the same reporter about the same player and seat overwrites the first and
    // keeps its id. It also goes back to unacknowledged, so it shows again in lists that hide what
    // was acknowledged.
    std::int64_t AddPlayerReport(const PlayerReport& report) override {
        const std::string lines = store_rows::JoinedLines(report.chatLines);
        auto connection = pool.Take();
        const Rows kept = connection->Query(
            "INSERT INTO player_reports (reporter_id, reporter_name, reported_id, reported_name, reported_seat, "
            "reason, comment, chat_lines, created) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) "
            "ON CONFLICT (reporter_id, reported_id, reported_seat) DO UPDATE SET "
            "reporter_name = excluded.reporter_name, reported_name = excluded.reported_name, "
            "reason = excluded.reason, comment = excluded.comment, chat_lines = excluded.chat_lines, "
            "created = excluded.created, acknowledged = 0 RETURNING id",
            {report.reporterId, report.reporterName, report.reportedId, report.reportedName,
             std::int64_t{report.reportedSeat}, std::int64_t{report.reason}, report.comment, lines, report.created});
        return kept.Number(0, 0);
    }

    std::optional<PlayerReport> FindPlayerReport(std::int64_t id) override {
        auto connection = pool.Take();
        const Rows found =
            connection->Query(std::string("SELECT ") + kReportColumns + " FROM player_reports WHERE id = $1", {id});
        if (found.Empty()) return std::nullopt;
        return ReadReport(found, 0);
    }

    // Answers whether the report exists, not whether its state changed: PostgreSQL counts a
    // matched row even if it already held the value.
    bool AcknowledgePlayerReport(std::int64_t id, bool acknowledged) override {
        auto connection = pool.Take();
        return connection
                   ->Query("UPDATE player_reports SET acknowledged = $1 WHERE id = $2",
                           {std::int64_t{acknowledged}, id})
                   .Changed() > 0;
    }

    ReportPage PlayerReports(const std::string& reportedId, bool hideAcknowledged, int page, int perPage) override {
        std::string where = " WHERE true";
        // The filter's values come first and the page's after them. With a player given, the limit
        // and offset are $2 and $3; without one they are $1 and $2, which is why the numbers are
        // worked out below.
        std::vector<Value> values;
        if (!reportedId.empty()) {
            values.emplace_back(reportedId);
            where += " AND reported_id = $1";
        }
        if (hideAcknowledged) where += " AND acknowledged = 0";
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            // Must come before the first query of the transaction. Both queries then see one
            // snapshot, so a report that arrives between them cannot make the total disagree with
            // the page.
            connection->Query("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
            ReportPage result;
            result.total = connection->Query("SELECT count(*) FROM player_reports" + where, values).Number(0, 0);
            std::vector<Value> paged = values;
            paged.emplace_back(std::int64_t{perPage});
            // Pages count from 0: page 2 of 20 skips 40 rows. Widening before the multiplication
            // keeps a large page number from overflowing an int. The order ends with the unique
            // id, so reports of the same time keep a fixed place.
            paged.emplace_back(std::int64_t{page} * perPage);
            const std::string limit =
                " LIMIT $" + std::to_string(values.size() + 1) + " OFFSET $" + std::to_string(values.size() + 2);
            const Rows rows = connection->Query(std::string("SELECT ") + kReportColumns + " FROM player_reports" +
                                                    where + " ORDER BY created DESC, id DESC" + limit,
                                                paged);
            for (int row = 0; row < rows.Count(); ++row) result.reports.push_back(ReadReport(rows, row));
            return result;
        });
    }

    RankingPage RankPlayers(Ranking ranking, bool hideAcknowledged, int page, int perPage) override {
        const store_rows::RankingQuery query = store_rows::RankingSql(ranking, hideAcknowledged);
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            connection->Query("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
            RankingPage result;
            // Counts the rows of the grouped query, so the total is in the same unit as the pages,
            // whatever number of reports lies behind each row.
            result.total = connection->Query("SELECT count(*) FROM (" + query.grouped + ") AS ranked").Number(0, 0);
            const Rows rows = connection->Query(query.grouped + query.order + " LIMIT $1 OFFSET $2",
                                                {std::int64_t{perPage}, std::int64_t{page} * perPage});
            for (int row = 0; row < rows.Count(); ++row) {
                result.players.push_back({rows.Text(row, 0), rows.Text(row, 1), rows.Number(row, 2),
                                          rows.Number(row, 3), rows.Number(row, 4)});
            }
            return result;
        });
    }

    // A new ban replaces the old one entirely, so it may shorten it as well as lengthen it; times
    // are not added up.
    void SetBan(const std::string& userId, const Ban& ban) override {
        auto connection = pool.Take();
        connection->Query(
            "INSERT INTO bans (user_id, created, seconds, reason) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT (user_id) DO UPDATE SET created = excluded.created, "
            "seconds = excluded.seconds, reason = excluded.reason",
            {userId, ban.created, ban.seconds, ban.reason});
    }

    void LiftBan(const std::string& userId) override {
        auto connection = pool.Take();
        connection->Query("DELETE FROM bans WHERE user_id = $1", {userId});
    }

    // A ban of 0 seconds has no end. One made at 1000 for 60 seconds holds at 1059 and no longer
    // at 1060; its row stays until it is lifted or replaced.
    std::optional<Ban> ActiveBan(const std::string& userId, std::int64_t now) override {
        auto connection = pool.Take();
        const Rows found = connection->Query(
            "SELECT created, seconds, reason FROM bans WHERE user_id = $1 AND (seconds = 0 OR created + seconds > $2)",
            {userId, now});
        if (found.Empty()) return std::nullopt;
        return Ban{found.Number(0, 0), found.Number(0, 1), found.Text(0, 2)};
    }

    std::int64_t SaveBatch(const Batch& batch) override {
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            std::int64_t id = batch.id;
            // An id of 0 asks for a new batch, and the database gives the number that is returned.
            // Any other id must exist.
            if (id == 0) {
                id = connection
                         ->Query("INSERT INTO featured_batches (name, publish_after) VALUES ($1, $2) RETURNING id",
                                 {batch.name, batch.publishAfter})
                         .Number(0, 0);
            } else {
                const Rows changed =
                    connection->Query("UPDATE featured_batches SET name = $1, publish_after = $2 WHERE id = $3",
                                      {batch.name, batch.publishAfter, id});
                if (changed.Changed() == 0) throw std::invalid_argument("no batch has that id");
                // The codes are replaced as a list: the old ones go first, since the new ones take
                // positions from 0 again and would collide with them.
                connection->Query("DELETE FROM featured_codes WHERE batch_id = $1", {id});
            }
            for (std::size_t position = 0; position < batch.codes.size(); ++position) {
                connection->Query("INSERT INTO featured_codes (batch_id, position, code) VALUES ($1, $2, $3)",
                                  {id, static_cast<std::int64_t>(position), batch.codes[position]});
            }
            return id;
        });
    }

    std::vector<Batch> Batches() override {
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            // The codes are fetched with one query per batch. The snapshot keeps a SaveBatch or
            // DeleteBatch between those queries from pairing a batch with codes of another state.
            connection->Query("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
            std::vector<Batch> batches;
            const Rows rows = connection->Query(
                "SELECT id, name, publish_after FROM featured_batches ORDER BY publish_after DESC, id DESC");
            for (int row = 0; row < rows.Count(); ++row) {
                batches.push_back({rows.Number(row, 0), rows.Text(row, 1), rows.Number(row, 2), {}});
            }
            for (Batch& batch : batches) {
                const Rows codes = connection->Query(
                    "SELECT code FROM featured_codes WHERE batch_id = $1 ORDER BY position", {batch.id});
                for (int row = 0; row < codes.Count(); ++row) batch.codes.push_back(codes.Text(row, 0));
            }
            return batches;
        });
    }

    // The batch's codes go with it through the foreign key.
    bool DeleteBatch(std::int64_t id) override {
        auto connection = pool.Take();
        return connection->Query("DELETE FROM featured_batches WHERE id = $1", {id}).Changed() > 0;
    }

    // Gathers the names from the three tables that refer to files, and UNION gives a shared one
    // once. A new table that names files must be added here, in ItemFiles and in NamesFile, or its
    // files would seem unused.
    std::vector<std::string> KeptFiles() override {
        auto connection = pool.Take();
        const Rows all = connection->Query(
            "SELECT file FROM items WHERE file <> '' UNION SELECT file FROM versions "
            "UNION SELECT file FROM item_pictures");
        std::vector<std::string> files;
        for (int row = 0; row < all.Count(); ++row) files.push_back(all.Text(row, 0));
        return files;
    }

    std::vector<std::string> ItemFiles(const std::string& id) override {
        auto connection = pool.Take();
        const Rows all = connection->Query(
            "SELECT file FROM items WHERE id = $1 AND file <> '' UNION SELECT file FROM "
            "versions WHERE item_id = $1 UNION SELECT file FROM item_pictures WHERE "
            "item_id = $1",
            {id});
        std::vector<std::string> files;
        for (int row = 0; row < all.Count(); ++row) files.push_back(all.Text(row, 0));
        return files;
    }

    // Asks across all items, so a file that one item lets go may still be named by another. Each
    // of the three tables has an index on `file` for this.
    bool NamesFile(const std::string& file) override {
        auto connection = pool.Take();
        return !connection
                    ->Query(
                        "SELECT 1 WHERE EXISTS (SELECT 1 FROM items WHERE file = $1) OR EXISTS (SELECT 1 FROM "
                        "versions WHERE file = $1) OR EXISTS (SELECT 1 FROM item_pictures WHERE file = $1)",
                        {file})
                    .Empty();
    }

private:
    // As many as the service's threads that may ask at once; the rest wait for one.
    static constexpr std::size_t kConnections = 32;
    static constexpr std::chrono::seconds kListening{10};
    // Some 100 bytes each.
    static constexpr std::size_t kMostPublished = 65536;

    // IsPublished and DeleteItem must both build the key here: under different keys, a deletion
    // would not reach what is remembered.
    static std::string PublishedKey(const std::string& id) { return "item:" + id; }

    /// A refusal inside a transaction, which rolls back what it began.
    struct Refused {
        Upload upload;
    };

    /// Uploads of one owner's items take turns, so that two at once cannot pass the quota together.
    static void LockOwnerOf(Connection& connection, const std::string& itemId) {
        // Uses the same lock text as CreateItem, so an owner's creates and uploads also wait for
        // each other. Two owners whose hashes meet merely wait without need. For an unknown item
        // no row is selected, and so no lock is taken.
        connection.Query("SELECT pg_advisory_xact_lock(hashtext('items of ' || owner)) FROM items WHERE id = $1",
                         {itemId});
    }

    /// What the distinct files of the item's owner come to, over all the owner's items.
    static std::int64_t OwnerBytes(Connection& connection, const std::string& itemId) {
        // Grouping by file counts a shared one once: an item's file of 10 bytes, a version with
        // that same file and a picture of 2 come to 12. The largest recorded size is used because
        // a version may have recorded 0 for a file whose size another row knows.
        return connection
            .Query(
                "WITH mine AS (SELECT id FROM items WHERE owner = (SELECT owner FROM items WHERE id = $1)) "
                "SELECT coalesce(sum(bytes), 0) FROM (SELECT file, max(bytes) AS bytes FROM ("
                "SELECT file, file_bytes AS bytes FROM items WHERE id IN (SELECT id FROM mine) AND file <> '' "
                "UNION ALL SELECT file, file_bytes FROM versions WHERE item_id IN (SELECT id FROM mine) "
                "UNION ALL SELECT file, bytes FROM item_pictures WHERE item_id IN (SELECT id FROM mine)) AS files "
                "GROUP BY file) AS distinct_files",
                {itemId})
            .Number(0, 0);
    }

    static void WriteProperties(Connection& connection, const std::string& id,
                                const std::map<std::string, std::string>& properties) {
        // A plain insert, which fails on a key that the item already has. The callers see to that:
        // CreateItem has just made the item, and UpdateItem has deleted the old properties in the
        // same transaction.
        for (const auto& [key, value] : properties) {
            connection.Query("INSERT INTO item_properties (item_id, key, value) VALUES ($1, $2, $3)", {id, key, value});
        }
    }

    static PlayerReport ReadReport(const Rows& rows, int row) { return store_rows::ReportFrom(Rows::Row{rows, row}); }
    // The order of these members matters: `boards` and `items` are built with `notices`, and
    // `posts` with `pool`, so those two must be declared first. They are destroyed in the reverse
    // order, the users before what they were given.
    Pool pool;
    Notices notices;
    KnownBoards boards;
    postgres::ItemReads items;
    postgres::BoardPosts posts;
    // Taken only around uses of the map, never while a connection is borrowed for a new one or a
    // query runs under it.
    std::mutex publishedMutex;  // guards the one below
    // Codes found published, each with the stamp of the read that found it.
    std::unordered_map<std::string, Notices::Stamp> published;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& address, std::chrono::milliseconds freshness) {
    return std::make_unique<PostgresStore>(address, freshness);
}

}  // namespace tarnwick
