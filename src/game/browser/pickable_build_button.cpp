/*
 * Runs the buttons of the level terminal, which share one class and differ by their job. Update
 * works out each frame whether a button shows, lights up and can be pressed, and OnAccept passes a
 * press to the terminal or one of its parts. The terminal, the open screen and the selected entry
 * are shared by all the buttons, so a press on one changes what others show at their next update.
 * Slots work differently from the rest: pressing a filled one selects its level, while pressing an
 * empty one loads the chosen level into it.
 */
#include "game/browser/pickable_build_button.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/browser/delete_dialog.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/report_dialog.h"
#include "game/browser/share_dialog.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/hub/custom_level_portal.h"
#include "game/net/lobby_manager.h"
#include "game/platform/platform_feature_restrictions.h"
#include "sdk/outside_links.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {
namespace {

using enum PickableBuildButton::BuildButtonJobs;

// While one of these is open, slots and list entries ignore presses, so the level that the dialog
// is about is not swapped by a stray press on another.
bool IsDialog(BuildScreenStates screen) {
    using enum PickableBuildButton::BuildScreenStates;
    return screen == ShareDialog || screen == ReportDialog || screen == ViewReportsDialog ||
           screen == AdminPanelDialog || screen == DeleteDialog;
}

/// Only the player's own shared levels can be deleted from the service.
bool SelectedEntryIsOwnShared() {
    const auto selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    // A level without a code, or one marked as local, has nothing on the service to delete.
    if (!entry || entry->Code().empty() || entry->featuredLevelData.isLocal) return false;
    // Listed among the player's own, or made by them; the service refuses a delete by anybody else either way.
    const auto terminal = PickableBuildButton::levelTerminal;
    if (terminal && terminal->quickInfoPane && terminal->quickInfoPane->ShowsMyLevel()) return true;
    // The test for an empty id matters: without it, a player with no id would match a level whose
    // author is blank.
    return !UgcSdk::PlayerId().empty() && entry->featuredLevelData.authorId == UgcSdk::PlayerId();
}

/// A level that somebody shared, rather than one of this device.
bool SelectedEntryIsShared() {
    const auto selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    return entry && !entry->Code().empty() && !entry->featuredLevelData.isLocal;
}

/// A shared level with no published version yet: the moderators have it, and nobody plays it until they let it out.
bool SelectedEntryAwaitsReview() {
    const auto selected = PickableBuildButton::selectedEntry;
    // The empty update time is the sign of a level still waiting. SelectedEntryIsShared has to
    // come first, as it proves that the selection and its entry exist before they are read here.
    return SelectedEntryIsShared() && selected->Entry()->featuredLevelData.updateTime.empty();
}

}  // namespace

// Null on a button whose object carries no SnapshotEntry, so callers check the result before using
// it.
Ref<SnapshotEntry> PickableBuildButton::Entry() const { return GetComponent<SnapshotEntry>(); }

bool PickableBuildButton::IsListScreen(BuildScreenStates screen) {
    using enum PickableBuildButton::BuildScreenStates;
    // The codes tab is left out on purpose: there the level comes from the typed code and not from
    // a selected entry.
    return screen == LocalSavesTab || screen == FeaturedLevelTab || screen == RecentTab || screen == FavoritesTab;
}

bool PickableBuildButton::IsListEntry(BuildButtonJobs job) {
    // A slot is not a list entry although it can be selected too. Its highlight has rules of its
    // own in Highlighted.
    return job == DownloadedLevel || job == RecentCode || job == LocalSaveElement || job == FeaturedLevelSave ||
           job == FavoriteEntry;
}

bool PickableBuildButton::SelectedEntryHasCode() {
    // Only the code counts here, so a level marked as local passes if it has one.
    // SelectedEntryIsShared is the stricter test.
    const auto entry = selectedEntry ? selectedEntry->Entry() : nullptr;
    return entry && !entry->Code().empty();
}

void PickableBuildButton::Awake() {
    PickableButton::Awake();
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
    visible = true;
}

