#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/level_limits.h"

namespace tarnwick {

/// Everything the services keep across restarts. Narrow on purpose, so that another database can stand in for the
/// file that one machine keeps. Safe on any thread; a failure of the database throws std::runtime_error.
class Store {
public:
    virtual ~Store() = default;

    /// Whether `token` is this player's: the first call for an id keeps a salted digest of its token, later ones must
    /// match it.
    virtual bool AdmitPlayer(const std::string& userId, const std::string& token) = 0;
    /// Whether the id has signed in before.
    virtual bool KnowsPlayer(const std::string& userId) = 0;
    /// Keeps the name that a player signed in with, for what the service writes about them.
    virtual void NamePlayer(const std::string& userId, const std::string& name) = 0;
    /// The name the player last signed in with (empty before any), or nothing for an id that never signed in.
    virtual std::optional<std::string> PlayerName(const std::string& userId) = 0;

    struct Counters {
        std::int64_t share = 0;
        std::int64_t success = 0;
        std::int64_t attempt = 0;
    };
    /// Adds one to each named counter of a level ("share", "success" or "attempt") in one transaction, and answers
    /// what they then hold. With no names it only reads.
    virtual Counters CountLevel(const std::string& mapId, const std::vector<std::string>& increments) = 0;

    /// A time board keeps each player's lowest value, a points board the highest.
    enum class Board { Time, Points };
    struct Entry {
        std::string userId;
        std::string nickname;
        std::int64_t value = 0;
    };
    /// Keeps the value if it is the player's best on that board, and the nickname in any case. It writes whatever
    /// the entry holds: CheckPost says first whether there is anything to write.
    virtual void Post(Board board, const std::string& mapId, const Entry& entry) = 0;

    struct Ban {
        std::int64_t created = 0;
        std::int64_t seconds = 0;  // 0: for good
        std::string reason;
    };
    /// Everything that a post hangs on. What the store does not know already is read in one state of the store, so
    /// that a post waits for a reader once at most.
    struct PostCheck {
        /// Whether the token is the player's; nothing for an id that has never signed in (AdmitPlayer keeps it).
        std::optional<bool> admitted;
        std::optional<Ban> ban;  // while it lasts at `now`
        /// Whether `mapId` is the code of a published level; asked only when `sharedLevel`, and false otherwise.
        bool published = false;
        /// Whether the entry would change the board: the player has none there yet, or it holds a better value or
        /// another nickname. Values only ever get better, so a post that changed nothing here changes nothing later.
        bool changes = true;
    };
    virtual PostCheck CheckPost(Board board, const std::string& mapId, const Entry& entry, const std::string& token,
                                bool sharedLevel, std::int64_t now) = 0;

    /// Once, after the upgrade that asks for it: drops the entries that no run can give, times under their level's
    /// floor and coins over what it holds, as `limitsOf` tells them for each level that a board holds (nothing:
    /// not known, and kept). Answers how many went. A store that has been checked reads, and writes nothing.
    using LimitsOf = std::function<std::optional<LevelLimits>(const std::string& mapId)>;
    virtual std::int64_t DropImpossibleEntries(const LimitsOf& limitsOf) = 0;

    struct Standing {
        std::vector<Entry> leaders;  // best first
        int rank = -1;               // the player's own, from 1; -1 without an entry
        std::int64_t value = 0;
    };
    /// The player's standing on each of the boards, all read in one state of the store. Each leader's nickname is
    /// the name that the account last signed in with (empty for one that never gave a name), not the posted one.
    virtual std::vector<Standing> Read(const std::vector<Board>& boards, const std::string& mapId,
                                       const std::string& userId, int leaders) = 0;
    Standing Read(Board board, const std::string& mapId, const std::string& userId, int leaders) {
        return Read(std::vector{board}, mapId, userId, leaders).front();
    }

    // Shared levels. A level is an item: its owner's working metadata, the file and pictures uploaded for it, and
    // the versions submitted from them. Only an item with a version is published, and only a published one is
    // shown to other players. Times are seconds since the epoch.

    /// Keeps a sign-in. Only the digest of a session is kept, so the store cannot hand one out again.
    virtual void AddSession(const std::string& sessionDigest, const std::string& userId, std::int64_t expires) = 0;
    /// The player whose session it is, when it has not expired by `now`. Drops expired sessions as it goes.
    virtual std::optional<std::string> SessionPlayer(const std::string& sessionDigest, std::int64_t now) = 0;

