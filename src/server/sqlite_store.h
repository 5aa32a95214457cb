#pragma once

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/fair_pool.h"
#include "server/group_writer.h"
#include "server/known_bans.h"
#include "server/known_bests.h"
#include "server/known_digests.h"
#include "server/published_codes.h"
#include "server/search_answers.h"
#include "server/sqlite_checkpointer.h"
#include "server/sqlite_connection.h"
#include "server/store.h"
#include "server/store_rows.h"

// The store in one SQLite file. Its calls are written in three files by what they serve: the players and their
// boards (sqlite_store.cpp), the shared levels (sqlite_items.cpp) and moderation (sqlite_moderation.cpp).
namespace tarnwick::sqlite {

using store_caches::Digest;
using store_caches::KnownBans;
using store_caches::KnownBests;
using store_caches::KnownDigests;
using store_caches::PublishedCodes;
using store_caches::SearchAnswers;
using store_caches::SearchTotals;

/// The writer's lock. Each release may have changed the store, so it counts one more state of it: an answer kept
/// from an earlier state is known for stale.
class WriterMutex {
public:
    void lock() { mutex.lock(); }
    void unlock() {
        ++changes;
        mutex.unlock();
    }
    std::uint64_t State() const { return changes.load(); }

private:
    std::mutex mutex;
    std::atomic<std::uint64_t> changes = 0;
};

class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Players and their boards, in sqlite_store.cpp.
    bool AdmitPlayer(const std::string& userId, const std::string& token) override;
    bool KnowsPlayer(const std::string& userId) override { return PlayerDigest(userId).has_value(); }
    PostCheck CheckPost(Board board, const std::string& mapId, const Entry& entry, const std::string& token,
                        bool sharedLevel, std::int64_t now) override;
    void NamePlayer(const std::string& userId, const std::string& name) override;
    std::optional<std::string> PlayerName(const std::string& userId) override;
    Counters CountLevel(const std::string& mapId, const std::vector<std::string>& increments) override;
    void Post(Board board, const std::string& mapId, const Entry& entry) override;
    std::int64_t DropImpossibleEntries(const LimitsOf& limitsOf) override;
    std::vector<Standing> Read(const std::vector<Board>& boards, const std::string& mapId, const std::string& userId,
                               int leaders) override;
    using Store::Read;
    bool IsPublished(const std::string& id) override;
    void AddSession(const std::string& sessionDigest, const std::string& userId, std::int64_t expires) override;
    std::optional<std::string> SessionPlayer(const std::string& sessionDigest, std::int64_t now) override;

    // Shared levels, in sqlite_items.cpp.
    Creation CreateItem(const Item& item, std::int64_t mostUnpublished) override;
    std::optional<Item> FindItem(const std::string& id) override;
    void UpdateItem(const std::string& id, const ItemMetadata& metadata, std::int64_t now) override;
    Upload SetItemFile(const std::string& id, const std::string& file, std::int64_t bytes, std::int64_t now,
                       const Quota& quota) override;
    Upload AddItemPicture(const std::string& id, const std::string& file, std::int64_t bytes,
                          const Quota& quota) override;
    bool HasItemPicture(const std::string& id, const std::string& file) override;
    void KeepOnlyPicture(const std::string& id, const std::string& kept) override;
    void AddVersion(const std::string& itemId, const Version& version, std::int64_t keptVersions) override;
    std::optional<Version> FindVersion(const std::string& itemId, const std::string& versionId) override;
    void DeleteItem(const std::string& id) override;
    std::int64_t RemoveUnpublishedItems(std::int64_t createdBefore) override;
    std::shared_ptr<const Page> SearchItems(const Search& search, int page, int perPage) override;
    Page OwnItems(const std::string& owner, int page, int perPage) override;
    Page SubscribedItems(const std::string& userId, int page, int perPage) override;
    Flags PlayerFlags(const std::string& itemId, const std::string& userId) override;
    void SetLike(const std::string& itemId, const std::string& userId, bool liked) override;
    void SetSubscription(const std::string& itemId, const std::string& userId, bool subscribed) override;
    bool ReportItem(const std::string& itemId, const LevelReport& report) override;
    std::vector<LevelReport> ItemReports(const std::string& itemId) override;