void PickableBuildButton::HandleEvent(GameEvent& e) {
    // Only the word for an empty slot is translated. A filled slot shows the level's name, which
    // must survive a change of language.
    if (e.As<LanguageChangeEvent>() && !slotHasLevel && slotText) slotText->text = Translate("Snapshot/Empty");
}

void PickableBuildButton::Enable(bool on) {
    PickableButton::Enable(on);
    if (inputField) inputField->SetEnabled(on);
}

void PickableBuildButton::SetAlpha(float alpha) {
    if (buttonText) buttonText->SetAlpha(alpha);
    if (image) image->SetAlpha(alpha);
}

// OnAccept and Highlighted read this as the number of a level type or view mode, so the order of
// those toggles under their parent must match the order of the enum values. The second sibling,
// index 1, stands for the value 1.
int PickableBuildButton::SiblingIndex() const { return SceneObject().SiblingIndex(); }

// Selection

bool PickableBuildButton::SlotEntryIsSelectedInOtherPane() const {
    // Tells whether the selected entry, on another button, is the same level as the one in this
    // slot. Names must match, and so must the codes, or both must be empty: a local save and a
    // shared level of the same name are different levels.
    if (job != LevelSlot || !selectedEntry || selectedEntry == this) return false;
    const auto selected = selectedEntry->Entry();
    const auto own = Entry();
    if (!selected || !own || selected->SnapshotName() != own->SnapshotName()) return false;
    return (selected->Code().empty() && own->Code().empty()) ||
           (!selected->Code().empty() && selected->Code() == own->Code());
}

void PickableBuildButton::Select(bool allowDeselect) {
    // A second press takes the selection back. For a slot this also holds when its level was
    // selected through another button, so list and slot act as one toggle.
    if (allowDeselect && (SlotEntryIsSelectedInOtherPane() || selectedEntry == this)) return DeselectLastSelected();
    // The old flag is cleared before the new one is set, so selecting the same button again
    // without deselecting leaves it selected.
    if (selectedEntry) selectedEntry->selected = false;
    selectedEntry = this;
    selected = true;
    if (!levelTerminal) return;
    if (job == LevelSlot) {
        levelTerminal->OnSelectLevelSlot(this);
    } else {
        levelTerminal->OnSelectEntry(this);
    }
}

// The flag and the shared pointer are cleared together, and the terminal is told with a null entry
// that nothing is selected now.
void PickableBuildButton::DeselectLastSelected() {
    if (selectedEntry) selectedEntry->selected = false;
    selectedEntry = nullptr;
    if (levelTerminal) levelTerminal->OnSelectEntry(nullptr);
}

// Slots

bool PickableBuildButton::LoadIntoSlot(LevelSlotEnum slot) {
    const Ref<LevelTerminal> terminal = levelTerminal;
    if (!terminal) return false;
    const int index = static_cast<int>(slot);
    // The open screen decides where the level comes from: the typed code on the codes tab, the
    // selected entry on the list. Other screens load nothing and return false.
    switch (buildMenuCurrentState) {
        case BuildScreenStates::LevelCodesTab:
            // A code must have been validated, and must not be archived, before it may go into a
            // door.
            if (!terminal->codes.validated || terminal->codes.archived) return false;
            terminal->doors.LoadTypedCode(index, true, {});
            return true;
        case BuildScreenStates::FeaturedLevelTab: {
            if (!selectedEntry) return false;
            const auto entry = selectedEntry->Entry();
            // Being on the list does not make a level a shared one: those marked as local, or
            // without a code, take the local route.
            if (!entry || entry->featuredLevelData.isLocal || entry->featuredLevelData.code.empty()) {
                terminal->doors.LoadLocal(selectedEntry, index, true, {});
            } else if (!entry->featuredLevelData.archived) {
                // An archived level is not loaded, and the slot stays as it was.
                terminal->doors.LoadListed(selectedEntry, index, true, {});
            }
            return true;
        }
        default: return false;
    }
}