    struct ItemMetadata {
        std::string name;
        std::string author;
        std::string description;
        std::string cover;  // the file name of one of the item's pictures, or empty
        std::map<std::string, std::string> properties;
    };
    struct Version {
        std::string id;
        std::string name;
        std::string description;
        std::string file;  // the SHA-256 of the level file it holds
        std::int64_t created = 0;
    };
    struct Item {
        std::string id;
        std::string owner;
        ItemMetadata metadata;
        std::string file;  // the SHA-256 of the level file uploaded last; empty before the first
        std::int64_t created = 0;
        std::int64_t updated = 0;
        std::optional<Version> version;  // the current one
        std::int64_t likes = 0;
        std::int64_t subscriptions = 0;
    };

    enum class Creation { Made, IdTaken, TooManyUnpublished };
    /// Makes the item unless its id is taken or its owner already has `mostUnpublished` items without a version. The
    /// count and the insert are one step, so that creates sent at once cannot pass the cap together.
    virtual Creation CreateItem(const Item& item, std::int64_t mostUnpublished) = 0;
    virtual std::optional<Item> FindItem(const std::string& id) = 0;
    /// Whether the item has a version: what FindItem would show, without reading the rest of it.
    virtual bool IsPublished(const std::string& id) = 0;
    virtual void UpdateItem(const std::string& id, const ItemMetadata& metadata, std::int64_t now) = 0;
    /// What one account's levels may hold, so that no account fills the disk.
    struct Quota {
        std::int64_t accountBytes = 0;  // of the distinct files that its items, their versions and pictures name
        std::int64_t itemPictures = 0;  // handed out and not yet superseded by a cover
    };
    enum class Upload { Kept, TooManyPictures, OverAccountBytes };
    /// Makes the file of `bytes` the item's level file, unless its owner's files would then come to more than the
    /// quota. The file it replaces is superseded unless a version holds it. The count and the write are one step,
    /// so that uploads sent at once cannot pass the quota together.
    virtual Upload SetItemFile(const std::string& id, const std::string& file, std::int64_t bytes, std::int64_t now,
                               const Quota& quota) = 0;
    /// Remembers that a picture was handed out for the item, so that its metadata may name it; within the quota,
    /// as SetItemFile.
    virtual Upload AddItemPicture(const std::string& id, const std::string& file, std::int64_t bytes,
                                  const Quota& quota) = 0;
    virtual bool HasItemPicture(const std::string& id, const std::string& file) = 0;
    /// Forgets every picture of the item but `kept`: once a cover is chosen, the others are superseded.
    virtual void KeepOnlyPicture(const std::string& id, const std::string& kept) = 0;
    /// Makes the version the item's current one, and keeps no more than `keptVersions` of the newest.
    virtual void AddVersion(const std::string& itemId, const Version& version, std::int64_t keptVersions) = 0;
    virtual std::optional<Version> FindVersion(const std::string& itemId, const std::string& versionId) = 0;
    virtual void DeleteItem(const std::string& id) = 0;
    /// Removes the items made before `createdBefore` that still have no version, and answers how many they were.
    virtual std::int64_t RemoveUnpublishedItems(std::int64_t createdBefore) = 0;

    enum class Order { Newest, Likes, Subscriptions };
    struct Search {
        std::string nameText;                           // matched as plain text, in any case; empty matches all
        std::map<std::string, std::string> properties;  // each must hold exactly
        std::string owner;
        std::int64_t updatedSince = 0;
        /// Finished share of attempts on the level's counters; a band narrower than 0 to 1 leaves out untried levels.
        double lowestRate = 0;
        double highestRate = 1;
        Order order = Order::Newest;
    };
    struct Page {
        std::vector<Item> items;
        std::int64_t total = 0;
    };
    /// Published items only. `page` counts from 0. While nothing changes, the same search answers the same page.
    /// Of the counts of likes and subscriptions, an item on a page holds only the one that its order sorts by,
    /// and 0 for the other.
    virtual std::shared_ptr<const Page> SearchItems(const Search& search, int page, int perPage) = 0;
    /// Every item of the owner, published or not, newest first.
    virtual Page OwnItems(const std::string& owner, int page, int perPage) = 0;
    virtual Page SubscribedItems(const std::string& userId, int page, int perPage) = 0;
    struct Flags {
        bool liked = false;
        bool subscribed = false;
    };
    virtual Flags PlayerFlags(const std::string& itemId, const std::string& userId) = 0;