    // Moderation, in sqlite_moderation.cpp.
    std::int64_t AddPlayerReport(const PlayerReport& report) override;
    std::optional<PlayerReport> FindPlayerReport(std::int64_t id) override;
    bool AcknowledgePlayerReport(std::int64_t id, bool acknowledged) override;
    ReportPage PlayerReports(const std::string& reportedId, bool hideAcknowledged, int page, int perPage) override;
    RankingPage RankPlayers(Ranking ranking, bool hideAcknowledged, int page, int perPage) override;
    void SetBan(const std::string& userId, const Ban& ban) override;
    void LiftBan(const std::string& userId) override;
    std::optional<Ban> ActiveBan(const std::string& userId, std::int64_t now) override;
    std::int64_t SaveBatch(const Batch& batch) override;
    std::vector<Batch> Batches() override;
    bool DeleteBatch(std::int64_t id) override;

    // The files that the levels name, in sqlite_items.cpp.
    std::vector<std::string> KeptFiles() override;
    std::vector<std::string> ItemFiles(const std::string& id) override;
    bool NamesFile(const std::string& file) override;

private:
    Page FindItems(const Search& search, int page, int perPage);
    /// How many published levels the search matches, read on that reading, which began in that matching state.
    std::int64_t CountMatches(Connection& database, std::uint64_t state, const Search& search,
                              const std::string& narrowed, const std::vector<Statement::Value>& values);

