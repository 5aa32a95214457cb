/*
 * Decides what the level terminal shows and how input, events and connection changes move it
 * between lists, pane and dialogs. Initialize gathers tabs and slots and zeroes the per-screen
 * counts; the first LevelTerminalOpenedEvent leads to FirstOpening, which restores remembered
 * browsing or picks a starting list. UpdateVisibility derives the display from
 * buildMenuCurrentState, featuredQuickInfoEnabled, the current filter and HostView, so it has to
 * run again after one of them changes. BackOutOfSubmenu closes one layer per call, and
 * MemorizeBreadcrumbs stores what FirstOpening later takes up.
 */
#include "game/browser/level_terminal.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/frame/game_tuning.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/game_rule_prop.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/net/lobby_manager.h"
#include "game/net/user_message_manager.h"
#include "game/platform/platform_feature_restrictions.h"
#include "game/services/backend_instance.h"
#include "game/services/ban_words.h"
#include "game/tablet/dropdown_menu.h"

namespace tarnwick {

// The failure sound is posted before the message manager is looked up, so it plays even when there
// is no manager to show the text. A suffix is joined to the translated term with one space and is
// not itself translated.
void TerminalNotice(const std::string& term, bool failure, const std::string& suffix) {
    if (failure) Audio::PostEvent("UI_Snapshot_Error");
    const Ref<UserMessageManager> messages = UserMessageManager::Instance();
    if (!messages) return;
    const std::string text = suffix.empty() ? Translate(term) : Translate(term) + " " + suffix;
    using Priority = UserMessageManager::UserMsgPriority;
    messages->UserMessage(text, 2, failure ? Priority::Hi : Priority::Lo, true);
}

// A ban replaces the general failure text with its own words; without one this is a plain failure
// notice. The ban path posts the error sound itself because it bypasses TerminalNotice.
void TerminalRefusalNotice(const std::optional<Ban>& ban, const std::string& failureTerm) {
    if (!ban) return TerminalNotice(failureTerm, true);
    Audio::PostEvent("UI_Snapshot_Error");
    if (const Ref<UserMessageManager> messages = UserMessageManager::Instance()) {
        messages->UserMessage(BanWords(*ban), 4, UserMessageManager::UserMsgPriority::Hi, true);
    }
}

// False without a lobby, so the terminal counts as locked until a LobbyManager exists.
bool LevelTerminal::HostView() const {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    return lobby && (lobby->IsOnlineHomeOwnerOrOfflineHost() || lobby->isHost);
}

void LevelTerminal::Awake() {
    Controller::AddGlobalReceiver(this);
    GameEventManager::ChangeListener<PickCursorClickedBackgroundEvent>(*this, true);
    GameEventManager::ChangeListener<LevelTerminalOpenedEvent>(*this, true);
    GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, true);
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
}

void LevelTerminal::OnDestroy() {
    Controller::RemoveGlobalReceiver(this);
    // The selection is cleared only while this terminal is the registered one; another that has
    // registered through Initialize since then keeps its own.
    if (PickableBuildButton::levelTerminal == this) PickableBuildButton::selectedEntry = nullptr;
}

void LevelTerminal::Start() {
    // Input is gated by this one reading of HostView, whereas UpdateVisibility asks HostView
    // afresh on each call.
    computerDisabled = !HostView();
    ListenToFilterDropdowns();
    // Gives Update its starting value, so that its comparison reacts to later changes and not to
    // the state already in force.
    hidingOnlineContent = PlatformFeatureRestrictions::HideOnlineContent();
    UpdateVisibility();
}

