/*
 * Serves players' shared levels over HTTP, mostly as JSON. AddContentRoutes makes one service
 * object and binds its methods to paths; a common wrapper turns what a method returns, or the
 * refusal it throws, into the response. Records live in the store and bytes in the content files,
 * so an upload first keeps its file, then offers the name to the store, and then marks the file as
 * taken or refused. Changes that can leave files unnamed read the item's file names beforehand and
 * have the leftovers removed afterwards. For a new level a client signs in, creates the item,
 * uploads its file and then submits a version.
 */
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/text/numbers.h"
#include "server/background_server.h"
#include "server/content_files.h"
#include "server/fair_pool.h"
#include "server/json_body.h"
#include "server/refusal.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/store.h"
#include "server/upload_budget.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;
using JsonBody::IsoTime;
using JsonBody::IsPrintable;
using JsonBody::kLongestText;
using JsonBody::NowInSeconds;
using JsonBody::Text;

// Codes are typed by people, so they leave out letters and digits that look alike.
constexpr std::string_view kCodeAlphabet = "CDFHJKMNPRTWX3479";
// With 17 characters to choose from, 7 places give 17^7 = 410,338,673 codes. The item routes
// accept up to 16 characters, so longer codes would still be routed.
constexpr std::size_t kCodeLength = 7;
constexpr std::int64_t kSessionSeconds = 24 * 60 * 60;
constexpr std::size_t kLongestDescription = 2000;
constexpr std::size_t kMostProperties = 16;
constexpr std::size_t kLongestReason = 1024;
constexpr int kLargestPage = 50;
// Searches served at once; the others wait their turn, in the order they came.
constexpr std::size_t kSearchesAtOnce = 8;
// Links are built with this path, and Update strips it from a cover again. The route that serves
// the files spells it out separately, so the two must change together.
constexpr std::string_view kFilesPath = "/content/files/";
// An item is made before its file is sent. Those never finished are few for a player, and go after a day.
constexpr std::int64_t kMostUnpublishedItems = 20;

// Reads the optional map of properties. A missing or null member gives an empty map, while any
// other value that is not an object is refused.
std::map<std::string, std::string> Properties(const Json& body) {
    const auto member = body.find("properties");
    if (member == body.end() || member->is_null()) return {};
    if (!member->is_object() || member->size() > kMostProperties) {
        throw Refusal(422, fmt::format("properties must map at most {} names to texts", kMostProperties));
    }
    std::map<std::string, std::string> properties;
    for (const auto& [key, value] : member->items()) {
        // The length is counted in bytes, so a name of 64 bytes passes and one of 65 is refused.
        if (key.empty() || key.size() > 64 || !IsPrintable(key))
            throw Refusal(422, "a property name must be a short text");
        if (!value.is_string()) throw Refusal(422, "property " + key + " must be a text");
        // The type was checked just before, so that the refusal can name the property; Text then
        // reads the value as it does the body's other texts.
        properties[key] = Text(*member, key);
    }
    return properties;
}

/// The text of each page of search results that the store still hands out, so that a search asked again, as players
/// ask the same few, is not written out again. The store answers a search with the very page it answered before
/// for as long as nothing has changed, so a page is known by its address while it lives.
class WrittenPages {
public:
    // Returns the text kept for this page, or writes it and keeps it. The caller shares ownership
    // of the text, so it stays valid even if the entry is dropped while the response is being
    // made.
    std::shared_ptr<const std::string> Of(const std::shared_ptr<const Store::Page>& page,
                                          const std::function<std::string(const Store::Page&)>& write) {
        {
            const std::lock_guard lock(mutex);
            const auto found = kept.find(page.get());
            // An address alone does not identify a page, since a new page may be allocated where a
            // dead one was. The weak pointer of the dead one locks to null, which differs from the
            // page asked for, so its old text is not handed out.
            if (found != kept.end() && found->second.page.lock() == page) return found->second.text;
        }
        // Written without the lock, so that one long page does not hold up other searches. Two
        // threads may write the same page at once; the later one replaces an equal text.
        auto text = std::make_shared<const std::string>(write(*page));
        const std::lock_guard lock(mutex);
        // At 256 entries those whose page has died go first. If 256 live ones are still left, the
        // whole map is emptied, which costs rewriting but keeps the size bounded.
        if (kept.size() >= kMostKept)
            std::erase_if(kept, [](const auto& entry) { return entry.second.page.expired(); });
        if (kept.size() >= kMostKept) kept.clear();
        kept[page.get()] = {page, text};
        return text;
    }

private:
    static constexpr std::size_t kMostKept = 256;
    struct Written {
        // Weak, so that keeping the text does not keep the page alive after the store has let go
        // of it.
        std::weak_ptr<const Store::Page> page;
        std::shared_ptr<const std::string> text;
    };
    std::mutex mutex;
    std::unordered_map<const Store::Page*, Written> kept;
};

