/*
 * Turns what the player picks in the dropdowns, the tabs and the search box into one
 * SortingFilter, kept in currentFilter, and starts the list that matches it. Level type, age,
 * difficulty and modifiers are also kept in fields of the terminal, so that a filter built later
 * starts from the same choices. RefreshMainFilter is the hub: the main dropdown's entry carries
 * either a ready quick filter, completed in OnClickQuickFilter, or a special one, built on the
 * spot. It sets currentFilter before it starts a list, since RefreshLocalSavesList takes the level
 * type from there.
 */
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/level_terminal.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/platform/platform_feature_restrictions.h"
#include "game/tablet/dropdown_menu.h"

namespace tarnwick {
namespace {

using FilterTypes = SortingFilter::FilterTypes;

// Null when the dropdown is missing, nothing is chosen or the entry has no such component. The
// main dropdown relies on the last case: asking for a quick or a special filter tells which kind
// of entry is chosen.
template <class Data>
Ref<Data> SelectedData(const Ref<DropdownMenu>& dropdown) {
    const auto entry = dropdown ? dropdown->selectedDropdownEntry : nullptr;
    return entry ? entry->GetComponent<Data>() : nullptr;
}

void SetClickable(const Ref<DropdownMenu>& dropdown, bool clickable) {
    if (dropdown) dropdown->SetClickDisabled(!clickable);
}

}  // namespace

void LevelTerminal::ListenToFilterDropdowns() {
    if (mainFilterDropdown)
        mainFilterDropdown->onValueChange.Connect(*this, &LevelTerminal::OnMainFilterDropdownValueChange);
    if (dateCutoffDropdown)
        dateCutoffDropdown->onValueChange.Connect(*this, &LevelTerminal::OnDateCutoffDropdownValueChange);
    if (difficultyDropdown)
        difficultyDropdown->onValueChange.Connect(*this, &LevelTerminal::OnDifficultyDropdownValueChange);
}

void LevelTerminal::OnMainFilterDropdownValueChange() {
    PickableBuildButton::DeselectLastSelected();
    // -1 asks for the first page, as a page number of the old filter means nothing in the new
    // list.
    RefreshMainFilter(-1);
}

void LevelTerminal::OnDateCutoffDropdownValueChange() {
    const auto data = SelectedData<FeaturedDateCutoffDropdownData>(dateCutoffDropdown);
    cutoffDays = data ? data->days : 0;
    // Both are written: the field feeds filters built later, currentFilter the one in use now.
    if (currentFilter) currentFilter->cutoffDays = cutoffDays;
    UpdateFeaturedLevelView(0);
}

void LevelTerminal::OnDifficultyDropdownValueChange() {
    const auto data = SelectedData<FeaturedDifficultyDropdownData>(difficultyDropdown);
    // The bounds are completion rates from 0 to 1, which SearchFor passes on as the lowest and
    // highest rate, so a low band holds the hard levels. Without data the band is the whole range.
    lowerDifficultyBound = data ? data->lowerLimit : 0;
    upperDifficultyBound = data ? data->upperLimit : 1;
    if (currentFilter) {
        currentFilter->lowerDifficultyBound = lowerDifficultyBound;
        currentFilter->upperDifficultyBound = upperDifficultyBound;
    }
    UpdateFeaturedLevelView(0);
}

std::optional<SpecialFilterType> LevelTerminal::SelectedSpecialFilter() const {
    const auto special = SelectedData<FeaturedSpecialFilter>(mainFilterDropdown);
    return special ? std::optional(special->type) : std::nullopt;
}

// With no filter yet, or on a reset, RefreshMainFilter builds one and starts its list, hence the
// early return. Otherwise the filter stays, and the page is refreshed only if the caller asks for
// it.
void LevelTerminal::OnSelectFeaturedLevelTab(bool refreshCurrentPage, bool resetFilters) {
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    if (refreshCurrentPage) {
        featuredLevelEntries.clear();
        totalFeaturedEntries = firstFeaturedEntryIndex = 0;
    }
    if (!currentFilter || resetFilters) {
        // The controls and the fields behind them are reset together, and before
        // RefreshMainFilter, which copies the fields into the new filter.
        if (resetFilters) {
            if (mainFilterDropdown)
                mainFilterDropdown->SelectEntryByIndex(Translate("DefaultLevelNetFilter") == "1" ? 1 : 0, false);
            if (levelTypeDropdown) levelTypeDropdown->SelectEntryByIndex(0, false);
            currentLevelType = LevelTypes::Any;
            if (dateCutoffDropdown) dateCutoffDropdown->SelectEntryByIndex(0, false);
            cutoffDays = 0;
            if (difficultyDropdown) difficultyDropdown->SelectEntryByIndex(0, false);
            lowerDifficultyBound = 0;
            upperDifficultyBound = 1;
            if (advancedSearchBox && advancedSearchBox->inputField) advancedSearchBox->inputField->SetValue("", false);
        }
        RefreshMainFilter(-1);
        for (const auto& dropdown : {mainFilterDropdown, levelTypeDropdown, dateCutoffDropdown, difficultyDropdown}) {
            if (!SelectedSpecialFilter() || dropdown != mainFilterDropdown) SetClickable(dropdown, true);
        }
        UpdateVisibility();
        return;
    }
    UpdateVisibility();
    if (refreshCurrentPage) RefreshCurrentPage();
}

// The entry is chosen before RefreshMainFilter, which reads the filter from the dropdown and not
// from the type given here. Once that has set a current filter, the closing call only updates
// visibility and doesn't start the list a second time.
void LevelTerminal::OpenSpecialFilterPage(SpecialFilterType type) {
    featuredLevelEntries.clear();
    totalFeaturedEntries = firstFeaturedEntryIndex = 0;
    if (mainFilterDropdown) {
        const auto entry = mainFilterDropdown->FindFirstDropdownEntryWithCriteria([type](const DropdownEntry& each) {
            const auto special = each.GetComponent<FeaturedSpecialFilter>();
            return special && special->type == type;
        });
        if (entry) mainFilterDropdown->OnClickDropdownEntry(*entry, false);
    }
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    PickableBuildButton::DeselectLastSelected();
    RefreshMainFilter(-1);
    OnSelectFeaturedLevelTab(false, false);
}

// A gotoPage of -1 means the first page, and any other value is a page to keep, counted from 0.
// Page 2 with 8 slots starts at entry 16.
void LevelTerminal::RefreshMainFilter(int gotoPage) {
    const bool keepPage = gotoPage != -1;
    const int page = keepPage ? gotoPage : 0;
    const int startIndex = page * SlotCount();
    SetCurrentPage(page);
    SetTopPanelMode(FeaturedLevelTopPanelModes::QuickFilters);
    if (!mainFilterDropdown || !mainFilterDropdown->selectedDropdownEntry) return;
    // All three are opened first, so that a special filter chosen earlier leaves none of them
    // locked.
    for (const auto& dropdown : {levelTypeDropdown, dateCutoffDropdown, difficultyDropdown})
        SetClickable(dropdown, true);
    const auto special = SelectedSpecialFilter();
    if (advancedSearchBox) advancedSearchBox->SceneObject().SetActive(!special);
    if (advancedSearchButton) advancedSearchButton->SceneObject().SetActive(!special);
    // The age and the band of difficulty say nothing of this device's levels.
    if (special) {
        SetClickable(dateCutoffDropdown, false);
        SetClickable(difficultyDropdown, false);
    }
    SetClickable(mainFilterDropdown, !special);

    if (const auto quick = SelectedData<FeaturedQuickFilter>(mainFilterDropdown)) {
        SetTopPanelMode(FeaturedLevelTopPanelModes::QuickFilters);
        OnClickQuickFilter(quick->sortingFilter, page);
        return;
    }
    // An entry with neither kind of filter leaves currentFilter as it was and starts no list.
    if (!special) return;
    SetTopPanelMode(FeaturedLevelTopPanelModes::QuickFilters);
    SortingFilter filter;
    filter.levelType = currentLevelType;
    filter.showMods = showMods;
    // Without a connection, favourites and recent levels still set their filter but start no list.
    // Local has no such test, since its names come from files on this device.
    switch (*special) {
        case SpecialFilterType::Favourites:
            filter.filterType = FilterTypes::Favourites;
            currentFilter = filter;
            if (!PlatformFeatureRestrictions::IsNotConnected()) UpdateFeaturedLevelView(startIndex);
            break;
        case SpecialFilterType::Recent:
            filter.filterType = FilterTypes::Recent;
            currentFilter = filter;
            if (!PlatformFeatureRestrictions::IsNotConnected()) UpdateFeaturedLevelView(startIndex);
            break;
        case SpecialFilterType::Local:
            filter.filterType = FilterTypes::Local;
            filter.infoLine1 = SortingFilter::InfoLineTypes::LevelType;
            filter.infoLine2 = SortingFilter::InfoLineTypes::None;
            currentFilter = filter;
            RefreshLocalSavesList(keepPage, [] {});
            break;
    }
}

// Completes the entry's filter with the player's present choices, on a copy, so that the entry
// keeps its own filter unchanged for the next time.
void LevelTerminal::OnClickQuickFilter(const SortingFilter& filter, int forcePage) {
    SortingFilter copy = filter;
    copy.levelType = currentLevelType;
    copy.allowUnpublished = topPanelMode == FeaturedLevelTopPanelModes::MyLevels && allowUnpublished;
    copy.cutoffDays = cutoffDays;
    copy.lowerDifficultyBound = lowerDifficultyBound;
    copy.upperDifficultyBound = upperDifficultyBound;
    copy.showMods = showMods;
    if (copy.ugcType == SortingFilter::UgcTypes::MyLevel) copy.restrictToUserId = UgcSdk::PlayerId();
    const std::string query = SanitizeSearchQuery(
        advancedSearchBox && advancedSearchBox->inputField ? advancedSearchBox->inputField->Value() : "");
    if (query == lastFilteredSearchQuery) {
        copy.searchTerms = lastFilteredSearchQueryResult;
    } else {
        lastFilteredSearchQuery = lastFilteredSearchQueryResult = query;
    }
    // Stored before the connection is tested, so that the filter is in place even when no list can
    // be asked for.
    currentFilter = copy;
    if (PlatformFeatureRestrictions::IsNotConnected() || PlatformFeatureRestrictions::MustHideAllUGC()) {
        UpdateVisibility();
        return;
    }
    UpdateFeaturedLevelView(forcePage * SlotCount());
}

void LevelTerminal::SetFeaturedLevelMode(LevelTypes type, bool refreshSearch) {
    currentLevelType = type;
    if (!currentFilter) return;
    currentFilter->levelType = type;
    if (!refreshSearch) return;
    // Local files are picked by the suffix in their names, so another type means listing the
    // folder again.
    if (currentFilter->filterType == FilterTypes::Local) {
        RefreshLocalSavesList(false, [] {});
    } else {
        UpdateFeaturedLevelView(0);
    }
}

void LevelTerminal::SetFeaturedViewMode(ViewModes mode, bool refreshSearch) {
    currentViewMode = mode;
    UpdateVisibility();
    if (refreshSearch) UpdateFeaturedLevelView(0);
}

// 0 stands for all levels, 1 for those with modifiers only and 2 for those without. SearchFor
// sends 1 and 2 on as a property to match, and 0 as none.
void LevelTerminal::SetShowMods(int value, bool refreshSearch) {
    showMods = value;
    if (currentFilter) currentFilter->showMods = value;
    if (showModsTipText) {
        showModsTipText->text = Translate(value == 2   ? "LevelTerminal/ShowWithoutModifiers"
                                          : value == 1 ? "LevelTerminal/ShowOnlyModifiers"
                                                       : "LevelTerminal/ShowAllLevels");
    }
    if (showModsOverlayYesImage) showModsOverlayYesImage->SetEnabled(value == 1);
    if (showModsOverlayNoImage) showModsOverlayNoImage->SetEnabled(value == 2);
    UpdateVisibility();
    if (refreshSearch) UpdateFeaturedLevelView(0);
}

// The search box

void LevelTerminal::ActivateAdvancedSearchField(Ref<PickCursor> cursor) {
    if (!advancedSearchBox || !advancedSearchBox->inputField) return;
    const Ref<LevelTerminal> self = this;
    // The text comes back later, when the terminal may be gone, so self is tested before use. The
    // masks are lifted in either case, or the other buttons would stay closed.
    Controller::LockInputField(advancedSearchBox->inputField, [self](const std::string& text) {
        PickableButton::ResetMasks();
        if (self) self->OnAdvancedSearchFieldSubmitted(text);
    });
    OnScreenKeyboard::Open(cursor);
    PickableButton::AllowOnlyButtons({advancedSearchBox, advancedSearchButton});
}

// Keeps two strings: the cleaned text and the terms searched for, where each * has become a space.
// For "ice*cave" the terms are "ice cave"; OnClickQuickFilter compares the first and, if it is
// unchanged, reuses the second.
void LevelTerminal::OnAdvancedSearchFieldSubmitted(const std::string& text) {
    const std::string query = SanitizeSearchQuery(text);
    lastFilteredSearchQuery = query;
    PickableButton::ResetMasks();
    // Cleaning can leave nothing of a text that was typed, such as a single letter, so the box is
    // emptied to match the search.
    if (query.empty()) {
        lastFilteredSearchQueryResult.clear();
        if (advancedSearchBox && advancedSearchBox->inputField) advancedSearchBox->inputField->SetValue("", false);
        DoAdvancedSearch("");
        return;
    }
    std::string result = query;
    std::replace(result.begin(), result.end(), '*', ' ');
    lastFilteredSearchQueryResult = result;
    DoAdvancedSearch(result);
}

void LevelTerminal::DoAdvancedSearch(const std::string& terms) {
    if (!currentFilter) return Log::Error("Advanced search: no current filter???");
    // The same terms again leave the list and its page alone.
    if (currentFilter->searchTerms == terms) return;
    SortingFilter copy = *currentFilter;
    copy.searchTerms = terms;
    currentFilter = copy;
    UpdateFeaturedLevelView(0);
}

void LevelTerminal::OnClickAdvancedSearchErase() {
    if (advancedSearchBox && advancedSearchBox->inputField) advancedSearchBox->inputField->SetValue("", false);
    OnAdvancedSearchFieldSubmitted("");
}

// Trims the text and joins each run of white space into one space: "  ice   cave " gives "ice
// cave". A space is only noted when met and written before the next character, so none is left at
// the end.
std::string LevelTerminal::SanitizeSearchQuery(std::string_view text) {
    std::string result;
    bool blank = false;
    for (const char c : text) {
        // A byte of a UTF-8 character can be negative as a char, and isspace is undefined for such
        // values, hence the cast.
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !result.empty();
            continue;
        }
        if (blank) result += ' ';
        blank = false;
        result += c;
    }
    // A single character would match nearly every name. Characters, not bytes: a Chinese one takes three.
    const auto characters = std::count_if(result.begin(), result.end(), [](char c) { return (c & 0xC0) != 0x80; });
    // "雪" has three bytes but counts as 1 and gives an empty query, while "雪山" counts as 2 and is
    // kept.
    return characters <= 1 ? std::string() : result;
}

// An empty optional equals none of the three types, so under a quick filter those tabs stay unlit
// and the remaining jobs are highlighted.
bool LevelTerminal::IsTabHighlighted(BuildButtonJobs job) const {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::FeaturedLevelTab) return false;
    const auto special = SelectedSpecialFilter();
    switch (job) {
        case BuildButtonJobs::LocalSaves: return special == SpecialFilterType::Local;
        case BuildButtonJobs::RecentTab: return special == SpecialFilterType::Recent;
        case BuildButtonJobs::FavoritesTab: return special == SpecialFilterType::Favourites;
        default: return !special;
    }
}

}  // namespace tarnwick