void LevelTerminal::Initialize() {
    PickableBuildButton::levelTerminal = this;
    PickableBuildButton::selectedEntry = nullptr;
    tabs.clear();
    if (tabContainer) {
        for (const auto& child : tabContainer->Children()) {
            if (const auto tab = child->GetComponent<PickableBuildButton>()) tabs.push_back(tab);
        }
    }
    // The loop counts through the enum up to and including DeleteDialog. A screen added after it
    // would get no zeroed entries here, so the bound has to move with it.
    for (int screen = 0; screen <= static_cast<int>(BuildScreenStates::DeleteDialog); ++screen) {
        waitingForFileOperation[static_cast<BuildScreenStates>(screen)] = 0;
        currentPageNumbers[static_cast<BuildScreenStates>(screen)] = 0;
    }
    // A missing portal is skipped but still uses up its index, so the remaining ones keep the
    // number of their place in doors.portals.
    for (std::size_t i = 0; i < doors.portals.size(); ++i) {
        if (!doors.portals[i]) continue;
        doors.portals[i]->SetPortalIndex(static_cast<int>(i));
        doors.portals[i]->ClearContents();
    }
    for (const auto& slot : doors.slots) {
        if (slot) slot->ClearComputerSlotContents();
    }
    for (auto& page : displaySlotDefs) {
        for (DisplaySlotDef* def : {&page.grid, &page.list}) {
            // The slots are emptied before they are gathered again, so a repeated Initialize
            // doesn't list them twice.
            def->slots.clear();
            if (!def->slotContainer) continue;
            for (const auto& child : def->slotContainer->Children()) def->slots.emplace_back(child);
        }
    }
    codes.Reset();
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(false);

    const GameTuning& tuning = GameTuning::Instance();
    // Writes a completion-rate range onto one entry of the difficulty dropdown; a missing
    // dropdown, entry or data component is passed over.
    const auto band = [this](int index, float lower, float upper) {
        if (!difficultyDropdown) return;
        const auto entry = difficultyDropdown->TryGetEntryByIndex(index);
        const auto data = entry ? entry->GetComponent<FeaturedDifficultyDropdownData>() : nullptr;
        if (!data) return;
        data->lowerLimit = lower;
        data->upperLimit = upper;
    };
    // The three ranges meet at the tuning rates and together span 0 to 1. With a medium rate of
    // 0.5 and a hard rate of 0.2, entry 1 gets 0.5 to 1, entry 2 gets 0.2 to 0.5 and entry 3 gets
    // 0 to 0.2. Entry 0 is left as it is.
    band(1, tuning.mediumCompletionRate, 1);
    band(2, tuning.hardCompletionRate, tuning.mediumCompletionRate);
    band(3, 0, tuning.hardCompletionRate);
    moderation.Initialize();
    UpdateVisibility();
}

// Opening

void LevelTerminal::FirstOpening() {
    if (!HostView()) return;
    SetTopPanelMode(FeaturedLevelTopPanelModes::QuickFilters);
    // An index of -1, which MemorizeBreadcrumbs stores for a missing dropdown, leaves the present
    // selection alone.
    const auto select = [](const Ref<DropdownMenu>& dropdown, int index) {
        if (dropdown && index >= 0) dropdown->SelectEntryByIndex(index, false);
    };
    // The exchange empties lastComputerState as it reads it, so remembered browsing is restored
    // once and not again.
    if (const auto crumbs = std::exchange(lastComputerState, std::nullopt)) {
        if (crumbs->selectedTab == BuildScreenStates::FeaturedLevelTab) {
            select(difficultyDropdown, crumbs->difficultyDropdownIndex);
            select(dateCutoffDropdown, crumbs->dateCutoffDropdownIndex);
            select(levelTypeDropdown, crumbs->levelTypeDropdownIndex);
            select(mainFilterDropdown, crumbs->mainDropdownIndex);
            // The level name and the mods flag are set ahead of RefreshMainFilter, so they are
            // already in place when the list is asked for.
            autoSelectLevelNameOnRefresh = crumbs->localFilename;
            showMods = crumbs->showMods;
            RefreshMainFilter(crumbs->pageNumber);
        }
        UpdateVisibility();
    } else if (PlatformFeatureRestrictions::IsNotConnected() || PlatformFeatureRestrictions::MustHideAllUGC() ||
               PlatformFeatureRestrictions::IsUGCRestricted()) {
        // Offline or with shared content restricted, the start is this device's own levels, the
        // one list UpdateVisibility doesn't hide while online content is hidden.
        OpenSpecialFilterPage(SpecialFilterType::Local);
    } else {
        OnSelectFeaturedLevelTab(true, true);
    }

    const auto entryData = [](const Ref<DropdownMenu>& dropdown) -> Ref<DropdownEntry> {
        return dropdown ? dropdown->selectedDropdownEntry : nullptr;
    };
    // Read after the branches above, so a selection restored from the breadcrumbs is the one taken
    // over. If no entry carries a level type, currentLevelType keeps its value; cutoffDays falls
    // back to 0 instead.
    if (const auto entry = entryData(levelTypeDropdown)) {
        if (const auto data = entry->GetComponent<FeaturedLevelTypeDropdownData>()) currentLevelType = data->levelType;
    }
    cutoffDays = 0;
    if (const auto entry = entryData(dateCutoffDropdown)) {
        if (const auto data = entry->GetComponent<FeaturedDateCutoffDropdownData>()) cutoffDays = data->days;
    }
    SetFeaturedLevelMode(currentLevelType, false);
    SetFeaturedViewMode(ViewModes::Grid, false);
    SetShowMods(showMods, false);
}