    /// What the distinct files of the item's owner come to, over all the owner's items. The writer's alone.
    std::int64_t OwnerBytes(const std::string& itemId);

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(SqliteStore& store) : store(store) { store.Execute("BEGIN IMMEDIATE"); }
        ~Transaction() {
            if (!committed) sqlite3_exec(store.database.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        void Commit() {
            store.Execute("COMMIT");
            committed = true;
        }

    private:
        SqliteStore& store;
        bool committed = false;
    };

    static Standing ReadStanding(Connection& database, Board board, const std::string& mapId, const std::string& userId,
                                 int leaders);

    static std::optional<KnownBests::Best> ReadBest(Connection& database, Board board, const std::string& mapId,
                                                    const std::string& userId);

    static bool ReadPublished(Connection& database, const std::string& id);

    static std::optional<Digest> ReadPlayerDigest(Connection& database, const std::string& userId);
    std::optional<Digest> PlayerDigest(const std::string& userId);

    /// A small write that many callers make at once. Its caller waits until the write is on the disk, as for any
    /// other; but the writes that come while one group is being committed go together in the next, in one
    /// transaction, each in a savepoint of its own so that one failing leaves the others whole, and one sync holds
    /// them all. `written`, when given, runs on the writer's thread once the group has committed (before its sync),
    /// in the order of the writes.
    void Grouped(const std::function<void(Connection&)>& write, const std::function<void()>& written = {});

    struct GroupedWrite {
        const std::function<void(Connection&)>& write;
        const std::function<void()>& written;
        std::exception_ptr failure;
    };

    void WriteGroup(const std::vector<GroupedWrite*>& group);

    /// For as long as it lives, a commit of the writer leaves the log unsynced (but a checkpoint still syncs it
    /// before it copies).
    class DeferredSync {
    public:
        explicit DeferredSync(SqliteStore& store) : store(store) {
            if (store.log) store.Execute("PRAGMA synchronous=NORMAL");
        }
        ~DeferredSync() {
            if (store.log) sqlite3_exec(store.database.Handle(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        }
        DeferredSync(const DeferredSync&) = delete;
        DeferredSync& operator=(const DeferredSync&) = delete;

    private:
        SqliteStore& store;
    };

    void SetFlag(const char* sql, const std::string& itemId, const std::string& userId,
                 std::atomic<std::uint64_t>& state);

    static PlayerReport ReadReport(const Statement& row) { return store_rows::ReportFrom(row); }

    void WriteProperties(const std::string& id, const std::map<std::string, std::string>& properties);

    static std::optional<Version> ReadVersion(Connection& database, const std::string& itemId,
                                              const std::string& versionId);

    static Item ReadItem(const Statement& row) { return store_rows::ItemFrom(row); }

    /// The properties of all the items, in one statement.
    static void ReadProperties(Connection& database, std::vector<Item>& items);

    static constexpr const char* kNewestFirst = " ORDER BY items.updated DESC, items.rowid DESC";

    Page ReadPage(const std::string& where, const std::vector<Statement::Value>& values, const char* order, int page,
                  int perPage);

    void Execute(const char* sql);

    /// A connection that only reads.
    struct Reader {
        Connection database;
    };

    /// One of the readers, or the writer where there are none, held for a few statements that see one state of
    /// the store: a write in between shows in all of them or in none.
    class Reading {
    public:
        explicit Reading(SqliteStore& store) : Reading(store, store.idleReaders) {}
        /// On one of the readers of that pool.
        Reading(SqliteStore& store, FairPool<Reader>& pool) {
            if (!store.readers.front().database) {
                writerLock = std::unique_lock(store.mutex);
                database = &store.database;
                return;
            }
            this->store = &store;
            reader = &pool.Take();
            queue = &pool;
            database = &reader->database;
            try {
                Statement(*database, "BEGIN").Run();
            } catch (...) {
                queue->Give(*reader);
                throw;
            }
        }
        /// Waits until what the reading saw is on the disk, unless Unsettled was called.
        ~Reading() {
            if (!reader) return;
            const std::uint32_t seen = Seen();
            queue->Give(*reader);
            if (settle) store->groups->AwaitDone(seen);
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        /// Ends the reading. Its caller answers nothing that rests on what it saw until `AwaitDone` of the answer.
        std::uint32_t Unsettled() {
            settle = false;
            return Seen();
        }

        Connection* database = nullptr;

    private:
        // A group commits where readers can see it before its log is synced, so what a reading saw may be lost in
        // a power cut until the groups that may have begun by its end are done.
        std::uint32_t Seen() {
            if (!reader) return 0;  // the writer, which sees only what is synced
            if (!ended) {
                ended = true;
                try {
                    Statement(*database, "COMMIT").Run();
                } catch (const std::exception&) {
                    // A read has nothing to keep, and a destructor throws nothing.
                }
            }
            return store->groups->Begun();
        }

        SqliteStore* store = nullptr;
        bool settle = true;
        bool ended = false;
        Reader* reader = nullptr;
        FairPool<Reader>* queue = nullptr;
        std::unique_lock<WriterMutex> writerLock;
    };

    WriterMutex mutex;  // the writer's
    Connection database;
    std::array<Reader, 8> readers;
    FairPool<Reader> idleReaders;
    // Searches read on readers of their own, so that however many arrive at once, every other read finds one of
    // the readers above.
    std::array<Reader, 8> searchReaders;
    FairPool<Reader> idleSearchReaders;
    KnownBans knownBans;
    KnownBests knownBests;  // set on the group writer's thread
    // Gone before the writer closes, since the writer's hook names it.
    std::optional<Checkpointer> checkpointer;
    sqlite3_file* log = nullptr;  // the writer's log, in a store on a disk
    // Gone before all of the above, which its thread uses.
    std::optional<GroupWriter<GroupedWrite>> groups;

    SearchAnswers searches;
    SearchTotals totals;
    // One more each time a write has committed that may change which levels a search matches (not their counts).
    std::atomic<std::uint64_t> matchedState = 0;
    // One more each time a write has committed that may change what a search answers in every order (a level, its
    // owner's name); what players post on boards changes none of it.
    std::atomic<std::uint64_t> shownState = 0;
    // The same for what only the order by likes, or by subscriptions, reads: a like changes no other order's page.
    std::atomic<std::uint64_t> likedState = 0;
    std::atomic<std::uint64_t> subscribedState = 0;
    KnownDigests knownDigests;
    PublishedCodes publishedCodes;
};

}  // namespace tarnwick::sqlite