// The operations behind the routes, on one object that all handlers share. Its methods are const
// and may run on several threads at once; the mutable members are what they change in it. The
// store, files and keys are held by reference and must outlive the handlers.
class ContentService {
public:
    ContentService(Store& store, const ContentFiles& files, const ServiceKeys& keys, std::string address,
                   const ContentLimits& limits)
        : store(store),
          files(files),
          keys(keys),
          address(std::move(address)),
          limits(limits),
          budget(limits.addressBytes) {}

    /// Trades the local account's user id and token for a session.
    Json SignIn(const Request& request) const {
        // The header carries the game's own credential here, not a player's session, and it is
        // checked before the body is parsed.
        if (!Crypto::SecretsEqual(request.get_header_value("Authorization"), "Basic " + keys.PlayerCredential())) {
            throw Refusal(401, "the game's credential is needed");
        }
        const Json body = JsonBody::Parse(request.body);
        const std::string userId = Text(body, "userId");
        const std::string token = Text(body, "token");
        if (userId.empty() || token.empty()) throw Refusal(422, "userId and token are needed");
        if (!store.AdmitPlayer(userId, token)) throw Refusal(401, "wrong token");
        const std::string session = Crypto::RandomToken(24);
        // The store gets the digest of the session and the player gets the session itself, so the
        // stored row does not contain what a client has to send. It expires 86,400 seconds from
        // now.
        store.AddSession(Crypto::Sha256Hex(session), userId, NowInSeconds() + kSessionSeconds);
        return {{"session", session}, {"userId", userId}, {"expiresIn", kSessionSeconds}};
    }

    Json Create(const Request& request) const {
        const std::string owner = Writer(request);
        const Json body = JsonBody::Parse(request.body);
        // A new item has no picture that its cover could name.
        Store::Item item{.owner = owner, .metadata = Metadata(body, {}), .created = NowInSeconds()};
        item.metadata.cover.clear();
        item.updated = item.created;
        Store::Creation made;
        // The store decides whether a code is free, in the same call that makes the item, so two
        // creations cannot both pass a check beforehand. A taken code leads to another random one;
        // any other outcome ends the loop.
        do {
            item.id = NewCode();
            made = store.CreateItem(item, kMostUnpublishedItems);
        } while (made == Store::Creation::IdTaken);
        if (made == Store::Creation::TooManyUnpublished) {
            throw Refusal(429, fmt::format("a player may have at most {} levels that are not yet published",
                                           kMostUnpublishedItems));
        }
        Log::Info("Player {} created the shared level {}", owner, item.id);
        return Describe(*store.FindItem(item.id));
    }

    Json Update(const Request& request) const {
        const Store::Item item = OwnItem(request);
        const Json body = JsonBody::Parse(request.body);
        // Starts from the stored values, so the cover is a bare file name at this point unless the
        // body brings a link.
        Store::ItemMetadata metadata = Metadata(body, item.metadata);
        // The store keeps the picture's file name, so that links follow the service to another address.
        if (body.contains("cover")) {
            // The service's address followed by /content/files/ab12 becomes ab12, and an empty
            // cover stays empty, which removes it. Anything else becomes "-", which is no name
            // that a kept file can have, so the check below refuses it. This must stay inside the
            // test for a cover in the body, as a stored bare name would turn into "-" too.
            const std::string prefix = address + std::string(kFilesPath);
            metadata.cover = metadata.cover.starts_with(prefix) ? metadata.cover.substr(prefix.size())
                             : metadata.cover.empty()           ? ""
                                                                : "-";
            if (!metadata.cover.empty() && !store.HasItemPicture(item.id, metadata.cover)) {
                throw Refusal(422, "cover must be a link that this service gave for the item's picture");
            }
        }
        store.UpdateItem(item.id, metadata, NowInSeconds());
        // The pictures handed out before a cover was chosen are not shown anywhere.
        if (body.contains("cover")) {
            // Read before the other pictures are dropped, because afterwards the item no longer
            // names them and their files could not be found from it.
            const auto before = store.ItemFiles(item.id);
            store.KeepOnlyPicture(item.id, metadata.cover);
            ForgetSuperseded(before);
        }
        return Describe(*store.FindItem(item.id));
    }

