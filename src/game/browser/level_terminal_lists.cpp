/*
 * Fetches shared levels page by page and fills featuredLevelEntries, the records behind the level
 * cards. UgcListMod lists the player's own or published levels; GetListSubscribed lists
 * favourites, those kept in the save ahead of the subscribed ones. Both note listGeneration at
 * their start and write records only while it is unchanged, so StopListing makes a running list
 * stale without cancelling its requests. SetUgcLevelEntry turns a service item into a record and
 * asks for its play counts, which arrive later in ShowCounts and are matched by code. Both
 * routines give back one loading operation on every path out.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/save_folders.h"
#include "game/cursors/pickable_button.h"
#include "game/frame/game_tuning.h"
#include "game/hub/custom_level_portal.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/billboard_manager.h"

namespace tarnwick {
namespace {

using FilterTypes = SortingFilter::FilterTypes;
using UgcTypes = SortingFilter::UgcTypes;

// A task's result is read only after this test; a task that is null, unfinished or failed gives
// false.
template <class T>
bool Succeeded(const std::shared_ptr<UgcSdk::Task<T>>& task) {
    return task && task->done && !task->failed;
}

/// The day of a service time: "2026-12-29T03:10:09Z" gives "2026-12-29".
std::string DayOf(const std::string& time) {
    const auto cut = time.find_first_of("T.");
    // A text with neither mark comes back whole and an empty one stays empty, which
    // SetUgcLevelEntry takes as a sign that an own level isn't published.
    return cut == std::string::npos ? time : time.substr(0, cut);
}

// A missing or unknown mode leaves the record's type alone. SearchFor writes the same property
// from the enum's integer values, so those numbers and these texts must stay in step.
void ReadLevelType(FeaturedLevelData& record, const std::map<std::string, std::string>& properties) {
    const auto mode = properties.find("GameMode");
    if (mode == properties.end()) return;
    if (mode->second == "0") record.levelType = LevelTypes::Versus;
    if (mode->second == "1") record.levelType = LevelTypes::Challenge;
    if (mode->second == "2") record.levelType = LevelTypes::Any;
}

/// The counts of every listed item and the player's own flags on each, asked for together.
struct ItemAnswers {
    std::shared_ptr<UgcSdk::Task<UgcSdk::Counts>> counts;
    std::shared_ptr<UgcSdk::Task<UgcSdk::Flags>> flags;

    // Neither pointer is tested here, so both tasks must be set when the pair is made.
    bool Ended() const { return counts->Ended() && flags->Ended(); }
};

/// A favourite of this device is kept by its display name; its file carries the level's type after it.
std::string LocalFileOf(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with("..")) return name;
    const std::string folder = SaveFolders::LocalSavesFolder() + "/";
    // "Cave" is tried as Cave.snapshot, Cave.v.snapshot and Cave.c.snapshot, and the first that
    // exists wins. With no such file the plain name comes back.
    for (const char* suffix : {"", ".v", ".c"}) {
        if (File::Exists(folder + name + suffix + ".snapshot")) return name + suffix;
    }
    return name;
}

}  // namespace

std::string FeaturedLevelData::DifficultyString() const {
    // With no attempts the rate is 0, which would otherwise read as hard. Below, a rate equal to a
    // limit is no longer under it and goes on to the next test.
    if (attempts == 0) return "-";
    const GameTuning& tuning = GameTuning::Instance();
    if (completionRate < tuning.hardCompletionRate) return Translate("LevelTerminal/Difficulty/Hard");
    if (completionRate < tuning.mediumCompletionRate) return Translate("LevelTerminal/Difficulty/Medium");
    return Translate("LevelTerminal/Difficulty/Easy");
}

// Rounds up, so one success in 300 attempts shows as 1 rather than 0, and 299 in 300 as 100.
int FeaturedLevelData::CompletionPercentage() const { return static_cast<int>(std::ceil(completionRate * 100)); }

UgcSdk::Search LevelTerminal::SearchFor(const SortingFilter& filter, int currentPage) const {
    UgcSdk::Search search;
    search.nameText = filter.searchTerms;
    // Pages count from 0 in the terminal and from 1 at the service.
    search.page = currentPage + 1;
    search.perPage = std::max(1, SlotCount());
    const bool narrowed = filter.showMods != 0;
    if (filter.filterType == FilterTypes::Featured) search.sortKey = narrowed ? "LIKE_COUNT" : "SUBSCRIPTION_COUNT";
    if (filter.filterType == FilterTypes::Trending) search.sortKey = narrowed ? "SUBSCRIPTION_COUNT" : "LIKE_COUNT";
    if (narrowed) search.properties["Modifier"] = filter.showMods == 1 ? "True" : "False";
    // Any is expressed by leaving the property out, so that the search isn't narrowed by type.
    if (filter.levelType != LevelTypes::Any)
        search.properties["GameMode"] = std::to_string(static_cast<int>(filter.levelType));
    search.cutoffDays = filter.cutoffDays;
    search.lowestCompletionRate = filter.lowerDifficultyBound;
    search.highestCompletionRate = filter.upperDifficultyBound;
    search.owner = filter.restrictToUserId;
    return search;
}

void LevelTerminal::SetUgcLevelEntry(FeaturedLevelData& record, const UgcSdk::Item& item, int rating, int myVote,
                                     bool isFaver, int faveCount, bool own) const {
    record.code = item.id;
    record.name = item.name;
    record.authorName = item.author;
    record.authorId = item.owner;
    record.cover = item.cover;
    record.myVote = myVote;
    record.rating = rating;
    record.faveCount = faveCount;
    record.isSubscribed = isFaver;
    record.isLocal = false;
    record.versionId = item.version ? item.version->id : std::string();
    record.updateTime = item.version ? DayOf(item.version->updated) : std::string();
    // Only an own level can count as unpublished, when it has no version or no update time. This
    // reads updateTime, which must be set first.
    record.isPublished = own ? !record.updateTime.empty() : true;
    if (const auto mods = item.properties.find("Modifier"); mods != item.properties.end()) {
        if (mods->second == "True") record.hasMods = true;
        if (mods->second == "False") record.hasMods = false;
    }
    ReadLevelType(record, item.properties);

    // One's own levels have counters too, and one's own level not yet published has none to ask for.
    if (!BillboardManager::instance || !record.isPublished) return;
    const Ref<LevelTerminal> self = const_cast<LevelTerminal*>(this);
    // The code is copied and no reference to the record is kept, as the page may hold other levels
    // by the time the answer comes.
    const std::string code = item.id;
    BillboardManager::instance->UploadMapData(
        true, "", code,
        [self, code](const MapResponse& answer) {
            if (self) self->ShowCounts(code, answer.data);
        },
        [](const FailedResponse&) {});
}

void LevelTerminal::ShowCounts(const std::string& code, const MapResponseData& counts) {
    // 3 successes in 12 attempts give a rate of 0.25, and no attempts give 0 instead of a division
    // by zero.
    const auto apply = [&counts](FeaturedLevelData& record) {
        record.attempts = counts.attempt;
        record.playCount = counts.attempt;
        record.successes = counts.success;
        record.shareCount = counts.share;
        record.completionRate =
            counts.attempt < 1 ? 0.0f : static_cast<float>(counts.success) / static_cast<float>(counts.attempt);
    };
    // The answer lands in whichever record still holds this level: the page's, each card's copy, and the pane.
    for (auto& record : featuredLevelEntries) {
        if (record.code == code) apply(record);
    }
    // A card shows its own copy of the record, which a change to the page's list alone wouldn't
    // reach. Inactive cards are searched too.
    for (const auto& slot : GetCurrentEntrySlots()) {
        const auto entry = slot ? slot->GetComponentInChildren<SnapshotEntry>(Search::IncludeInactive) : nullptr;
        if (!entry || entry->featuredLevelData.code != code) continue;
        apply(entry->featuredLevelData);
        if (quickInfoPane) quickInfoPane->ShowCounts(entry->featuredLevelData);
    }
}

// A running routine then finds that its own number is no longer the current one and drops its
// results.
void LevelTerminal::StopListing() { ++listGeneration; }

void LevelTerminal::RefreshSearch(bool keepPage) { UpdateFeaturedLevelView(keepPage ? firstFeaturedEntryIndex : 0); }

// The filter comes by value because the routine goes on after the call that started it has
// returned. It ends a loading operation that it doesn't begin, so the caller must have added one.
Routine LevelTerminal::UgcListMod(SortingFilter filter, int currentPage, int startIndex) {
    const int generation = listGeneration;
    Log::Info("UgcListMod");
    const bool own = filter.filterType == FilterTypes::Sorted && filter.ugcType == UgcTypes::MyLevel;
    // A Sorted filter that asks for neither the player's own levels nor the newest leaves listing
    // null, and the page comes out empty.
    const bool searching = filter.filterType != FilterTypes::Sorted || filter.ugcType == UgcTypes::New;
    std::shared_ptr<UgcSdk::Task<UgcSdk::Page>> listing;
    if (own) {
        Log::Info("按我的关卡查找");
        listing = UgcSdk::ListOwnItems(currentPage + 1, std::max(1, SlotCount()));
    } else if (searching) {
        Log::Info(filter.filterType == FilterTypes::Featured   ? "按精选查找"
                  : filter.filterType == FilterTypes::Trending ? "按热门查找"
                                                               : "按最新的查找");
        listing = UgcSdk::SearchPublishedItems(SearchFor(filter, currentPage));
    }
    while (listing && !listing->Ended()) co_await NextFrame();

    // A list that failed, or a filter that asks nothing, shows an empty page rather than whatever came before.
    std::vector<UgcSdk::Item> items;
    int total = 0;
    if (Succeeded(listing)) {
        items = listing->result.items;
        total = listing->result.total;
        for (const auto& item : items) Log::Info("查找到{}", item.id);
    } else if (listing) {
        Log::Warning("The shared levels could not be listed: {}", listing->error);
    }

    std::vector<ItemAnswers> answers;
    // With 21 levels in total, a start at 16, 8 slots and 5 items received, 5 are shown. A start
    // past the end gives a negative number, raised to 0.
    const int shown = std::max(0, std::min({total - startIndex, SlotCount(), static_cast<int>(items.size())}));
    for (int i = 0; i < shown && generation == listGeneration; ++i) {
        const std::string& id = items[static_cast<std::size_t>(i)].id;
        // Both questions for every item go out before any answer is waited for, so the waits
        // overlap instead of adding up.
        answers.push_back({UgcSdk::GetItemCounts(id), UgcSdk::GetOwnFlags(id)});
    }
    for (const auto& answer : answers) {
        while (!answer.Ended() && generation == listGeneration) co_await NextFrame();
    }

    // A list that went stale while asking may have fewer answers than shown, so they are indexed
    // only behind this test.
    if (generation == listGeneration) {
        lastRefreshTimestamp = static_cast<std::int64_t>(Time::Real());
        totalFeaturedEntries = total;
        featuredLevelEntries.assign(static_cast<std::size_t>(shown), {});
        for (int i = 0; i < shown; ++i) {
            const ItemAnswers& answer = answers[static_cast<std::size_t>(i)];
            // -1 marks a count that could not be had, since 0 is a real count.
            const int likes = Succeeded(answer.counts) ? answer.counts->result.likes : -1;
            const int faves = Succeeded(answer.counts) ? answer.counts->result.subscriptions : -1;
            const UgcSdk::Flags flags = Succeeded(answer.flags) ? answer.flags->result : UgcSdk::Flags{};
            if (!Succeeded(answer.flags)) Log::Error("查询失败");
            SetUgcLevelEntry(featuredLevelEntries[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(i)],
                             likes, flags.liked ? 1 : 0, flags.subscribed, faves, own);
        }
        RefreshCurrentPage();
        PickableButton::maskAll = false;
    }
    // A list that a newer one replaced gives its loading back too, or the spinner would never stop.
    RemoveLoadingOperation();
}

Routine LevelTerminal::GetListSubscribed(int startIndex) {
    const int generation = listGeneration;
    AddLoadingOperation();
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    // A copy, so that the positions worked out below still fit if the player's favourites change
    // while the routine waits.
    const auto favourites = save.favoriteSnapshots;
    const int local = static_cast<int>(favourites.size());
    const int slots = SlotCount();

    // Both kinds count, so that subscribed levels beyond the first page can be reached.
    const int firstOnline = std::max(0, startIndex - local);
    const int perPage = std::max(1, slots);
    std::vector<std::shared_ptr<UgcSdk::Task<UgcSdk::Page>>> pages;
    // The service is asked only if the page reaches past the save's favourites. With 3 of them, 8
    // slots and a start at 8, the first online item is number 5, counted from 0. Items 5 to 12
    // straddle two service pages, so both are fetched.
    if (startIndex + slots > local) {
        pages.push_back(UgcSdk::ListSubscribedItems(firstOnline / perPage + 1, perPage));
        if (firstOnline % perPage != 0)
            pages.push_back(UgcSdk::ListSubscribedItems(firstOnline / perPage + 2, perPage));
    }
    for (const auto& page : pages) {
        while (!page->Ended() && generation == listGeneration) co_await NextFrame();
    }
    if (generation != listGeneration) {
        RemoveLoadingOperation();
        co_return;
    }

    int online = 0;
    std::vector<UgcSdk::Item> subscribed;  // from item `firstOnline / perPage * perPage` on
    // The first page must have succeeded: positions are counted from its first item, and the
    // second page alone would put the wrong levels in the slots.
    if (!pages.empty() && Succeeded(pages.front())) {
        online = pages.front()->result.total;
        for (const auto& page : pages) {
            if (Succeeded(page))
                subscribed.insert(subscribed.end(), page->result.items.begin(), page->result.items.end());
        }
        Log::Info("收藏列表查找成功 收藏数{}", online);
    } else if (!pages.empty()) {
        Log::Error("收藏列表查找失败");
    }
    const int firstFetched = firstOnline / perPage * perPage;

    featuredLevelEntries.clear();
    firstFeaturedEntryIndex = startIndex;
    totalFeaturedEntries = local + online;
    const int count = std::max(0, std::min(totalFeaturedEntries - startIndex, slots));
    featuredLevelEntries.assign(static_cast<std::size_t>(count), {});
    std::vector<std::pair<int, ItemAnswers>> asked;
    std::vector<std::pair<int, std::shared_ptr<UgcSdk::Task<UgcSdk::Item>>>> starred;
    for (int i = 0; i < count; ++i) {
        const int k = startIndex + i;
        FeaturedLevelData& record = featuredLevelEntries[static_cast<std::size_t>(i)];
        if (k < local) {
            const auto& favourite = favourites[static_cast<std::size_t>(k)];
            // A favourite without a code, or whose code the save ties to a local level of that
            // name, is read from its file.
            if (favourite.code.empty() || save.IsLocalSnapshotWithCode(favourite.name, favourite.code)) {
                SetLocalLevelEntry(record, LocalFileOf(favourite.name));
            } else {
                // Starred on a challenge's board: its name and code show at once, the rest once the service says.
                record.name = favourite.name;
                record.code = favourite.code;
                record.isSubscribed = true;
                starred.emplace_back(i, UgcSdk::GetPublishedItem(favourite.code));
            }
            continue;
        }
        const int index = k - local - firstFetched;
        // An online item that didn't arrive leaves its slot with an empty record.
        if (index < 0 || index >= static_cast<int>(subscribed.size())) continue;
        const std::string& id = subscribed[static_cast<std::size_t>(index)].id;
        asked.emplace_back(i, ItemAnswers{UgcSdk::GetItemCounts(id), UgcSdk::GetOwnFlags(id)});
    }
    for (const auto& [i, answer] : asked) {
        while (!answer.Ended() && generation == listGeneration) co_await NextFrame();
    }
    for (const auto& [i, item] : starred) {
        while (!item->Ended() && generation == listGeneration) co_await NextFrame();
    }
    // Tested again after the waits: a newer list may have resized featuredLevelEntries, and the
    // slot numbers kept here would no longer fit.
    if (generation == listGeneration) {
        for (const auto& [i, item] : starred) {
            if (!Succeeded(item)) continue;
            FeaturedLevelData& record = featuredLevelEntries[static_cast<std::size_t>(i)];
            // Counts and own flags weren't asked for these, so likes and favourites go in as
            // unknown.
            SetUgcLevelEntry(record, item->result, -1, 0, true, -1, false);
            record.isSubscribed = true;
        }
        for (const auto& [i, answer] : asked) {
            const int index = startIndex + i - local - firstFetched;
            const int likes = Succeeded(answer.counts) ? answer.counts->result.likes : -1;
            const int faves = Succeeded(answer.counts) ? answer.counts->result.subscriptions : -1;
            const UgcSdk::Flags flags = Succeeded(answer.flags) ? answer.flags->result : UgcSdk::Flags{};
            FeaturedLevelData& record = featuredLevelEntries[static_cast<std::size_t>(i)];
            SetUgcLevelEntry(record, subscribed[static_cast<std::size_t>(index)], likes, flags.liked ? 1 : 0,
                             flags.subscribed, faves, false);
            // The level came from the subscribed list, so it stays marked even when the question
            // for its flags failed.
            record.isSubscribed = true;
        }
        RefreshCurrentPage();
    }
    RemoveLoadingOperation();
}

// Shows at most one level, the one that codes has found. It is copied out first and codes is reset
// only after the page has been refreshed.
void LevelTerminal::PopulateFeaturedLevelEntriesFromRecent(int startIdx) {
    featuredLevelEntries.clear();
    firstFeaturedEntryIndex = startIdx;
    const std::optional<FeaturedLevelData> found = codes.FoundLevel();
    totalFeaturedEntries = found ? 1 : 0;
    if (found) featuredLevelEntries.push_back(*found);
    RefreshCurrentPage();
    codes.Reset();
}

}  // namespace tarnwick