void PickableBuildButton::PressSlot() {
    if (IsDialog(buildMenuCurrentState)) return;
    const Ref<LevelTerminal> terminal = levelTerminal;
    if (!terminal) return;
    const int index = static_cast<int>(controlsLevelSlot);
    // A press on a filled slot selects what is in it and never replaces it, whatever else is
    // chosen at the time.
    if (terminal->doors.Populated(index)) {
        const auto portal = terminal->doors.Portal(index);
        if (!portal) return;
        const std::string code = portal->snapshotInfo ? portal->snapshotInfo->code : "";
        const std::string name = portal->snapshotInfo ? portal->snapshotInfo->snapshotName : "";
        // If the level is also in the list on display, its row there is selected in place of the
        // slot, so that the list marks it. The slot itself is selected only when no such row is
        // found.
        if (const auto listed = terminal->FindSnapshotInDisplayList(code, name)) {
            if (const auto button = listed->GetComponent<PickableBuildButton>()) return button->Select(true);
        }
        return Select(true);
    }
    if (buildMenuCurrentState == BuildScreenStates::LevelCodesTab) {
        // A code that a door already holds is not loaded a second time.
        if (terminal->codes.validated && !terminal->doors.HoldsTypedCode()) LoadIntoSlot(controlsLevelSlot);
        return;
    }
    // A selected slot is no source for another slot; only a list entry can fill one, and only
    // while no door holds its level yet.
    if (selectedEntry && selectedEntry->job != LevelSlot) {
        const auto entry = selectedEntry->Entry();
        if (entry && !terminal->doors.Holds(*entry)) LoadIntoSlot(controlsLevelSlot);
    }
}

void PickableBuildButton::SetComputerSlotAppearance(const std::string& levelName, Sprite sprite) {
    if (slotText) slotText->text = levelName;
    if (levelImage) {
        levelImage->sprite = std::move(sprite);
        levelImage->color = colors::kWhite.WithAlpha(0.75f);
    }
    // From here on a change of language leaves the slot's text alone, until
    // ClearComputerSlotContents resets the flag.
    slotHasLevel = true;
}

void PickableBuildButton::ClearComputerSlotContents() {
    if (slotText) slotText->text = Translate("Snapshot/Empty");
    // The picture is hidden by making it fully transparent. The sprite stays set, and
    // SetComputerSlotAppearance brings the opacity back to 0.75 along with a new sprite.
    if (levelImage) levelImage->color = colors::kWhite.WithAlpha(0);
    // A slot that was selected must let go of the selection, or the terminal would go on treating
    // an emptied slot as the chosen level.
    if (selectedEntry == this) DeselectLastSelected();
    slotHasLevel = false;
}

// Presses