    /// One like and one subscription per player and item; setting a flag to what it holds changes nothing.
    virtual void SetLike(const std::string& itemId, const std::string& userId, bool liked) = 0;
    virtual void SetSubscription(const std::string& itemId, const std::string& userId, bool subscribed) = 0;

    struct LevelReport {
        std::string userId;
        std::string reason;
        std::int64_t created = 0;
    };
    /// One report per player and item: a later one replaces the player's reason. False when it replaced one.
    virtual bool ReportItem(const std::string& itemId, const LevelReport& report) = 0;
    /// Newest first.
    virtual std::vector<LevelReport> ItemReports(const std::string& itemId) = 0;

    // Moderation. Reports about players come from players in rooms; moderators read them, acknowledge them and ban.

    struct PlayerReport {
        std::int64_t id = 0;
        std::string reporterId;
        std::string reporterName;
        std::string reportedId;
        std::string reportedName;
        /// Which of the players at the reported account's device: the guests of a device share its account.
        int reportedSeat = 1;
        int reason = 0;
        std::string comment;
        std::vector<std::string> chatLines;
        std::int64_t created = 0;
        bool acknowledged = false;
    };
    /// One report per reporter and reported player: a later one replaces the earlier, and is new to the moderators.
    /// Answers the report's id.
    virtual std::int64_t AddPlayerReport(const PlayerReport& report) = 0;
    virtual std::optional<PlayerReport> FindPlayerReport(std::int64_t id) = 0;
    virtual bool AcknowledgePlayerReport(std::int64_t id, bool acknowledged) = 0;
    struct ReportPage {
        std::vector<PlayerReport> reports;
        std::int64_t total = 0;
    };
    /// Newest first; with `reportedId` only the reports about that player.
    virtual ReportPage PlayerReports(const std::string& reportedId, bool hideAcknowledged, int page, int perPage) = 0;

    enum class Ranking { MostReported, BiggestSubmitters, MostReportedWithNew };
    struct RankedPlayer {
        std::string userId;
        std::string name;  // as the latest of its reports gave it
        /// Accounts, not reports: a reporter counts once against a reported account, whatever seats it named.
        std::int64_t reports = 0;
        std::int64_t acknowledged = 0;  // of those, the ones all of whose reports are acknowledged
        std::int64_t latest = 0;
    };
    struct RankingPage {
        std::vector<RankedPlayer> players;
        std::int64_t total = 0;
    };
    virtual RankingPage RankPlayers(Ranking ranking, bool hideAcknowledged, int page, int perPage) = 0;

    virtual void SetBan(const std::string& userId, const Ban& ban) = 0;
    virtual void LiftBan(const std::string& userId) = 0;
    /// The player's ban while it lasts at `now`.
    virtual std::optional<Ban> ActiveBan(const std::string& userId, std::int64_t now) = 0;

    /// A batch of featured levels, shown from its publish time on.
    struct Batch {
        std::int64_t id = 0;  // 0 for one not kept yet
        std::string name;
        std::int64_t publishAfter = 0;
        std::vector<std::string> codes;
    };
    /// Answers the batch's id; a batch with an id that is not kept throws std::invalid_argument.
    virtual std::int64_t SaveBatch(const Batch& batch) = 0;
    /// Latest publish time first.
    virtual std::vector<Batch> Batches() = 0;
    virtual bool DeleteBatch(std::int64_t id) = 0;

    /// Every file that an item, a version or a picture refers to.
    virtual std::vector<std::string> KeptFiles() = 0;
    /// The files that the item, its versions and its pictures refer to.
    virtual std::vector<std::string> ItemFiles(const std::string& id) = 0;
    /// Whether any item, version or picture refers to the file.
    virtual bool NamesFile(const std::string& file) = 0;
};

/// The store in one SQLite file of the data folder, written ahead and synced in full.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);
/// The store in a PostgreSQL database, at a connection address such as "postgresql://user@host/tarnwick", that
/// several services may share. It keeps the boards that players fetch, and the codes found published, in memory:
/// what this service writes shows at once, and what another service writes as soon as its notice is heard, and
/// within `freshness` at the latest (when a notice is lost: a service that died between its write and its notice).
std::unique_ptr<Store> OpenPostgresStore(const std::string& address,
                                         std::chrono::milliseconds freshness = std::chrono::seconds(1));

}  // namespace tarnwick