// Visibility

void LevelTerminal::UpdateVisibility() {
    const bool host = HostView();
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    for (const auto& page : displaySlotDefs) {
        // A page's lists show only on its own screen and give way to the quick info pane. Of grid
        // and list, at most the one matching currentViewMode is active.
        const bool shown = host && !featuredQuickInfoEnabled && screen == page.screen;
        if (page.grid.slotContainer) page.grid.slotContainer->SetActive(shown && currentViewMode == ViewModes::Grid);
        if (page.list.slotContainer) page.list.slotContainer->SetActive(shown && currentViewMode == ViewModes::List);
    }
    if (codeScreen) codeScreen->SetActive(host && screen == BuildScreenStates::LevelCodesTab);
    if (lockedNotice) lockedNotice->SetActive(!host);
    const bool browsing = host && screen == BuildScreenStates::FeaturedLevelTab;
    if (mainRowContainer) mainRowContainer->SetActive(browsing);
    const bool byPlayer = topPanelMode == FeaturedLevelTopPanelModes::PlayerLevels;
    if (mainFilterContainer) mainFilterContainer->SetActive(browsing && !featuredQuickInfoEnabled && !byPlayer);
    if (playerLevelsHeader) playerLevelsHeader->SetActive(browsing && !featuredQuickInfoEnabled && byPlayer);
    if (quickInfoPane) quickInfoPane->Show(browsing && featuredQuickInfoEnabled);
    dialogs.UpdateVisibility(screen);
    moderation.UpdateVisibility();

    // Without a connection only this device's levels can be listed.
    const bool localList = currentFilter && currentFilter->filterType == SortingFilter::FilterTypes::Local;
    // The codes screen is restricted whenever online content is hidden, even if the current filter
    // is Local. On other screens a Local filter lifts the restriction, while having no filter at
    // all counts as not local.
    const bool restricted =
        PlatformFeatureRestrictions::HideOnlineContent() && (screen == BuildScreenStates::LevelCodesTab || !localList);
    if (featuredContentRect) featuredContentRect->SetActive(!restricted);
    if (featuredRestrictedMessageRect) featuredRestrictedMessageRect->SetActive(host && restricted);
    if (featuredNotConnectedMessage)
        featuredNotConnectedMessage->SetActive(restricted && PlatformFeatureRestrictions::IsNotConnected());

    if (prevButton) prevButton->Enable(ShouldShowPrev());
    if (nextButton) nextButton->Enable(ShouldShowNext());
    UpdatePageIndicator();
}

void LevelTerminal::Update() {
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(CurrentlyLoading());

    // A click into the search box types there as a press of its button does.
    if (advancedSearchBox && advancedSearchBox->inputField && advancedSearchBox->inputField->IsFocused() &&
        !Controller::InputFieldIsActive()) {
        ActivateAdvancedSearchField(nullptr);
    }

    const bool hiding = PlatformFeatureRestrictions::HideOnlineContent();
    // Acts only on the frame the restriction flips. When it sets in, populated portals whose level
    // has a code are emptied; when it lifts, the doors are not refilled, but the visibility and
    // the current screen are refreshed both ways.
    if (hiding != hidingOnlineContent) {
        hidingOnlineContent = hiding;
        if (hiding) {
            for (int slot = 0; slot < static_cast<int>(doors.portals.size()); ++slot) {
                const auto portal = doors.Portal(slot);
                if (!portal || !portal->populated) continue;
                if (portal->snapshotInfo && !portal->snapshotInfo->code.empty()) portal->ClearContents();
                if (const auto button = doors.Slot(slot)) button->ClearComputerSlotContents();
            }
        }
        UpdateVisibility();
        TryRefreshCurrentScreen();
    }
    if (Input::GetKeyDown(KeyCode::F5)) TryRefreshCurrentScreen();
    ApplyCreatedRoomMode();
}