void PickableBuildButton::OnAccept(Ref<PickCursor> cursor) {
    const Ref<LevelTerminal> terminal = levelTerminal;
    const Ref<PickableBuildButton> selected = selectedEntry;
    const auto pane = terminal ? terminal->quickInfoPane : nullptr;
    // A disabled terminal ignores the job, but the base class still gets the press at the end.
    if (terminal && !terminal->computerDisabled) {
        switch (job) {
            case LevelSlot: PressSlot(); break;
            case LevelCodes:
                // The tabs ignore a press on the one already open, and also any press while the
                // terminal is loading, so a load is not cut across by a change of list.
                if (buildMenuCurrentState != BuildScreenStates::LevelCodesTab && !terminal->CurrentlyLoading()) {
                    buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
                    DeselectLastSelected();
                    terminal->OnSelectLevelCodesTab();
                }
                break;
            case LocalSaves:
            case BuildButtonJobs::RecentTab:
            case BuildButtonJobs::FavoritesTab:
                if (!terminal->IsTabHighlighted(job) && !terminal->CurrentlyLoading()) {
                    terminal->OpenSpecialFilterPage(job == LocalSaves ? SpecialFilterType::Local
                                                    : job == BuildButtonJobs::RecentTab
                                                        ? SpecialFilterType::Recent
                                                        : SpecialFilterType::Favourites);
                }
                break;
            case FeaturedLevels:
                if (!terminal->IsTabHighlighted(job) && !terminal->CurrentlyLoading())
                    terminal->OnSelectFeaturedLevelTab(true, true);
                break;
            case CodeInputField: terminal->codes.ActivateField(cursor); break;
            case DownloadedLevel:
            case RecentCode:
            case LocalSaveElement:
            case FeaturedLevelSave:
            case FavoriteEntry:
                // Pressing the selected entry again deselects it, since Select is allowed to
                // toggle here.
                if (!IsDialog(buildMenuCurrentState)) Select(true);
                break;
            case LoadLevelApply: LoadIntoSlot(controlsLevelSlot); break;
            case ClearCode: terminal->doors.ClearAll(); break;
            case PasteCode: terminal->codes.PasteFromClipboard(); break;
            case CopyCodeToClipboard:
                if (selected) terminal->CopyCodeToClipboard(selected);
                break;
            case Delete:
                if (selected && pane) pane->OnClickDeleteFile();
                break;
            case DeleteYes: terminal->OnClickConfirmDeleteLocalFile(); break;
            case DeleteNo:
                if (pane) pane->OnClickCancelDeleteFile();
                break;
            case GetCode:
                if (selected) terminal->GetCodeForLocalSave(selected, {});
                break;
            case Rename:
                if (selected) terminal->RenamedLocalLevel(selected, cursor);
                break;
            case FeaturedModeToggle:
                // The cast relies on the button's place among its siblings. Pressing the type
                // already in force does nothing, which spares setting the mode again.
                if (static_cast<LevelTypes>(SiblingIndex()) != terminal->currentLevelType)
                    terminal->SetFeaturedLevelMode(static_cast<LevelTypes>(SiblingIndex()), true);
                break;
            case FeaturedSearchField: terminal->ActivateAdvancedSearchField(cursor); break;
            case FeaturedSearchErase: terminal->OnClickAdvancedSearchErase(); break;
            case FeaturedViewToggle: {
                const auto mode = static_cast<LevelTerminal::ViewModes>(SiblingIndex());
                if (mode != LevelTerminal::currentViewMode) terminal->SetFeaturedViewMode(mode, true);
                break;
            }
            case FeaturedPlayNow: terminal->OnClickPlayNow(cursor, false); break;
            case FeaturedPlayNowSuggested: terminal->OnClickPlayNow(cursor, true); break;
            case FeaturedNextMode: LevelTerminal::NextQuickPlayMode(); break;
            case FeaturedPrevMode: LevelTerminal::PrevQuickPlayMode(); break;
            case Next: terminal->OnClickNext(); break;
            case Prev: terminal->OnClickPrev(); break;
            case FeaturedShowMods: terminal->OnClickShowModsToggle(); break;
            case FeaturedPlayerLevelsBack: terminal->OnClickPlayerLevelsBack(); break;
            case FeaturedShareAndroidButton: terminal->Share(); break;
            case FeaturedShareButton:
            case Share:
                if (selected) terminal->dialogs.OpenShare(selected);
                break;
            case ShareReddit:
                if (terminal->dialogs.share) terminal->dialogs.share->OnClickShareReddit();
                break;
            case ShareTwitter:
                if (terminal->dialogs.share) terminal->dialogs.share->OnClickShareTwitter();
                break;
            case ShareDialogGetCode:
                if (terminal->dialogs.share) terminal->dialogs.share->OnClickGenerateCode();
                break;
            case CloseShareDialog: terminal->dialogs.CloseShare(); break;
            case DeleteLevelButton:
                // Ownership is checked again at the press, because the button's visibility dates
                // from its last update and the selection may have changed since.
                if (selected && SelectedEntryIsOwnShared()) terminal->dialogs.OpenDelete(selected);
                break;
            case DeleteLevelConfirmButton:
                if (terminal->dialogs.deletion) terminal->dialogs.deletion->OnClickSubmit();
                break;
            case CloseDeleteDialog: terminal->dialogs.CloseDelete(); break;
            // Votes are 1 and -1, the same numbers that Highlighted compares with the selected
            // level's vote.
            case FeaturedUpvoteButton: terminal->feedback.CastVote(1); break;
            case FeaturedDownvoteButton: terminal->feedback.CastVote(-1); break;
            case ToggleFavorite:
                if (selected) terminal->feedback.ToggleFavourite(selected);
                break;
            case FeaturedReportButton:
                if (selected && !SelectedEntryIsOwnShared()) terminal->dialogs.OpenReport(selected);
                break;
            case ReportDialogReason:
                // The reason is the row that the button sits in, so one job serves all the
                // reasons. Without a row, a selection or a dialog the press has no effect.
                if (const auto row = GetComponentInParent<ReportReason>(); row && selected && terminal->dialogs.report)
                    terminal->dialogs.report->OnClickReason(*row);
                break;
            case ReportDialogCustomReason:
                if (terminal->dialogs.report) terminal->dialogs.report->ActivateCommentInputField(cursor);
                break;
            case ReportDialogSubmit: terminal->feedback.SubmitReport(); break;
            case CloseReportDialog: terminal->dialogs.CloseReport(); break;
            default: break;
        }
    }
    // The base class gets every press, including those that the switch ignored or that came
    // without a terminal.
    PickableButton::OnAccept(cursor);
}

