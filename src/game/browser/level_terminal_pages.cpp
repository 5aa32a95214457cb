/*
 * Drives the paged level list: which slots are on show, which page they hold, when arrows and page
 * number appear, and what a click or selection does. UpdateFeaturedLevelView is the way in: it
 * clears the slots, stores the page, then fills the list from local saves, from a looked-up code
 * or through a routine that asks for shared levels. RefreshCurrentPage puts the records of
 * featuredLevelEntries into the slots and must follow a clear, since it switches slots on but not
 * off. Page numbers and pending file operations are kept per listed screen. While
 * featuredQuickInfoEnabled is set, paging steps through single entries instead of pages.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/platform/platform_feature_restrictions.h"

#include <pugixml.hpp>

#include "game/core/save_folders.h"
#include "game/core/worker_thread_manager.h"
#include "game/cursors/inventory_book.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/game_rule_prop.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

using FilterTypes = SortingFilter::FilterTypes;

/// The entry of the selected button, when it stands in a slot of the page.
Ref<SnapshotEntry> SelectedPageEntry() {
    const auto selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    // An index of -1 marks an entry outside the page, such as the button of a level slot, so the
    // paging code gets null for it and does not compute a position from it.
    return entry && entry->indexOnCurrentPage != -1 ? entry : nullptr;
}

}  // namespace

BuildScreenStates LevelTerminal::ListedScreen() const {
    using enum PickableBuildButton::BuildScreenStates;
    // A dialog covers a list without replacing it, so the three dialogs resolve to the screen
    // beneath them. Page numbers, slot definitions and waiting counts are looked up by this
    // result; with the raw state, opening a dialog would switch to another page number and other
    // slots.
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    const bool dialog = screen == ShareDialog || screen == ReportDialog || screen == DeleteDialog;
    return dialog ? dialogs.Beneath() : screen;
}

const LevelTerminal::DisplaySlotDef* LevelTerminal::GetCurrentSlotPageDef() const {
    // A list drawn again under a dialog, as after an upload from the share dialog, keeps its page and its selection.
    for (const auto& page : displaySlotDefs) {
        if (page.screen != ListedScreen()) continue;
        return currentViewMode == ViewModes::Grid ? &page.grid : &page.list;
    }
    // Screens without a slot definition give null, which GetCurrentEntrySlots turns into an empty
    // list.
    return nullptr;
}

std::vector<Ref<GameObject>> LevelTerminal::GetCurrentEntrySlots() const {
    const DisplaySlotDef* def = GetCurrentSlotPageDef();
    return def ? def->slots : std::vector<Ref<GameObject>>{};
}

int LevelTerminal::CurrentPage() const {
    // Looks up with find because the method is const and must not insert; a screen that has not
    // been paged yet counts as page 0.
    const auto found = currentPageNumbers.find(ListedScreen());
    return found == currentPageNumbers.end() ? 0 : found->second;
}

void LevelTerminal::SetCurrentPage(int page) { currentPageNumbers[ListedScreen()] = page; }

int LevelTerminal::NumPages() const {
    const int slots = SlotCount();
    // Without slots the division below would be by zero, so an unlaid-out page counts as having no
    // pages.
    if (!currentFilter || slots == 0) return 0;
    int count = 0;
    switch (currentFilter->filterType) {
        case FilterTypes::Local: count = static_cast<int>(localSaveFilenames.size()); break;
        // The Recent page holds the looked-up level alone.
        case FilterTypes::Recent: count = codes.Found() ? 1 : 0; break;
        case FilterTypes::Favourites:
        case FilterTypes::Featured:
        case FilterTypes::Trending:
        case FilterTypes::Sorted: count = totalFeaturedEntries; break;
    }
    // Rounds up so that a partly filled last page counts: 13 entries in 6 slots give (13 + 5) / 6
    // = 3 pages.
    return count == 0 ? 0 : (count + slots - 1) / slots;
}

void LevelTerminal::ClampCurrentPageNumber() {
    const int pages = NumPages();
    // The empty case is split off because std::clamp needs its lower bound not to exceed the upper
    // one, and with no pages the upper would be -1. With 3 pages a stored page 5 becomes 2.
    SetCurrentPage(pages == 0 ? 0 : std::clamp(CurrentPage(), 0, pages - 1));
}

namespace {

// Shared by the arrows and the page number. They differ only for the delete dialog: the arrows
// pass true and vanish under it, while the number passes false and stays readable.
bool PagingHidden(const LevelTerminal& terminal, bool includingDelete) {
    using enum PickableBuildButton::BuildScreenStates;
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    if (screen == ShareDialog || screen == ReportDialog || screen == ViewReportsDialog) return true;
    if (includingDelete && screen == DeleteDialog) return true;
    const bool localList = terminal.currentFilter && terminal.currentFilter->filterType == FilterTypes::Local;
    // This check comes before the exemption for local lists, so it hides paging for them too. The
    // online restriction below leaves local lists pageable.
    if (PlatformFeatureRestrictions::MustHideAllUGC()) return true;
    if (PlatformFeatureRestrictions::HideOnlineContent() && !localList) return true;
    return terminal.WaitingForFileOperationOnCurrentPage() || screen == LevelCodesTab;
}

}  // namespace

bool LevelTerminal::ShouldShowPrev() const {
    if (PagingHidden(*this, true)) return false;
    if (featuredQuickInfoEnabled) {
        const auto entry = SelectedPageEntry();
        // With the pane open the arrow moves by one entry, so the position in the whole list
        // counts: the first entry of a page starting at 12 is at 12 and still has a predecessor.
        return entry && firstFeaturedEntryIndex + entry->indexOnCurrentPage > 0;
    }
    return NumPages() > 0 && CurrentPage() != 0;
}

bool LevelTerminal::ShouldShowNext() const {
    if (PagingHidden(*this, true)) return false;
    if (featuredQuickInfoEnabled) {
        const auto entry = SelectedPageEntry();
        // The last position is the total minus one. With 13 entries, index 0 on the page starting
        // at 12 gives 12 < 12, and the arrow is hidden.
        return entry && firstFeaturedEntryIndex + entry->indexOnCurrentPage < totalFeaturedEntries - 1;
    }
    const int pages = NumPages();
    // Pages count from 0, so on the last of 3 pages CurrentPage() + 1 equals 3 and the arrow goes.
    // No pages hides it as well.
    return pages > 0 && pages != CurrentPage() + 1;
}

bool LevelTerminal::ShouldShowPageNumber() const {
    if (PagingHidden(*this, false)) return false;
    if (featuredQuickInfoEnabled) return static_cast<bool>(SelectedPageEntry());
    // A single page needs no number, although UpdatePageIndicator still writes "1/1" into the
    // text.
    return NumPages() > 1;
}

void LevelTerminal::UpdatePageIndicator() {
    if (!pageIndicator) return;
    std::string shown;
    if (featuredQuickInfoEnabled) {
        if (const auto entry = SelectedPageEntry()) {
            // Indexes count from 0 and the text from 1: a page starting at 12 with entry 0
            // selected reads "13/13" for 13 entries. If nothing on the page is selected, the text
            // becomes empty.
            shown = fmt::format("{}/{}", firstFeaturedEntryIndex + entry->indexOnCurrentPage + 1, totalFeaturedEntries);
        }
    } else if (const int pages = NumPages(); pages > 0) {
        shown = fmt::format("{}/{}", CurrentPage() + 1, pages);
    }
    pageIndicator->text = shown;
}

void LevelTerminal::RemoveWaitingForFileOperation(BuildScreenStates screen) {
    int& count = waitingForFileOperation[screen];
    // Stops at zero so that a surplus removal cannot leave a negative count, which would hide the
    // next operation from WaitingForFileOperationOnCurrentPage.
    count = std::max(0, count - 1);
}

bool LevelTerminal::WaitingForFileOperationOnCurrentPage() const {
    // Looks only at the listed screen, so an operation on another screen does not block this one,
    // and opening a dialog over the list does not lose the wait.
    const auto found = waitingForFileOperation.find(ListedScreen());
    return found != waitingForFileOperation.end() && found->second > 0;
}

// Loads the page that begins at startIndex, an index into the whole list rather than a page
// number. Does nothing without a filter. The shared lists arrive later through a routine, so on
// return their slots may still be empty.
void LevelTerminal::UpdateFeaturedLevelView(int startIndex) {
    if (!currentFilter) return;
    const int slots = SlotCount();
    // Integer division finds the page that contains the index: with 6 slots both 12 and 13 give
    // page 2.
    const int page = slots == 0 ? 0 : startIndex / slots;
    switch (currentFilter->filterType) {
        case FilterTypes::Local:
            // Clearing comes first because it hides the slots and resets their indexes; the
            // refresh then switches on only those that get a record.
            ClearFeaturedLevelPage();
            SetCurrentPage(page);
            PopulateFeaturedLevelEntriesFromLocalSaves(startIndex);
            RefreshCurrentPage();
            break;
        case FilterTypes::Recent:
            ClearFeaturedLevelPage();
            SetCurrentPage(page);
            PopulateFeaturedLevelEntriesFromRecent(startIndex);
            break;
        case FilterTypes::Favourites:
            ClearFeaturedLevelPage();
            SetCurrentPage(page);
            StopListing();
            StartRoutine(GetListSubscribed(startIndex));
            break;
        case FilterTypes::Featured:
        case FilterTypes::Trending:
        case FilterTypes::Sorted:
            // A newer request replaces one under way, whose answer is then dropped.
            StopListing();
            PickableButton::ResetMasks();
            AddLoadingOperation();
            ClearFeaturedLevelPage();
            featuredLevelEntries.clear();
            // Stored before the routine starts because the arrows, the indicator and later reloads
            // all work out positions from it.
            firstFeaturedEntryIndex = startIndex;
            SetCurrentPage(page);
            lastRefreshTimestamp = static_cast<std::int64_t>(Time::Real());
            StartRoutine(UgcListMod(*currentFilter, page, startIndex));
            break;
    }
    // Comes last so that what is remembered matches the new page and start index.
    MemorizeBreadcrumbs();
}

// Gives null for an index outside the page, a missing slot or a slot without a button, so callers
// can pass a neighbouring index and just test the result.
Ref<PickableBuildButton> LevelTerminal::ButtonInSlot(int index) const {
    const auto slots = GetCurrentEntrySlots();
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)]) return nullptr;
    // Inactive children are searched too, because a cleared slot is switched off and its button
    // would otherwise not be found.
    return slots[static_cast<std::size_t>(index)]->GetComponentInChildren<PickableBuildButton>(Search::IncludeInactive);
}

void LevelTerminal::ClearFeaturedLevelPage() {
    if (PickableBuildButton::selectedEntry) PickableBuildButton::DeselectLastSelected();
    // Walks every screen in both grid and list form, not only the one on show. Otherwise an entry
    // in the other view could keep its old index and pass for part of the page after a switch.
    for (const auto& page : displaySlotDefs) {
        for (const DisplaySlotDef* def : {&page.grid, &page.list}) {
            for (const auto& slot : def->slots) {
                if (!slot) continue;
                for (const auto& entry : slot->GetComponentsInChildren<SnapshotEntry>(Search::IncludeInactive)) {
                    entry->ReleaseThumbnail();
                    entry->ClearTip();
                    if (const auto button = entry->GetComponent<PickableBuildButton>()) button->ShowTip(false);
                    // From here on the entry no longer counts as listed: SelectedPageEntry,
                    // SelectOnNextFrame and FindSnapshotInDisplayList all skip -1.
                    entry->indexOnCurrentPage = -1;
                }
                slot->SetActive(false);
            }
        }
    }
}

bool LevelTerminal::ShouldShowPublishedMark() const {
    return currentFilter &&
           (currentFilter->filterType == FilterTypes::Recent || currentFilter->filterType == FilterTypes::Favourites);
}

void LevelTerminal::RefreshCurrentPage() {
    // Goes before the arrows and the indicator, which read the page number and could otherwise
    // offer a page that is no longer there.
    ClampCurrentPageNumber();
    if (prevButton) prevButton->Enable(ShouldShowPrev());
    if (nextButton) nextButton->Enable(ShouldShowNext());
    UpdatePageIndicator();

    const auto slots = GetCurrentEntrySlots();
    const bool publishedMarks = ShouldShowPublishedMark();
    auto names = std::make_shared<std::map<std::string, Ref<SnapshotEntry>>>();
    // Stops at the shorter of the two lists. With 6 slots and 4 records the last two slots stay as
    // they were, hidden by the preceding clear.
    for (std::size_t i = 0; i < slots.size() && i < featuredLevelEntries.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->SetActive(true);
        const auto entry = slots[i]->GetComponentInChildren<SnapshotEntry>(Search::IncludeInactive);
        if (!entry) continue;
        entry->indexOnCurrentPage = static_cast<int>(i);
        const FeaturedLevelData& record = featuredLevelEntries[i];
        entry->Initialize(record, publishedMarks && record.isPublished);
        // Only local records without a code are backed by a file to check. The map is shared
        // because the finishing callback runs after this method has returned.
        if (entry->Code().empty() && record.isLocal) (*names)[record.fileName] = entry;
    }

    // A file that went away behind the game's back is marked, without holding up the frame.
    if (!names->empty()) {
        auto missing = std::make_shared<std::vector<std::string>>();
        std::vector<std::string> asked;
        for (const auto& [fileName, entry] : *names) asked.push_back(fileName);
        const std::string folder = SaveFolders::LocalSavesFolder();
        // The first callback works on copied strings and the shared result list only; scene
        // entries are left to the second, which runs on the finished list.
        WorkerThreadManager::Instance().AddFileOpJob(
            [missing, asked, folder] {
                for (const auto& fileName : asked) {
                    if (!File::Exists(folder + "/" + fileName + ".snapshot")) missing->push_back(fileName);
                }
            },
            [names, missing] {
                for (const auto& fileName : *missing) {
                    if (const auto entry = (*names)[fileName]) entry->MarkFileMissing();
                }
            });
    }

    const int slotCount = static_cast<int>(slots.size());
    // A slot index beyond the current layout is dropped, while a name alone is enough to start the
    // routine.
    if ((autoSelectIndexOnRefresh != -1 && autoSelectIndexOnRefresh < slotCount) ||
        !autoSelectLevelNameOnRefresh.empty()) {
        // The routine takes the name by value, so it keeps its own copy when the member is cleared
        // just below.
        StartRoutine(SelectOnNextFrame(autoSelectIndexOnRefresh < slotCount ? autoSelectIndexOnRefresh : -1,
                                       autoSelectLevelNameOnRefresh));
    }
    // Both wishes are reset after each refresh, so they apply once and do not pull the selection
    // back on a later one.
    autoSelectIndexOnRefresh = -1;
    autoSelectLevelNameOnRefresh.clear();
    UpdateVisibility();
}

// Waits a frame, then selects by index, by name or both. The slots are looked up after the wait,
// so the view on show by then is used. If several entries share the name, the first in slot order
// is chosen.
Routine LevelTerminal::SelectOnNextFrame(int index, std::string name) {
    co_await NextFrame();
    if (index != -1) {
        if (const auto button = ButtonInSlot(index)) button->Select(true);
    }
    if (name.empty()) co_return;
    const auto slots = GetCurrentEntrySlots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const auto button = ButtonInSlot(i);
        const auto entry = button ? button->Entry() : nullptr;
        if (entry && entry->indexOnCurrentPage != -1 && entry->featuredLevelData.name == name) {
            button->Select(false);
            co_return;
        }
    }
}

void LevelTerminal::TryRefreshCurrentScreen() {
    const Ref<InventoryBook> book = GameRuleProp::gameRuleBook;
    // Reloads only when nothing is loading and the book is open on its second screen page;
    // otherwise the request is dropped, not queued.
    if (CurrentlyLoading() || !book || !book->screenMode || book->currentScreenpage != book->secondScreenPage) return;
    if (currentFilter) UpdateFeaturedLevelView(firstFeaturedEntryIndex);
}

void LevelTerminal::OnClickPrev() {
    const int slots = SlotCount();
    if (!featuredQuickInfoEnabled) {
        if (CurrentPage() <= 0) return;
        PickableBuildButton::DeselectLastSelected();
        // Steps back by a full page and stops at 0, so a list that began at an uneven index does
        // not ask for a negative one.
        UpdateFeaturedLevelView(std::max(0, firstFeaturedEntryIndex - slots));
        return;
    }
    const auto entry = SelectedPageEntry();
    if (!entry || firstFeaturedEntryIndex + entry->indexOnCurrentPage <= 0) return;
    if (entry->indexOnCurrentPage > 0) {
        if (const auto button = ButtonInSlot(entry->indexOnCurrentPage - 1)) button->Select(true);
    } else if (CurrentPage() > 0) {
        // Must be set before the update, since a local list refreshes within that call and would
        // miss it. From entry 0 of the page starting at 12, with 6 slots, this loads from 6 and
        // selects slot 5, the entry at position 11.
        autoSelectIndexOnRefresh = slots - 1;
        UpdateFeaturedLevelView(std::max(0, firstFeaturedEntryIndex - slots));
    }
    if (quickInfoPane) quickInfoPane->ShowLevelInfoTab();
}

void LevelTerminal::OnClickNext() {
    const int slots = SlotCount();
    if (!featuredQuickInfoEnabled) {
        if (CurrentPage() + 1 >= NumPages()) return;
        PickableBuildButton::DeselectLastSelected();
        UpdateFeaturedLevelView(firstFeaturedEntryIndex + slots);
        return;
    }
    const auto entry = SelectedPageEntry();
    // Past this check a following entry exists, so on a partly filled last page the neighbouring
    // slot below is a filled one.
    if (!entry || firstFeaturedEntryIndex + entry->indexOnCurrentPage >= totalFeaturedEntries - 1) return;
    if (entry->indexOnCurrentPage == slots - 1) {
        if (CurrentPage() + 1 < NumPages()) {
            // Set ahead of the update for the same reason as in OnClickPrev; the new page opens
            // with its first entry selected.
            autoSelectIndexOnRefresh = 0;
            UpdateFeaturedLevelView(firstFeaturedEntryIndex + slots);
        }
    } else if (const auto button = ButtonInSlot(entry->indexOnCurrentPage + 1)) {
        button->Select(true);
    }
    if (quickInfoPane) quickInfoPane->ShowLevelInfoTab();
}

bool LevelTerminal::ShowingSharedList() const {
    if (!currentFilter) return false;
    const FilterTypes type = currentFilter->filterType;
    return type != FilterTypes::Local && type != FilterTypes::Recent;
}

// Tells an empty result from one still on its way: a list that is loading or waiting for a file
// operation does not count as empty. Without a filter there is no list to call empty.
bool LevelTerminal::ShowingEmptyPage() const {
    if (!currentFilter) return false;
    switch (currentFilter->filterType) {
        case FilterTypes::Featured:
        case FilterTypes::Trending:
        case FilterTypes::Sorted:
            return !WaitingForFileOperationOnCurrentPage() && !CurrentlyLoading() && featuredLevelEntries.empty();
        case FilterTypes::Local: return !WaitingForFileOperationOnCurrentPage() && localSaveFilenames.empty();
        case FilterTypes::Recent: return !codes.Found();
        case FilterTypes::Favourites: return !CurrentlyLoading() && featuredLevelEntries.empty();
    }
    return false;
}

// Selection

void LevelTerminal::OnSelectEntry(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    // A null button means that the selection was dropped and closes the pane below; a button that
    // has no entry is ignored and leaves the pane alone.
    if (button && !entry) return;
    if (entry) {
        if (ListedScreen() == BuildScreenStates::FeaturedLevelTab) ShowQuickLevelInfo(entry);
    } else {
        ShowQuickLevelInfo(nullptr);
    }
}

void LevelTerminal::OnSelectLevelSlot(Ref<PickableBuildButton> button) {
    if (!button) return OnSelectEntry(nullptr);
    const auto portal = doors.Portal(static_cast<int>(button->controlsLevelSlot));
    if (!portal || !portal->snapshotInfo) return;
    const SnapshotInfo& info = *portal->snapshotInfo;
    // Prefers the entry on the page, so the list selection and the pane agree. Selecting its
    // button takes over from here.
    if (const auto listed = FindSnapshotInDisplayList(info.code, info.snapshotName)) {
        const auto listedButton = listed->GetComponent<PickableBuildButton>();
        if (listedButton) return listedButton->Select(false);
    }
    // A level that the page does not list shows what its slot knows of it.
    if (const auto own = button->Entry()) {
        FeaturedLevelData record;
        record.name = info.snapshotName;
        record.code = info.code;
        // A snapshot without a code counts as a level of this device, which also decides which
        // form the pane uses.
        record.isLocal = info.code.empty();
        record.levelType = info.levelType;
        if (info.authorInfo) record.authorName = info.authorInfo->displayName;
        own->SetInfoInternal(info.code, info.snapshotName, record.isLocal);
        // The record has to be in place before ShowQuickLevelInfo, which reads featuredLevelData
        // from the entry.
        own->featuredLevelData = record;
        if (PickableBuildButton::buildMenuCurrentState == BuildScreenStates::FeaturedLevelTab) ShowQuickLevelInfo(own);
    }
}

void LevelTerminal::ShowQuickLevelInfo(Ref<SnapshotEntry> widget) {
    // Set before UpdateVisibility because the paging checks switch between entries and pages on
    // this flag. A null widget turns it off.
    featuredQuickInfoEnabled = static_cast<bool>(widget);
    if (widget && quickInfoPane) {
        const FeaturedLevelData& record = widget->featuredLevelData;
        if (record.isLocal || record.code.empty()) {
            quickInfoPane->SetLocalSaveInfo(*widget);
        } else {
            const bool mine = currentFilter && currentFilter->ugcType == SortingFilter::UgcTypes::MyLevel;
            quickInfoPane->SetLevelInfo(*widget, mine);
        }
    }
    UpdateVisibility();
    MemorizeBreadcrumbs();
}

// Texts

std::string LevelTerminal::TimeToString(std::int64_t seconds) {
    const auto count = [](std::int64_t n, const char* one, const char* many) {
        return fmt::format("{} {}", n, Translate(n == 1 ? one : many));
    };
    if (seconds <= 59) return Translate("LevelTerminal/Time/JustNow");
    if (seconds <= 3599) return count(seconds / 60, "LevelTerminal/Time/Min", "LevelTerminal/Time/Mins");
    if (seconds <= 86399) return count(seconds / 3600, "LevelTerminal/Time/Hr", "LevelTerminal/Time/Hrs");
    return count(seconds / 86400, "LevelTerminal/Time/Day", "LevelTerminal/Time/Days");
}

void LevelTerminal::OnClickDeleteConfirm(const std::string& code) {
    dialogs.CloseDelete();
    // By its code: a level of this device under the same name is another level, and stays.
    for (int slot = 0; slot < static_cast<int>(doors.portals.size()); ++slot) {
        const auto portal = doors.Portal(slot);
        if (!portal || !portal->snapshotInfo) continue;
        const SnapshotInfo& info = *portal->snapshotInfo;
        // An empty code matches nothing, so portals holding local levels are kept. The loop does
        // not stop at a match, since several portals may hold the same level.
        if (!code.empty() && info.code == code) doors.Clear(slot);
    }
    PickableBuildButton::DeselectLastSelected();
    if (currentFilter) UpdateFeaturedLevelView(firstFeaturedEntryIndex);
}

// Both code and name must match. Local levels have an empty code, so among them the name decides.
// Entries left over from an earlier page are skipped by their -1 index.
Ref<SnapshotEntry> LevelTerminal::FindSnapshotInDisplayList(const std::string& code, const std::string& name) const {
    for (int i = 0; i < SlotCount(); ++i) {
        const auto button = ButtonInSlot(i);
        const auto entry = button ? button->Entry() : nullptr;
        if (!entry || entry->indexOnCurrentPage == -1) continue;
        if (entry->Code() == code && entry->SnapshotName() == name) return entry;
    }
    return nullptr;
}

}  // namespace tarnwick