// Input and events

void LevelTerminal::ReceiveEvent(InputEvent& e) {
    if (computerDisabled) return;
    // Paging needs the rule book in screen mode, on its second page, with at least one cursor in
    // it.
    const Ref<InventoryBook> book = GameRuleProp::gameRuleBook;
    if (!book || book->cursors.empty() || book->currentScreenpage != book->secondScreenPage || !book->screenMode)
        return;
    // Only a change to pressed counts, so a held key turns one page, and typing in a field turns
    // none.
    if (!e.valueb || !e.changed || Controller::InputFieldIsActive()) return;
    // Moderation is offered the event first; if it takes it, the pages stay where they are.
    if (moderation.TakesWheel(e)) return;
    // The wheel and the bumpers turn the pages, or step through the levels while one is shown.
    if (e.key == InputKey::RotateRight) OnClickNext();
    if (e.key == InputKey::RotateLeft) OnClickPrev();
}

Ref<PickCursor> LevelTerminal::GetPickCursorForController(const Controller& controller) const {
    const int mask = controller.GetControlMask();
    const Ref<InventoryBook> book = GameRuleProp::gameRuleBook;
    if (!book) return nullptr;
    // Bit player - 1 of the mask stands for that player, and the highest set bit decides. A mask
    // of 5 has bits 0 and 2, so player 3 is looked for; if that player has no cursor the result is
    // null, and player 1 is not tried.
    for (int player = 4; player >= 1; --player) {
        if (mask & (1 << (player - 1))) {
            for (const auto& cursor : book->cursors) {
                if (cursor && cursor->networkNumber == player) return cursor;
            }
            return nullptr;
        }
    }
    return nullptr;
}

void LevelTerminal::HandleEvent(GameEvent& e) {
    if (dynamic_cast<PickCursorClickedBackgroundEvent*>(&e)) {
        // Leaving a text field comes before cancelling a delete, so a click that ends typing does
        // not also withdraw the delete question. A deployed dropdown likewise leaves that question
        // standing.
        if (Controller::InputFieldWasActiveRecently() && PickableButton::maskAll) {
            Controller::UnlockInputField();
            PickableButton::ResetMasks();
        } else if (!DropdownMenu::dropdownDeployed && quickInfoPane && quickInfoPane->localDeleteEnabled) {
            quickInfoPane->OnClickCancelDeleteFile();
        }
    } else if (dynamic_cast<LevelTerminalOpenedEvent*>(&e)) {
        // A ban given while the game runs is told here, before a write is refused for it.
        BackendInstance::Instance().AskAgain([](const BackendPlayer& player) {
            // The failure term can stay empty because a ban is passed, and TerminalRefusalNotice
            // uses the term only without one.
            if (player.banned) TerminalRefusalNotice(Ban{player.banEnds, player.banReason}, "");
        });
        // The exchange lets FirstOpening be called on one opening only; later ones keep the tab,
        // page and filters and just refresh the dropdowns.
        if (std::exchange(neverOpened, false)) {
            FirstOpening();
        } else {
            for (const auto& dropdown :
                 {mainFilterDropdown, levelTypeDropdown, dateCutoffDropdown, difficultyDropdown}) {
                if (dropdown) dropdown->OnRefreshVisibility();
            }
        }
    } else if (e.As<LanguageChangeEvent>()) {
        // The words that code puts together follow the language as the terms do.
        SetShowMods(showMods, false);
        const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
        if (featuredQuickInfoEnabled && selected && selected->Entry()) ShowQuickLevelInfo(selected->Entry());
        for (const auto& slot : GetCurrentEntrySlots()) {
            const auto entry = slot ? slot->GetComponentInChildren<SnapshotEntry>() : nullptr;
            // Slots whose entry has index -1 are skipped. The others are initialized again from
            // their own data, with the public mark's present state passed along so that it
            // survives.
            if (entry && entry->indexOnCurrentPage != -1)
                entry->Initialize(entry->featuredLevelData,
                                  entry->publicMark && entry->publicMark->SceneObject().ActiveSelf());
        }
    } else if (const auto* rule = dynamic_cast<PlayerInGameRuleEvent*>(&e)) {
        const Ref<InventoryBook> book = GameRuleProp::gameRuleBook;
        // Runs when a player leaves and no cursor remains in the book. Each call backs out of at
        // most one layer, hence the repeats: a dropdown over a dialog takes two. With autoClosing
        // true, the level shown in the pane stays selected.
        if (!rule->entered && book && book->cursors.empty()) {
            for (int i = 0; i < 3; ++i) BackOutOfSubmenu(true);
        }
    }
}