// Once a frame

bool PickableBuildButton::VisibleByJob() const {
    const Ref<LevelTerminal> terminal = levelTerminal;
    // The answer hardly matters without a terminal: ShowOnTerminal then hides every button except
    // the locked notice.
    if (!terminal) return true;
    const BuildScreenStates screen = buildMenuCurrentState;
    const auto entry = selectedEntry ? selectedEntry->Entry() : nullptr;
    // A selected slot does not count, as its level is in a door already and needs no loading.
    const bool listEntrySelected = selectedEntry && selectedEntry->job != LevelSlot;
    const auto pane = terminal->quickInfoPane;
    switch (job) {
        case LoadLevelApply:
            if (IsListScreen(screen)) return listEntrySelected && entry && !terminal->doors.Holds(*entry);
            if (screen == BuildScreenStates::LevelCodesTab)
                return terminal->codes.validated && !terminal->doors.HoldsTypedCode();
            return true;
        case ClearCode: return terminal->doors.AnyPopulated();
        case ArchivedCodeSaveLocally:
        case ArchivedCodeNotification: return terminal->codes.archived;
        case Delete:
        case Rename:
        // These give way while the pane is asking about a local delete; the yes and no buttons
        // below show in just that state, so the two sets never appear together.
        case ContextualButtonBackground: return static_cast<bool>(selectedEntry) && !(pane && pane->localDeleteEnabled);
        case SaveCopy:
        case FeaturedShareButton:
        case Share: return static_cast<bool>(selectedEntry);
        // Needs a link to be set as well as a selection, so a button without a destination stays
        // hidden.
        case ShareReddit: return selectedEntry && outside_links::kLevelShareThread.IsSet();
        case ShareTwitter: return selectedEntry && outside_links::kPostPage.IsSet();
        case FeaturedShareAndroidButton: return SelectedEntryHasCode();
        case DeleteLevelButton: return SelectedEntryIsOwnShared();
        case FeaturedUpvoteButton:
        case FeaturedDownvoteButton: return SelectedEntryIsShared();
        // The player's own level can be voted on and deleted, but not reported. For somebody
        // else's it is the other way round with deleting and reporting.
        case FeaturedReportButton: return SelectedEntryIsShared() && !SelectedEntryIsOwnShared();
        case ToggleFavorite: return static_cast<bool>(entry);
        case CopyCodeToClipboard: return SelectedEntryHasCode();
        case GetCode: return selectedEntry && !SelectedEntryHasCode() && !(pane && pane->localDeleteEnabled);
        case Descramble: return false;
        case DeleteYes:
        case DeleteSlash:
        case DeleteNo: return pane && pane->localDeleteEnabled;
        case FeaturedSearchErase: return !terminal->currentFilter || !terminal->currentFilter->searchTerms.empty();
        case FeaturedPlayNow:
        case FeaturedPlayNowSuggested:
        case FeaturedNextMode:
        case FeaturedPrevMode:
        case FeaturedQuickPlayModeIndicator:
            // Any selection will do here, a slot included, unlike for LoadLevelApply. A level
            // still in review hides the play buttons.
            if (IsListScreen(screen)) return selectedEntry && !SelectedEntryAwaitsReview();
            if (screen == BuildScreenStates::LevelCodesTab) return terminal->codes.validated;
            return true;
        case Next: return terminal->ShouldShowNext();
        case Prev: return terminal->ShouldShowPrev();
        case PageIndicator: return terminal->ShouldShowPageNumber();
        default: return true;
    }
}