    Json Like(const Request& request) const { return SetLike(request, true); }
    Json Unlike(const Request& request) const { return SetLike(request, false); }
    Json Subscribe(const Request& request) const { return SetSubscription(request, true); }
    Json Unsubscribe(const Request& request) const { return SetSubscription(request, false); }

    /// One report per player and level; a second one replaces the reason.
    Json Report(const Request& request) const {
        const std::string player = Writer(request);
        const Store::Item item = PublishedItem(request);
        const std::string reason = Text(JsonBody::Parse(request.body), "reason", kLongestReason);
        if (reason.empty()) throw Refusal(422, "reason is needed");
        // The store says whether this is the player's first report of the level; the answer gives
        // the opposite, whether an earlier one was replaced.
        const bool first = store.ReportItem(item.id, {player, reason, NowInSeconds()});
        Log::Info("Player {} reported the shared level {}", player, item.id);
        return {{"reported", item.id}, {"replaced", !first}};
    }

    Json Delete(const Request& request) const {
        const Store::Item item = OwnItem(request);
        // Must come before the deletion, which takes the item's list of files with it. A file that
        // another item names as well stays on the disk.
        const auto before = store.ItemFiles(item.id);
        store.DeleteItem(item.id);
        ForgetSuperseded(before);
        Log::Info("Player {} deleted the shared level {}", item.owner, item.id);
        return {{"deleted", item.id}};
    }

    Json UploadFile(const Request& request) const {
        const Store::Item item = OwnItem(request);
        // The content is checked before the room, because the latter draws on the address's daily
        // budget: a file that is no level costs none of it.
        if (const auto fault = LevelFileFault(AsBytes(request.body))) throw Refusal(422, *fault);
        RefuseUnlessRoom(request);
        const auto before = store.ItemFiles(item.id);
        {
            // The block ends the hold on the file before the superseded ones are forgotten, since
            // Forget passes over files that an upload still holds.
            ContentFiles::Kept kept = files.Keep(AsBytes(request.body));
            // If the store throws, the file is marked neither taken nor refused. It then stays on
            // the disk for a sweep, as the store may have recorded it before failing.
            RefuseOverQuota(store.SetItemFile(item.id, kept.Name(), BodyBytes(request), NowInSeconds(), Quota()), kept);
        }
        ForgetSuperseded(before);
        // An upload succeeds whole or is refused by an exception, so the list of failures is empty
        // whenever this line is reached.
        return {{"failed", Json::array()}};
    }

    Json UploadPicture(const Request& request) const {
        const Store::Item item = OwnItem(request);
        if (!IsPicture(AsBytes(request.body))) throw Refusal(422, "the picture is not a whole PNG");
        RefuseUnlessRoom(request);
        // Nothing is superseded here, as a picture is added beside the others. They pile up to the
        // limit of pictures per item until Update chooses a cover and drops the rest.
        ContentFiles::Kept kept = files.Keep(AsBytes(request.body));
        RefuseOverQuota(store.AddItemPicture(item.id, kept.Name(), BodyBytes(request), Quota()), kept);
        return {{"link", Link(kept.Name())}};
    }

    // Publishes the level file that the item has now. The version stores that file's name, so a
    // later upload changes the item's file but not what this version hands out.
    Json SubmitVersion(const Request& request) const {
        const Store::Item item = OwnItem(request);
        if (item.file.empty()) throw Refusal(409, "the item has no level file yet");
        const Json body = JsonBody::Parse(request.body);
        const Store::Version version{.id = Crypto::RandomToken(8),
                                     .name = WordList::Mask(Text(body, "version")),
                                     .description = WordList::Mask(Text(body, "description", kLongestDescription)),
                                     .file = item.file,
                                     .created = NowInSeconds()};
        if (version.name.empty()) throw Refusal(422, "version is needed");
        // Adding a version may push out older ones beyond the number kept, so their files are
        // noted first and removed afterwards if nothing names them.
        const auto before = store.ItemFiles(item.id);
        store.AddVersion(item.id, version, limits.keptVersions);
        ForgetSuperseded(before);
        return Describe(*store.FindItem(item.id));
    }

