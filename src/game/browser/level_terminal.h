#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/browser/featured_level_data.h"
#include "game/browser/featured_quick_filter.h"
#include "game/browser/pickable_build_button.h"
#include "game/browser/terminal_code_entry.h"
#include "game/browser/terminal_doors.h"
#include "game/browser/terminal_feedback.h"
#include "game/browser/terminal_moderation.h"
#include "game/browser/terminal_pane_dialogs.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"
#include "game/core/level_name.h"
#include "game/core/snapshot_info.h"
#include "game/cursors/submenu_screen.h"
#include "game/hub/hub_terminal.h"
#include "game/input/input_receiver.h"
#include "game/party/name_popup_host.h"
#include "game/services/user_info.h"
#include "sdk/ban_refusal.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {

class Controller;
class DropdownMenu;
class FeaturedQuickInfoPane;
class Image;
class LevelUpload;
struct MapResponseData;
class PickCursor;
class SaveFileData;
class SnapshotEntry;
class Text;
class UGCNameTag;

/// The tree house's level terminal, on the second screen of the hub's rule book. A code typed there finds a shared
/// level; its lists show this device's levels, the level of the code, the favourites and what players shared; and a
/// level chosen goes into one of the hub's custom doors. Only the host view uses it: the device that owns the online
/// room, hosts it, or plays alone. Everywhere else it shows that it is locked.
class LevelTerminal : public Component,
                      public IGameEventListener,
                      public InputReceiver,
                      public SubmenuScreen,
                      public NamePopupHost,
                      public HubTerminal {
public:
    enum class ViewModes { Grid, List };
    enum class FeaturedLevelTopPanelModes { QuickFilters, AdvancedSearch, PlayerLevels, MyLevels };

    /// The entries of one screen in one view: their slots are the container's children.
    struct DisplaySlotDef {
        Template entryPrefab;
        Ref<GameObject> slotContainer;
        std::vector<Ref<GameObject>> slots;
    };
    struct DisplaySlotPageDef {
        BuildScreenStates screen = BuildScreenStates::FeaturedLevelTab;
        DisplaySlotDef grid, list;
    };
    /// The browsing state that the next hub's terminal takes up.
    struct Breadcrumbs {
        BuildScreenStates selectedTab = BuildScreenStates::LevelCodesTab;
        int mainDropdownIndex = -1, dateCutoffDropdownIndex = -1, difficultyDropdownIndex = -1,
            levelTypeDropdownIndex = -1;
        int pageNumber = 0;
        std::string localFilename;
        int showMods = 0;
    };

    // Kept for the whole run, across hub scenes.
    static inline ViewModes currentViewMode = ViewModes::Grid;
    static inline std::optional<Breadcrumbs> lastComputerState;
    /// Whole seconds of real time at the last online list request.
    static inline std::int64_t lastRefreshTimestamp = 0;
    static inline GameMode quickPlayMode = GameMode::FREEPLAY;
    static inline const bool forgetsView = Resets::Add(Resets::Engine, [] {
        currentViewMode = ViewModes::Grid;
        lastComputerState.reset();
        quickPlayMode = GameMode::FREEPLAY;
    });

    // Pages and slots
    std::vector<DisplaySlotPageDef> displaySlotDefs;
    std::vector<FeaturedLevelData> featuredLevelEntries;
    int totalFeaturedEntries = 0;
    int firstFeaturedEntryIndex = 0;
    int autoSelectIndexOnRefresh = -1;
    std::string autoSelectLevelNameOnRefresh;
    std::map<BuildScreenStates, int> currentPageNumbers;
    std::map<BuildScreenStates, int> waitingForFileOperation;
    int loadingOperations = 0;
    Ref<GameObject> spinnyLoadingThing;
    Ref<PickableBuildButton> nextButton, prevButton;
    Ref<Text> pageIndicator;
    std::vector<std::string> localSaveFilenames;
    bool refreshingLocalSavesList = false;

    // Tabs
    Ref<GameObject> tabContainer;
    std::vector<Ref<PickableBuildButton>> tabs;

    // Filters and search
    FeaturedLevelTopPanelModes topPanelMode = FeaturedLevelTopPanelModes::QuickFilters;
    Ref<GameObject> mainRowContainer, mainFilterContainer;
    LevelTypes currentLevelType = LevelTypes::Challenge;
    std::optional<SortingFilter> currentFilter;
    int cutoffDays = 0;
    float lowerDifficultyBound = 0, upperDifficultyBound = 1;
    bool allowUnpublished = false;
    int showMods = 0;
    Ref<Image> showModsOverlayYesImage, showModsOverlayNoImage;
    Ref<Text> showModsTipText;
    Ref<DropdownMenu> mainFilterDropdown, levelTypeDropdown, dateCutoffDropdown, difficultyDropdown;
    Ref<PickableBuildButton> advancedSearchBox, advancedSearchButton;
    std::string lastFilteredSearchQuery, lastFilteredSearchQueryResult;

    // Info pane
    Ref<FeaturedQuickInfoPane> quickInfoPane;
    bool featuredQuickInfoEnabled = false;

    // Restriction display
    Ref<GameObject> featuredContentRect, featuredRestrictedMessageRect, featuredNotConnectedMessage;
    bool hidingOnlineContent = false;

    /// What the code screen shows besides its buttons, and the notice that stands in the terminal's place elsewhere.
    Ref<GameObject> codeScreen, lockedNotice;

    bool computerDisabled = false;
    bool neverOpened = true;
    Ref<LevelUpload> uploader;

    // The parts that keep a state of their own; the lists, their filters and their pages are the terminal's.
    TerminalCodeEntry codes{*this};
    TerminalDoors doors{*this};
    TerminalPaneDialogs dialogs{*this};
    TerminalModeration moderation{*this};
    TerminalFeedback feedback{*this};

    // ---- level_terminal.cpp: life, screens, input ----

    /// The hub calls it once, after it has handed over its portals.
    void Initialize();
    void OnSelectLevelCodesTab() { UpdateVisibility(); }

    void OpenWithDoors(std::vector<Ref<CustomLevelPortal>> portals) override {
        doors.portals = std::move(portals);
        Initialize();
    }
    void ShowLevelCodes() override { OnSelectLevelCodesTab(); }
    void ShowDoorHolding(int door, const std::string& levelName, LevelName level) override {
        if (const auto button = doors.Slot(door)) button->SetComputerSlotAppearance(levelName, doors.SignFor(level));
    }
    void UpdateVisibility();
    bool IsInSubmenu() const;
    void BackOutOfSubmenu(bool autoClosing);
    bool BackOutOfOpenSubmenu() override;
    /// Opens the popup of a pressed name over the terminal.
    void PopupNameOptions(const std::vector<UserInfo>& users) override;
    void MemorizeBreadcrumbs();
    Ref<PickCursor> GetPickCursorForController(const Controller& controller) const;
    bool HostView() const;
    void HandleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

    // ---- level_terminal_player_levels.cpp: one player's shared levels ----

    /// Lists what the filter narrows to under a line with the player's name, in the place of the filters.
    void ShowLevelsByPlayer(const std::string& name, const std::string& platformId, const SortingFilter& filter,
                            SocialPlatform platform, bool anonymous, bool isMe, int startPage);
    /// Back from one player's levels to the lists the filters choose.
    void OnClickPlayerLevelsBack();
    Ref<GameObject> playerLevelsHeader;
    Ref<UGCNameTag> playerLevelsName;

    // ---- level_terminal_share.cpp: a code that leaves the game ----

    /// Copies the code button's text, says so, and counts the share once the code is on the clipboard.
    void Share();
    void CopyCodeToClipboard(Ref<PickableBuildButton> button);

    // ---- level_terminal_pages.cpp ----

    /// The screen whose list is shown: the current one, or the one that an open dialog stands over.
    BuildScreenStates ListedScreen() const;
    const DisplaySlotDef* GetCurrentSlotPageDef() const;
    std::vector<Ref<GameObject>> GetCurrentEntrySlots() const;
    int SlotCount() const { return static_cast<int>(GetCurrentEntrySlots().size()); }
    int NumPages() const;
    int CurrentPage() const;
    void SetCurrentPage(int page);
    void ClampCurrentPageNumber();
    bool ShouldShowPrev() const;
    bool ShouldShowNext() const;
    bool ShouldShowPageNumber() const;
    void UpdatePageIndicator();
    void AddLoadingOperation() { ++loadingOperations; }
    void RemoveLoadingOperation() { loadingOperations = std::max(0, loadingOperations - 1); }
    bool CurrentlyLoading() const { return loadingOperations > 0; }
    void AddWaitingForFileOperation(BuildScreenStates screen) { ++waitingForFileOperation[screen]; }
    void RemoveWaitingForFileOperation(BuildScreenStates screen);
    bool WaitingForFileOperationOnCurrentPage() const;
    void UpdateFeaturedLevelView(int startIndex);
    void RefreshCurrentPage();
    void ClearFeaturedLevelPage();
    void TryRefreshCurrentScreen();
    void OnClickPrev();
    void OnClickNext();
    void OnSelectEntry(Ref<PickableBuildButton> button);
    void OnSelectLevelSlot(Ref<PickableBuildButton> button);
    void ShowQuickLevelInfo(Ref<SnapshotEntry> widget);
    bool ShowingEmptyPage() const;
    /// The list comes from the content service, not from this device.
    bool ShowingSharedList() const;
    bool ShouldShowPublishedMark() const;
    Ref<PickableBuildButton> ButtonInSlot(int index) const;
    static std::string TimeToString(std::int64_t seconds);
    Ref<SnapshotEntry> FindSnapshotInDisplayList(const std::string& code, const std::string& name) const;
    /// Once the service has deleted the selected own level: it leaves every slot that held it and the list is drawn
    /// again without it.
    void OnClickDeleteConfirm(const std::string& code);

    // ---- level_terminal_lists.cpp: the service's lists ----

    /// The service narrows by everything the filter carries.
    UgcSdk::Search SearchFor(const SortingFilter& filter, int currentPage) const;
    /// The boards' counters of a listed level, wherever the level shows.
    void ShowCounts(const std::string& code, const MapResponseData& counts);
    void SetUgcLevelEntry(FeaturedLevelData& record, const UgcSdk::Item& item, int rating, int myVote, bool isFaver,
                          int faveCount, bool own) const;
    void RefreshSearch(bool keepPage);
    /// The Recent page lists the level of the code that the Codes page found.
    void PopulateFeaturedLevelEntriesFromRecent(int startIdx);

    // ---- level_terminal_filters.cpp ----

    void OnSelectFeaturedLevelTab(bool refreshCurrentPage, bool resetFilters);
    /// A change of the main filter asks for its list from the first page; the age and the difficulty narrow the list
    /// that is shown, from its first page.
    void OnMainFilterDropdownValueChange();
    void OnDateCutoffDropdownValueChange();
    void OnDifficultyDropdownValueChange();
    void OpenSpecialFilterPage(SpecialFilterType type);
    void RefreshMainFilter(int gotoPage);
    void OnClickQuickFilter(const SortingFilter& filter, int forcePage);
    void SetFeaturedLevelMode(LevelTypes type, bool refreshSearch);
    void SetFeaturedViewMode(ViewModes mode, bool refreshSearch);
    void SetShowMods(int value, bool refreshSearch);
    void OnClickShowModsToggle() { SetShowMods((showMods + 1) % 3, true); }
    void ActivateAdvancedSearchField(Ref<PickCursor> cursor);
    void OnAdvancedSearchFieldSubmitted(const std::string& text);
    void DoAdvancedSearch(const std::string& terms);
    void OnClickAdvancedSearchErase();
    static std::string SanitizeSearchQuery(std::string_view text);
    bool IsTabHighlighted(BuildButtonJobs job) const;
    void SetTopPanelMode(FeaturedLevelTopPanelModes mode) { topPanelMode = mode; }
    std::optional<SpecialFilterType> SelectedSpecialFilter() const;

    // ---- level_terminal_local.cpp: this device's levels ----

    void RefreshLocalSavesList(bool keepPage, std::function<void()> onFinish = {});
    void PopulateFeaturedLevelEntriesFromLocalSaves(int startIndex);
    void SetLocalLevelEntry(FeaturedLevelData& record, const std::string& filenameWithoutExt) const;
    void RenamedLocalLevel(Ref<PickableBuildButton> button, Ref<PickCursor> cursor);
    void OnClickConfirmDeleteLocalFile();
    int GetPageNumberForFileEntry(const std::string& filenameWithoutExtension) const;
    static bool IsFilenameValid(const std::string& fileName);
    static void RenameSnapshotThumbnail(const std::string& originalName, const std::string& newName);
    /// Shares a local level, which then shows its code.
    void GetCodeForLocalSave(Ref<PickableBuildButton> button, std::function<void(bool)> onFinish);

    // ---- level_terminal_quick_play.cpp ----

    void OnClickPlayNow(Ref<PickCursor> cursor, bool suggested);
    void CloseComputerAndWarpToPortal(Ref<PickCursor> cursor, int portalIdx);
    static void SuggestQuickPlayMode(GameMode mode);
    static void NextQuickPlayMode();
    static void PrevQuickPlayMode();

private:
    void Awake() override;
    void Start() override;
    /// Runs while the book keeps the screen hidden, as the room's mode must reach the host all the same.
    void Update() override;
    void OnDestroy() override;
    void FirstOpening();
    void ListenToFilterDropdowns();
    /// A room that this device has just created starts in the mode its creator chose.
    static void ApplyCreatedRoomMode();

    Routine UgcListMod(SortingFilter filter, int currentPage, int startIndex);
    Routine GetListSubscribed(int startIndex);
    Routine SelectOnNextFrame(int index, std::string name);
    void StopListing();

    /// Every list request counts up; an answer to an older one is dropped.
    int listGeneration = 0;
    std::set<Ref<PickCursor>> lastBookCursors;
};

/// A notice of the terminal: failures in the middle of the screen with the error sound, confirmations in a corner.
void TerminalNotice(const std::string& term, bool failure, const std::string& suffix = {});
/// A refused write's notice: the ban's words when a ban refused it, or else the failure's term.
void TerminalRefusalNotice(const std::optional<Ban>& ban, const std::string& failureTerm);

}  // namespace tarnwick