bool PickableBuildButton::Highlighted(bool visible) const {
    const Ref<LevelTerminal> terminal = levelTerminal;
    // A hidden button is never lit, whatever its job.
    if (!visible || !terminal) return false;
    const BuildScreenStates screen = buildMenuCurrentState;
    switch (job) {
        case LevelSlot: {
            if (selectedEntry == this) return true;
            const int slot = static_cast<int>(controlsLevelSlot);
            // On the codes tab a slot lights for the typed code and no longer for the selected
            // entry, unless the slot is itself the selection.
            if (screen == BuildScreenStates::LevelCodesTab) return terminal->doors.HoldsTypedCodeIn(slot);
            const auto entry = selectedEntry ? selectedEntry->Entry() : nullptr;
            return entry && terminal->doors.HoldsIn(*entry, slot);
        }
        case LevelCodes: return screen == BuildScreenStates::LevelCodesTab;
        case LocalSaves:
        case FeaturedLevels:
        case BuildButtonJobs::RecentTab:
        case BuildButtonJobs::FavoritesTab:
            // Local saves, recent levels and favourites share the list screen with the featured
            // ones, so the screen alone cannot tell which tab to light; the terminal decides.
            return screen == BuildScreenStates::FeaturedLevelTab && terminal->IsTabHighlighted(job);
        case FeaturedModeToggle: return static_cast<int>(terminal->currentLevelType) == SiblingIndex();
        case FeaturedViewToggle: return static_cast<int>(LevelTerminal::currentViewMode) == SiblingIndex();
        case FeaturedUpvoteButton: return terminal->feedback.SelectedVote() == 1;
        case FeaturedDownvoteButton: return terminal->feedback.SelectedVote() == -1;
        case ToggleFavorite: return terminal->feedback.SelectedIsFavourite();
        // For list entries the flag set by Select is enough. Other buttons reaching this point
        // stay unlit.
        default: return IsListEntry(job) && selected;
    }
}