    void Search(const Request& request, Response& response) const {
        Store::Search search{.nameText = Query(request, "name"), .owner = Query(request, "owner")};
        const std::string sort = Query(request, "sort");
        // An unknown sort is refused from within the expression, so the order is set on all paths
        // that go on.
        search.order = sort == "LIKE_COUNT"           ? Store::Order::Likes
                       : sort == "SUBSCRIPTION_COUNT" ? Store::Order::Subscriptions
                       : sort.empty()                 ? Store::Order::Newest
                                      : throw Refusal(400, "sort must be LIKE_COUNT or SUBSCRIPTION_COUNT");
        // These two are the properties that can be searched by; others in the query are passed
        // over. A parameter that is present but empty still becomes a condition.
        for (const char* property : {"Modifier", "GameMode"}) {
            if (request.has_param(property)) search.properties[property] = Query(request, property);
        }
        if (const int days = Number(request, "days", 0, 0, 100'000); days > 0) {
            // A value of 7 reaches back 604,800 seconds. The product is taken in 64 bits because
            // the highest value, 100,000 days, is 8,640,000,000 seconds and would overflow an int.
            // Zero, or no parameter, sets no limit.
            search.updatedSince = NowInSeconds() - std::int64_t{days} * 24 * 60 * 60;
        }
        search.lowestRate = Rate(request, "lowestRate", 0);
        search.highestRate = Rate(request, "highestRate", 1);
        if (search.lowestRate > search.highestRate) throw Refusal(400, "lowestRate is above highestRate");
        const auto [page, perPage] = Paging(request);
        // Taken after the query has been checked, so a request that is refused does not wait in
        // line. It is held to the end of the method and so covers both the store's search and the
        // writing of the page.
        const FairTurns::Turn turn(searching);
        const auto text = written.Of(store.SearchItems(search, page, perPage),
                                     [this](const Store::Page& found) { return DescribePage(found).dump(); });
        response.set_content(*text, "application/json");
    }

    Json Mine(const Request& request) const {
        const auto [page, perPage] = Paging(request);
        // Player is used here rather than Writer, so a banned player can still list their own
        // levels.
        return DescribePage(store.OwnItems(Player(request), page, perPage));
    }

    Json Subscribed(const Request& request) const {
        const auto [page, perPage] = Paging(request);
        return DescribePage(store.SubscribedItems(Player(request), page, perPage));
    }

    Json Get(const Request& request) const { return Describe(PublishedItem(request)); }

    Json Entries(const Request& request) const {
        const Store::Item item = PublishedItem(request);
        // The first group of the route's pattern is the item's code, and the second is the
        // version's id.
        const auto version = store.FindVersion(item.id, request.matches[2]);
        if (!version) throw Refusal(404, "the item has no such version");
        const auto [page, perPage] = Paging(request);
        Json entries = Json::array();
        // A version has one file, so page 0 holds the single entry and later pages are empty while
        // the total stays 1. The path is the item's present name, even for an older version.
        if (page == 0) entries.push_back({{"path", item.metadata.name}, {"link", Link(version->file)}});
        return {{"entries", entries}, {"total", 1}};
    }

    Json Counts(const Request& request) const {
        const Store::Item item = PublishedItem(request);
        return {{"likes", item.likes}, {"subscriptions", item.subscriptions}};
    }

    Json Flags(const Request& request) const {
        // The item is looked up before the session, so an unknown code gives 404 to a guest as
        // well.
        const Store::Item item = PublishedItem(request);
        const Store::Flags flags = store.PlayerFlags(item.id, Player(request));
        return {{"liked", flags.liked}, {"subscribed", flags.subscribed}};
    }

    void SendFile(const Request& request, Response& response) const {
        const auto content = files.Read(request.matches[1]);
        if (!content) throw Refusal(404, "there is no such file");
        // Files are stored without a type, so it is told from the first four bytes: those of a PNG
        // mean a picture, and anything else is sent as a level's XML.
        const bool picture = content->starts_with("\x89PNG");
        // A name is the digest of the content, so what a link gives cannot change and may be
        // cached for 365 days without asking again.
        response.set_header("Cache-Control", "public, max-age=31536000, immutable");
        response.set_content(*content, picture ? "image/png" : "application/xml");
    }

private:
    /// The signed-in player; guests may only read.
    std::string Player(const Request& request) const {
        return JsonBody::SessionPlayer(store, request.get_header_value("Authorization"));
    }

    /// The signed-in player, who must not be banned.
    std::string Writer(const Request& request) const {
        std::string player = Player(request);
        JsonBody::RefuseIfBanned(store, player);
        return player;
    }

    Store::Quota Quota() const { return {.accountBytes = limits.accountBytes, .itemPictures = limits.itemPictures}; }

    static std::int64_t BodyBytes(const Request& request) { return static_cast<std::int64_t>(request.body.size()); }

    /// What an item named before a change and nothing names after it goes from the disk at once, so that
    /// replacing pictures and files again and again takes no more room than the quota.
    void ForgetSuperseded(const std::vector<std::string>& before) const {
        // Handed over as a question and not as a list made beforehand: Forget asks it for each
        // file under the lock that Keep also takes, so a file that was named again in the meantime
        // stays.
        files.Forget(before, [this](const std::string& file) { return store.NamesFile(file); });
    }

    /// An upload leaves the disk's reserve to the store, and stays within its address's budget for the day.
    void RefuseUnlessRoom(const Request& request) const {
        const std::int64_t bytes = BodyBytes(request);
        // With 1000 MiB free and a reserve of 990, an upload of 20 leaves 980 and is refused. Free
        // space that cannot be read counts as 0, which refuses uploads too. This goes before the
        // budget, so a full disk uses up none of it.
        if (files.FreeBytes() - bytes < limits.diskReserve) {
            Log::Warning("An upload was refused: the disk of the shared levels' files is nearly full");
            throw Refusal(507, "the service's disk is nearly full, so it takes no uploads until there is room again");
        }
        // The bytes are taken from the budget here, before the store has judged the quota.
        if (!budget.Take(ClientAddress(request), bytes, NowInSeconds())) {
            // The shift turns bytes into whole MiB, rounded down: 209,715,200 becomes 200.
            throw Refusal(429, fmt::format("uploads from one address bring at most {} MiB a day: try again tomorrow",
                                           limits.addressBytes >> 20));
        }
    }

    void RefuseOverQuota(Store::Upload upload, ContentFiles::Kept& kept) const {
        if (upload == Store::Upload::Kept) return kept.Taken();
        // Must be marked before the throws below: as the exception leaves the caller, the hold is
        // destroyed, and it removes the file that it wrote only if it was marked refused.
        kept.Refused();
        if (upload == Store::Upload::TooManyPictures) {
            throw Refusal(429, fmt::format("a level holds at most {} pictures until one is chosen as its cover",
                                           limits.itemPictures));
        }
        if (upload == Store::Upload::OverAccountBytes) {
            throw Refusal(413, fmt::format("a player's shared levels hold at most {} MiB: delete one to make room",
                                           limits.accountBytes >> 20));
        }
    }

    // Serves both routes, with the flag telling them apart. The count is read again after the
    // change, so it includes this player's like and those that others set meanwhile.
    Json SetLike(const Request& request, bool liked) const {
        const std::string player = Writer(request);
        const Store::Item item = PublishedItem(request);
        store.SetLike(item.id, player, liked);
        return {{"liked", liked}, {"likes", store.FindItem(item.id)->likes}};
    }

    Json SetSubscription(const Request& request, bool subscribed) const {
        const std::string player = Writer(request);
        const Store::Item item = PublishedItem(request);
        store.SetSubscription(item.id, player, subscribed);
        return {{"subscribed", subscribed}, {"subscriptions", store.FindItem(item.id)->subscriptions}};
    }

    Store::Item FindItem(const Request& request) const {
        std::string id = request.matches[1];
        // Codes are made of capitals and digits, so one typed as cdf3479 finds CDF3479. The lambda
        // takes an unsigned char because toupper is undefined for negative values.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
        auto item = store.FindItem(id);
        if (!item) throw Refusal(404, "no level has the code " + id);
        return *std::move(item);
    }

    /// Other players see an item only once a version of it is out.
    Store::Item PublishedItem(const Request& request) const {
        Store::Item item = FindItem(request);
        // Gives the same answer as an unknown code, and gives it to the owner too; the methods
        // that change an item go through OwnItem, which does not need a version.
        if (!item.version) throw Refusal(404, "no level has the code " + item.id);
        return item;
    }

    /// A banned player changes nothing, their own levels included: what a moderator banned them for stays to be seen.
    Store::Item OwnItem(const Request& request) const {
        // The checks go from the player to the item: session, ban, existence, ownership. An
        // unknown code is therefore 404 and someone else's level is 403.
        const std::string player = Writer(request);
        Store::Item item = FindItem(request);
        if (item.owner != player) throw Refusal(403, "only the level's owner may change it");
        return item;
    }

    /// Members that the body leaves out keep their values.
    static Store::ItemMetadata Metadata(const Json& body, Store::ItemMetadata metadata) {
        // What other players read is kept with the operator's words masked.
        if (body.contains("name")) metadata.name = WordList::Mask(Text(body, "name"));
        // Tested on the merged result, so creating without a name is refused while an update that
        // leaves it out keeps the old one and passes.
        if (metadata.name.empty()) throw Refusal(422, "name is needed");
        if (body.contains("author")) metadata.author = WordList::Mask(Text(body, "author"));
        if (body.contains("description")) {
            metadata.description = WordList::Mask(Text(body, "description", kLongestDescription));
        }
        // This is still the link as the client sent it. Create clears it and Update turns it into
        // a file name, so it must not be stored straight from here.
        if (body.contains("cover")) metadata.cover = Text(body, "cover", 1024);
        // The map is replaced as a whole and not merged: properties that the body does not repeat
        // are gone, and null clears them all.
        if (body.contains("properties")) metadata.properties = Properties(body);
        return metadata;
    }

    static std::string Query(const Request& request, const char* name) {
        // A parameter that is missing reads as an empty text, which the callers treat as not
        // given.
        std::string value = request.get_param_value(name);
        if (value.size() > kLongestText || !IsPrintable(value))
            throw Refusal(400, std::string(name) + " must be a short text");
        return value;
    }

    static int Number(const Request& request, const char* name, int fallback, int lowest, int highest) {
        if (!request.has_param(name)) return fallback;
        const auto number = ParseInt(request.get_param_value(name));
        // A value out of range is refused and not brought into it, so a perPage of 51 gives 400
        // and not a page of 50. The fallback is returned without this check.
        if (!number || *number < lowest || *number > highest) {
            throw Refusal(400, fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
        }
        return *number;
    }

    static double Rate(const Request& request, const char* name, double fallback) {
        if (!request.has_param(name)) return fallback;
        const auto rate = ParseDouble(request.get_param_value(name));
        // Written as the negation of being in range so that NaN is refused: its comparisons are
        // false, and a test for below 0 or above 1 would let it through.
        if (!rate || !(*rate >= 0 && *rate <= 1)) throw Refusal(400, std::string(name) + " must be from 0 to 1");
        return *rate;
    }

    /// The page from 0, and its size.
    static std::pair<int, int> Paging(const Request& request) {
        // Clients count pages from 1, so page=3 with perPage=10 gives 2 and 10. At the limits the
        // offset is 999,999 * 50 = 49,999,950, which still fits an int.
        return {Number(request, "page", 1, 1, 1'000'000) - 1, Number(request, "perPage", 6, 1, kLargestPage)};
    }

    std::string Link(const std::string& file) const { return address + std::string(kFilesPath) + file; }

    static std::string NewCode() {
        std::string code;
        // A byte of 20 gives 20 % 17 = 3, the letter H. Nothing here makes the code unique; Create
        // tries again when the store has it already.
        for (const auto byte : Crypto::RandomBytes(kCodeLength)) code += kCodeAlphabet[byte % kCodeAlphabet.size()];
        return code;
    }

    Json Describe(const Store::Item& item) const {
        Json answer{{"id", item.id},
                    {"owner", item.owner},
                    {"name", item.metadata.name},
                    {"author", item.metadata.author},
                    {"description", item.metadata.description},
                    {"cover", item.metadata.cover.empty() ? "" : Link(item.metadata.cover)},
                    {"properties", item.metadata.properties},
                    {"created", IsoTime(item.created)},
                    {"updated", IsoTime(item.updated)},
                    {"version", nullptr}};
        if (item.version) {
            answer["version"] = {{"id", item.version->id},
                                 {"name", item.version->name},
                                 {"description", item.version->description},
                                 {"updated", IsoTime(item.version->created)}};
        }
        return answer;
    }

    Json DescribePage(const Store::Page& page) const {
        Json items = Json::array();
        for (const Store::Item& item : page.items) items.push_back(Describe(item));
        // The total comes from the store and not from the length of the list, which is one page of
        // it.
        return {{"items", std::move(items)}, {"total", page.total}};
    }

    Store& store;
    mutable WrittenPages written;
    // However many search at once, so many cores at most serve them, and board fetches and the rest find theirs.
    mutable FairTurns searching{kSearchesAtOnce};
    const ContentFiles& files;
    const ServiceKeys& keys;
    std::string address;
    ContentLimits limits;
    mutable UploadBudget budget;
};

}  // namespace

void AddContentRoutes(BackgroundServer& server, Store& store, const ContentFiles& files, const ServiceKeys& keys,
                      const std::string& address, const ContentLimits& limits) {
    // The handlers share ownership of the service through their captures, so it lives as long as
    // one of them does, beyond the end of this function.
    auto service = std::make_shared<ContentService>(store, files, keys, address, limits);
    const auto answer = [service](auto operation) {
        return [service, operation](const Request& request, Response& response) {
            try {
                // Chosen at compile time by the method's signature. One that takes the request
                // alone returns JSON to be sent; Search and SendFile also take the response and
                // fill it themselves.
                if constexpr (std::is_invocable_r_v<Json, decltype(operation), const ContentService&, const Request&>) {
                    response.set_content(std::invoke(operation, *service, request).dump(), "application/json");
                } else {
                    std::invoke(operation, *service, request, response);
                }
            } catch (const Refusal& refusal) {
                response.status = refusal.status;
                Json error{{"error", refusal.what()}};
                JsonBody::DescribeBan(error, refusal);
                response.set_content(error.dump(), "application/json");
            } catch (const std::exception& failure) {
                // The details go to the log, while the client gets a fixed text that does not
                // quote the failure.
                Log::Error("A shared-level call failed: {}", failure.what());
                response.status = 500;
                response.set_content(R"({"error":"the store failed"})", "application/json");
            }
        };
    };
    constexpr const char* kItem = "/content/items/([A-Za-z0-9]{1,16})";
    const std::string item = kItem;
    server.Post("/content/sessions", answer(&ContentService::SignIn));
    server.Post("/content/items", answer(&ContentService::Create));
    server.Get("/content/items", answer(&ContentService::Search));
    // "mine" and "subscribed" also fit the pattern of an item's code, and httplib takes the first
    // route that matches, so these two must be registered before the item's own.
    server.Get("/content/items/mine", answer(&ContentService::Mine));
    server.Get("/content/items/subscribed", answer(&ContentService::Subscribed));
    server.Get(item, answer(&ContentService::Get));
    server.Patch(item, answer(&ContentService::Update));
    server.Delete(item, answer(&ContentService::Delete));
    server.Put(item + "/file", answer(&ContentService::UploadFile));
    server.Post(item + "/pictures", answer(&ContentService::UploadPicture));
    server.Post(item + "/versions", answer(&ContentService::SubmitVersion));
    server.Get(item + "/versions/([0-9a-f]{1,64})/entries", answer(&ContentService::Entries));
    server.Get(item + "/counts", answer(&ContentService::Counts));
    server.Get(item + "/flags", answer(&ContentService::Flags));
    server.Put(item + "/like", answer(&ContentService::Like));
    server.Delete(item + "/like", answer(&ContentService::Unlike));
    server.Put(item + "/subscription", answer(&ContentService::Subscribe));
    server.Delete(item + "/subscription", answer(&ContentService::Unsubscribe));
    server.Post(item + "/reports", answer(&ContentService::Report));
    server.Get("/content/files/([0-9a-f]{64})", answer(&ContentService::SendFile));

    // The patterns are those of the two upload routes above and must change along with them, or
    // the uploads fall back to the general limit on bodies.
    server.AllowLargerBodies(item + "/file", kLargestLevelFile);
    server.AllowLargerBodies(item + "/pictures", kLargestPicture);
}

}  // namespace tarnwick
