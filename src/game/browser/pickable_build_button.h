#pragma once

#include <vector>

#include "engine/core/resets.h"
#include "engine/render/sprite.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class InputField;
class SnapshotEntry;
class LevelTerminal;

/// The one kind of button of the level terminal: its tabs, entries, slot buttons, arrows, toggles, the info pane's
/// buttons and its notices. Its job says what a press does and when it shows; its page, on which screen it stands.
class PickableBuildButton : public PickableButton {
public:
    /// The terminal's screens, and the page a button belongs to. Only the code screen, the browser and the dialogs
    /// are ever current; the other values name groups of buttons.
    enum class BuildScreenStates {
        LevelCodesTab,
        LocalSavesTab,
        FeaturedLevelTab,
        AlwaysOn,
        RecentTab,
        FavoritesTab,
        ShareDialog,
        ReportDialog,
        ViewReportsDialog,
        AdminPanelDialog,
        DeleteDialog,
    };

    // Saved with the terminal's layout by value.
    enum class BuildButtonJobs {
        LevelSlot = 0,
        LoadSlot = 200,
        LevelCodes = 10,
        LocalSaves = 11,
        FeaturedLevels = 12,
        RecentTab = 13,
        FavoritesTab = 14,
        CodeInputField = 20,
        DownloadedLevel = 21,
        LevelCodeElement = 22,
        LoadLevelApply = 23,
        RecentCode = 24,
        CodeStatusText = 25,
        CodeStatusCheckmark = 26,
        ClearCode = 27,
        PasteCode = 28,
        ArchivedCodeSaveLocally = 29,
        ArchivedCodeNotification = 100030,
        RecentElement = 30,
        DeleteRecentElement = 31,
        SaveCopy = 32,
        CopyCodeToClipboard = 33,
        LocalSaveElement = 40,
        LoadSelectedLevel = 43,
        LevelSave = 44,
        Delete = 45,
        DeleteYes = 46,
        DeleteSlash = 47,
        DeleteNo = 48,
        GetCode = 49,
        Rename = 50,
        ContextualButtonBackground = 51,
        ToggleFavorite = 52,
        Descramble = 53,
        PublishToggle = 54,
        PublishLevelType = 55,
        FeaturedLevelSave = 60,
        FeaturedLevelElement = 61,
        FeaturedModeToggle = 62,
        FeaturedSearchField = 63,
        FeaturedSearchErase = 64,
        FeaturedQuickFilterButton = 66,
        FeaturedOpenInfoPage = 67,
        FeaturedQuickInfoUsername = 68,
        FeaturedPlayerLevelsBack = 69,
        FeaturedViewToggle = 80,
        FeaturedShareButton = 81,
        FeaturedUpvoteButton = 82,
        FeaturedDownvoteButton = 83,
        FeaturedAllowUnpublishedToggle = 84,
        FeaturedReportButton = 85,
        FeaturedViewReportsDialogButton = 86,
        FeaturedAdminRenameField = 87,
        FeaturedAdminRenameButton = 88,
        FeaturedAdminDeleteForever = 89,
        FeaturedAdminDeleteYes = 90,
        FeaturedAdminDeleteNo = 91,
        FeaturedPlayNow = 92,
        FeaturedPlayNowSuggested = 93,
        FeaturedShareAndroidButton = 10101,
        FeaturedNextMode = 94,
        FeaturedPrevMode = 95,
        FeaturedQuickPlayModeIndicator = 96,
        FeaturedAdminAddToBatch = 97,
        FeaturedAcknowledgeReportsButton = 98,
        FeaturedIgnoreReportsButton = 99,
        FeaturedShowMods = 10100,
        FavoriteEntry = 70,
        RemoveFavorite = 71,
        Close = 101,
        Next = 102,
        Prev = 103,
        PageIndicator = 104,
        EmptyPage = 105,
        TerminalLocked = 106,
        Share = 107,
        ShareTwitter = 108,
        ShareReddit = 109,
        CloseShareDialog = 110,
        ShareDialogElement = 111,
        ShareDialogGetCode = 112,
        ShareDialogPublish = 113,
        ShareDialogUnpublish = 114,
        CloseReportDialog = 120,
        ReportDialogElement = 121,
        ReportDialogReason = 122,
        ReportDialogSubmit = 123,
        ReportDialogCustomReason = 124,
        ReportDialogDelete = 125,
        CloseViewReportsDialog = 130,
        ViewReportsDialogElement = 131,
        CloseDeleteDialog = 132,
        DeleteLevelButton = 133,
        DeleteLevelConfirmButton = 134,
        AdminPanelElement = 140,
        CloseAdminPanel = 141,
    };

    /// A slot's value is the index of its hub portal and of its button among the terminal's slot buttons.
    enum class LevelSlotEnum { A, B, C, D, E, F, G };

    BuildButtonJobs job = BuildButtonJobs::Close;
    BuildScreenStates buildPage = BuildScreenStates::AlwaysOn;
    LevelSlotEnum controlsLevelSlot = LevelSlotEnum::A;
    /// Shown only while the button is highlighted.
    std::vector<Ref<Graphic>> highlightedGraphics;
    /// Shown and hidden with the button: its icons and badges.
    std::vector<Ref<Graphic>> additionalGraphics;
    /// Slot buttons: the picture and the name of the level in the slot.
    Ref<Image> levelImage;
    Ref<Text> slotText;
    bool slotHasLevel = false;
    Ref<InputField> inputField;
    /// Shows when the input field is empty.
    Ref<Text> placeholder;
    bool selected = false;

    static inline BuildScreenStates buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
    static inline Ref<PickableBuildButton> selectedEntry;
    static inline Ref<LevelTerminal> levelTerminal;
    static inline const bool forgetsTab =
        Resets::Add(Resets::Engine, [] { buildMenuCurrentState = BuildScreenStates::LevelCodesTab; });

    /// The entry that this button carries, if any.
    Ref<SnapshotEntry> Entry() const;

    void OnAccept(Ref<PickCursor> cursor) override;
    void Enable(bool on = true) override;
    void SetAlpha(float alpha) override;
    void HandleEvent(GameEvent& e) override;

    void Select(bool allowDeselect);
    static void DeselectLastSelected();
    /// Shows the button when `show` and its page, the dialogs and the host test allow, and its highlight.
    void ShowOnTerminal(bool show, bool updateColliders);
    bool LoadIntoSlot(LevelSlotEnum slot);
    void SetComputerSlotAppearance(const std::string& levelName, Sprite sprite);
    void ClearComputerSlotContents();

    static bool SelectedEntryHasCode();
    static bool IsListScreen(BuildScreenStates screen);
    static bool IsListEntry(BuildButtonJobs job);

protected:
    void Awake() override;
    void Update() override;

private:
    void PressSlot();
    bool SlotEntryIsSelectedInOtherPane() const;
    bool Highlighted(bool visible) const;
    bool VisibleByJob() const;
    int SiblingIndex() const;
};

using BuildScreenStates = PickableBuildButton::BuildScreenStates;
using BuildButtonJobs = PickableBuildButton::BuildButtonJobs;
using LevelSlotEnum = PickableBuildButton::LevelSlotEnum;

}  // namespace tarnwick