// The caller says whether the job wants the button shown; the open page and the host view can
// still hide it. Slots pass false for updateColliders because Update sets theirs itself.
void PickableBuildButton::ShowOnTerminal(bool show, bool updateColliders) {
    bool visible = show;
    const BuildScreenStates screen = buildMenuCurrentState;
    // Hiding also forces the colliders to be updated, so a caller that left them alone still gets
    // them switched off in this call.
    const auto hide = [&] {
        visible = false;
        updateColliders = true;
    };
    if (visible) {
        using enum PickableBuildButton::BuildScreenStates;
        // These dialogs hide even the buttons marked AlwaysOn, which the more general page test
        // further down would let through.
        if ((screen == AdminPanelDialog || screen == ShareDialog || screen == ReportDialog || screen == DeleteDialog) &&
            buildPage != screen)
            hide();
        // Where the platform hides online content, the buttons of the codes page stay hidden even
        // with that page open.
        if (screen == LevelCodesTab && buildPage == LevelCodesTab && PlatformFeatureRestrictions::HideOnlineContent())
            hide();
        if (buildPage != screen && buildPage != AlwaysOn) hide();
    }
    const Ref<LevelTerminal> terminal = levelTerminal;
    // The terminal has two faces: the host view shows the normal buttons without the locked
    // notice, and otherwise the notice is all that shows.
    const bool host = terminal && terminal->HostView();
    if (host) {
        if (job == TerminalLocked) hide();
        if (job == EmptyPage && IsListScreen(screen) && !(terminal && terminal->ShowingEmptyPage())) hide();
        // A shared list is empty for want of a service before it is for want of levels.
        if (job == EmptyPage && visible && buttonText) {
            const bool noService = terminal->ShowingSharedList() && !UgcSdk::IsSet();
            Localize::Set(buttonText->SceneObject(), noService ? "LevelTerminal/NoService" : "LevelTerminal/EmptyPage");
        }
    } else if (job != TerminalLocked) {
        hide();
    } else {
        // This overrides the page tests above, so the locked notice appears whichever page is
        // open.
        visible = show;
    }

    if (buttonText) buttonText->SetEnabled(visible);
    if (updateColliders) {
        for (const auto& collider : pickColliders) {
            if (collider) collider->SetEnabled(visible);
        }
    }
    if (inputField) {
        inputField->SceneObject().SetActive(visible);
        // The placeholder gives way as soon as the field holds text, and it must not show while
        // the field is hidden.
        if (placeholder) placeholder->SetEnabled(visible && inputField->Value().empty());
    }
    if (image) image->SetEnabled(visible);
    for (const auto& graphic : additionalGraphics) {
        if (graphic) graphic->SetEnabled(visible);
    }
    if (levelImage) levelImage->SetEnabled(visible);
    if (slotText) slotText->SetEnabled(visible);
    // Worked out from the final visibility, after all the tests above, so the highlight goes out
    // together with the button.
    const bool lit = Highlighted(visible);
    for (const auto& graphic : highlightedGraphics) {
        if (graphic) graphic->SetEnabled(lit);
    }
}

void PickableBuildButton::Update() {
    PickableButton::Update();
    // Until the button is initialized only the base class's update runs, and nothing is shown or
    // hidden from here.
    if (!initialized) return;
    if (job == LevelSlot) {
        ShowOnTerminal(true, false);
        // An empty slot takes a press only when there is a level to put into it.
        const Ref<LevelTerminal> terminal = levelTerminal;
        // There are three ways to be pressable: the slot is filled, a selected list entry is not
        // yet in a door, or a validated code on the codes tab is not yet in one.
        bool pressable = terminal && terminal->doors.Populated(static_cast<int>(controlsLevelSlot));
        if (terminal && !pressable && selectedEntry && selectedEntry->job != LevelSlot) {
            const auto entry = selectedEntry->Entry();
            pressable = entry && !terminal->doors.Holds(*entry);
        }
        if (terminal && !pressable && buildMenuCurrentState == BuildScreenStates::LevelCodesTab)
            pressable = terminal->codes.validated && !terminal->doors.HoldsTypedCode();
        // This comes last so that it overrules the three cases above: outside the host view no
        // slot can be pressed.
        if (!terminal || !terminal->HostView()) pressable = false;
        // Runs after ShowOnTerminal and so has the final word on a slot's colliders. That lets an
        // empty slot stay in view without taking presses.
        for (const auto& collider : pickColliders) {
            if (collider) collider->SetEnabled(pressable);
        }
    } else {
        ShowOnTerminal(VisibleByJob(), true);
    }
    if (job == FeaturedQuickPlayModeIndicator && buttonText)
        buttonText->text = GameState::GetLocalizedGameModeName(LevelTerminal::quickPlayMode);
    // A deactivated button fades to 0.5, or to its own value when the override is on: an override
    // of 0.2 gives 0.2. An active button ignores the override and gets 1.
    SetAlpha(deactivatedInBook ? (overrideDeactivatedAlphaBool ? overrideDeactivatedAlphafloat : 0.5f) : 1);
}

}  // namespace tarnwick