// Submenus

bool LevelTerminal::IsInSubmenu() const {
    using enum PickableBuildButton::BuildScreenStates;
    const BuildScreenStates screen = PickableBuildButton::buildMenuCurrentState;
    return featuredQuickInfoEnabled || screen == ShareDialog || screen == ReportDialog || screen == ViewReportsDialog ||
           screen == AdminPanelDialog || screen == DeleteDialog;
}

// The result tells the caller whether there was anything to back out of. A deployed dropdown
// counts here although IsInSubmenu doesn't include it.
bool LevelTerminal::BackOutOfOpenSubmenu() {
    if (!IsInSubmenu() && !DropdownMenu::dropdownDeployed) return false;
    BackOutOfSubmenu(false);
    return true;
}

// Goes from the topmost layer down: dropdown, dialogs, then the quick info pane. The pane's flag
// can still be set beneath a dialog, so testing it earlier would deselect the level while its
// dialog is open.
void LevelTerminal::BackOutOfSubmenu(bool autoClosing) {
    if (DropdownMenu::dropdownDeployed) {
        PickCursorClickedBackgroundEvent closing;
        // The dropdown is closed through the same event a click on the background sends, and the
        // layers under it wait for the next call.
        GameEventManager::SendEvent(closing);
        return;
    }
    if (!IsInSubmenu()) return;
    // A dialog closes back onto the pane it was opened from.
    if (PickableBuildButton::buildMenuCurrentState == BuildScreenStates::ShareDialog) return dialogs.CloseShare();
    if (PickableBuildButton::buildMenuCurrentState == BuildScreenStates::DeleteDialog) return dialogs.CloseDelete();
    if (moderation.BackOut()) return;
    if (PickableBuildButton::buildMenuCurrentState == BuildScreenStates::ReportDialog) return dialogs.CloseReport();
    if (!autoClosing && featuredQuickInfoEnabled) PickableBuildButton::DeselectLastSelected();
    UpdatePageIndicator();
}

void LevelTerminal::MemorizeBreadcrumbs() {
    Breadcrumbs crumbs;
    crumbs.selectedTab = PickableBuildButton::buildMenuCurrentState;
    crumbs.pageNumber = CurrentPage();
    const auto index = [](const Ref<DropdownMenu>& dropdown) {
        return dropdown ? dropdown->GetSelectedEntryIndex() : -1;
    };
    crumbs.mainDropdownIndex = index(mainFilterDropdown);
    crumbs.dateCutoffDropdownIndex = index(dateCutoffDropdown);
    crumbs.difficultyDropdownIndex = index(difficultyDropdown);
    crumbs.levelTypeDropdownIndex = index(levelTypeDropdown);
    crumbs.showMods = showMods;
    const auto selected = PickableBuildButton::selectedEntry;
    // A level name is kept only while the pane shows a selected level outside the codes tab.
    // Otherwise localFilename stays empty, and FirstOpening restores filters and page without a
    // level to select.
    if (crumbs.selectedTab != BuildScreenStates::LevelCodesTab && featuredQuickInfoEnabled && selected) {
        if (const auto entry = selected->Entry()) crumbs.localFilename = entry->featuredLevelData.name;
    }
    lastComputerState = crumbs;
}

}  // namespace tarnwick
