// What a player does about the selected level: likes it or takes the like back, keeps it as a favourite, and reports it.
// Each shows what the service confirmed, and a call that fails says so and changes nothing.

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/report_dialog.h"
#include "game/browser/snapshot_entry.h"
#include "game/browser/level_terminal.h"
#include "game/cursors/pickable_button.h"
#include "game/input/controller.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/level_feedback.h"

namespace tarnwick {
namespace {

Ref<SnapshotEntry> SelectedWidget() {
    const Ref<PickableBuildButton> selected = PickableBuildButton::SelectedEntry;
    return selected ? selected->Entry() : nullptr;
}

/// A level that somebody shared, as opposed to one of this device.
bool IsShared(const SnapshotEntry& widget) { return !widget.featuredLevelData.isLocal && !widget.Code().empty(); }

}  // namespace

// Brings the copies of a shared level's record up to date: the one in the list and the one each
// entry widget carries. A level that is listed and also stands in a door slot has several, so the
// change has to work when it runs more than once for one answer.
void LevelTerminal::ForEachShownRecord(const std::string& code, const std::function<void(FeaturedLevelData&)>& change) {
    if (code.empty()) return;
    for (FeaturedLevelData& record : featuredLevelEntries) {
        if (record.code == code) change(record);
    }
    // The entries keep copies: those of the page, and those that the door slots made.
    for (const Ref<SnapshotEntry>& widget : GetComponentsInChildren<SnapshotEntry>(Search::IncludeInactive)) {
        // A level of this device can have a code too once it has been shared, so the code alone
        // does not decide; local entries are left out.
        if (widget && widget->Code() == code && !widget->featuredLevelData.isLocal) change(widget->featuredLevelData);
    }
}

// Gives the selected entry only if the pane is on and the code still matches. A player who votes
// on A and selects B before the answer comes gets A's records changed, while the pane, now showing
// B, is left alone.
Ref<SnapshotEntry> LevelTerminal::ShownWidget(const std::string& code) const {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    return widget && featuredQuickInfoEnabled && widget->Code() == code ? widget : nullptr;
}

// Votes

void LevelTerminal::CastVote(int vote) {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    // One vote per level at a time: a second press is dropped until the answer is in, while other
    // levels can still be voted on. Levels of this device take no votes.
    if (!widget || !IsShared(*widget) || votesUnderWay.contains(widget->Code())) return;
    const std::string code = widget->Code();
    votesUnderWay.insert(code);
    AddLoadingOperation();
    const Ref<LevelTerminal> self = this;
    StartRoutine(LevelFeedback::Vote(code, vote, [self, vote](const LevelFeedback::Outcome& outcome) {
        if (!self) return;
        // Undone before the outcome is looked at. If a failed vote returned first, its code would
        // stay in the set and block further votes, and the loading count would not come down.
        self->votesUnderWay.erase(outcome.code);
        self->RemoveLoadingOperation();
        if (!outcome.confirmed) return TerminalRefusalNotice(outcome.ban, "UndergroundComputer/VoteFailed");
        // A down vote is remembered as such while the terminal shows the level; the service keeps only the like.
        const int myVote = vote >= 1 ? 1 : -1;
        // Anything below 1 counts as a down vote: 0 gives myVote -1 and isLiked false, 1 gives 1
        // and true. The count is taken from the answer, not worked out here.
        self->ForEachShownRecord(outcome.code, [&](FeaturedLevelData& record) {
            record.rating = outcome.count;
            record.myVote = myVote;
            record.isLiked = myVote == 1;
        });
        if (self->ShownWidget(outcome.code) && self->quickInfoPane) self->quickInfoPane->SetVoteInfo(outcome.count);
        Audio::PostEvent(myVote == 1 ? "UI_Terminal_Like" : "UI_Terminal_Unlike");
    }));
    PickableButton::ResetMasks();
}

int LevelTerminal::SelectedVote() const {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    return widget && IsShared(*widget) ? widget->featuredLevelData.myVote : 0;
}

// Favourites

bool LevelTerminal::SelectedIsFavourite() const {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    if (!widget) return false;
    // Two sources: a shared level carries the flag in its record, while a level of this device is
    // looked up by name in the main user's save.
    if (IsShared(*widget)) return widget->featuredLevelData.isSubscribed;
    return StatTracker::Instance().GetSaveFileDataForMainUser().IsFavorite(widget->SnapshotName(), "");
}

void LevelTerminal::ToggleFavorite(Ref<PickableBuildButton> button) {
    const Ref<SnapshotEntry> widget = button ? button->Entry() : nullptr;
    if (!widget) return;
    if (!IsShared(*widget)) {
        // A local toggle hands back the new state directly, so this path needs no loading count,
        // no entry in favouritesUnderWay and no failure notice.
        const bool now = LevelFeedback::ToggleLocalFavourite(widget->SnapshotName());
        if (widget->faveStar) widget->faveStar->SetEnabled(now);
        if (now) Audio::PostEvent("UI_Ingame_ChallengeMode_Favorite");
        return;
    }
    const std::string code = widget->Code();
    if (favouritesUnderWay.contains(code)) return;
    favouritesUnderWay.insert(code);
    AddLoadingOperation();
    const Ref<LevelTerminal> self = this;
    StartRoutine(LevelFeedback::Favourite(code, widget->featuredLevelData.isSubscribed,
                                          [self](const LevelFeedback::Outcome& outcome) {
        if (!self) return;
        self->favouritesUnderWay.erase(outcome.code);
        self->RemoveLoadingOperation();
        if (!outcome.confirmed) return TerminalRefusalNotice(outcome.ban, "UndergroundComputer/FavouriteFailed");
        // The level that was toggled, whichever is selected by now.
        self->ForEachShownRecord(outcome.code, [&](FeaturedLevelData& record) {
            // The state comes from the answer rather than from flipping the flag that was sent.
            record.isSubscribed = outcome.state;
            record.faveCount = outcome.count;
        });
        // The star is an image beside the record, so changing the records does not switch it; each
        // entry with this code is set, hidden ones included.
        for (const Ref<SnapshotEntry>& shown : self->GetComponentsInChildren<SnapshotEntry>(Search::IncludeInactive)) {
            if (shown && shown->Code() == outcome.code && shown->faveStar) shown->faveStar->SetEnabled(outcome.state);
        }
        if (self->ShownWidget(outcome.code) && self->quickInfoPane) self->quickInfoPane->SetFavorText(outcome.count);
        if (outcome.state) Audio::PostEvent("UI_Ingame_ChallengeMode_Favorite");
    }));
}

// Reports

void LevelTerminal::OpenReportDialog(Ref<PickableBuildButton> button) {
    const Ref<SnapshotEntry> widget = button ? button->Entry() : nullptr;
    if (!widget || !IsShared(*widget) || !reportDialog) return;
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ReportDialog)
        stateBeforeDialog = PickableBuildButton::buildMenuCurrentState;
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::ReportDialog;
    reportDialog->SceneObject().SetActive(true);
    reportDialog->DisplayLevelInfo(widget->Code(), widget->featuredLevelData.name,
                                   widget->thumbnailImage ? widget->thumbnailImage->sprite : Sprite());
    UpdateVisibility();
}

void LevelTerminal::CloseReportDialog() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ReportDialog) return;
    // An input field that is still active is unlocked first, as the dialog is about to be hidden
    // and could no longer end the typing.
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    PickableButton::ResetMasks();
    if (reportDialog) {
        reportDialog->OnClose();
        reportDialog->SceneObject().SetActive(false);
    }
    PickableBuildButton::buildMenuCurrentState = stateBeforeDialog;
    UpdateVisibility();
}

void LevelTerminal::OnClickSubmit() {
    const Ref<ReportDialog> dialog = reportDialog;
    // Sending keeps a second press from posting the same report twice, which is why it is set
    // before the routine starts.
    if (!dialog || dialog->Sending() || dialog->code.empty()) return;
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    PickableButton::ResetMasks();
    dialog->SetSending(true);
    AddLoadingOperation();
    const Ref<LevelTerminal> self = this;
    StartRoutine(LevelFeedback::Report(dialog->code, static_cast<int>(dialog->selectedReason), dialog->Comment(),
                                       [self, dialog](const LevelFeedback::Outcome& outcome) {
        // Terminal and dialog are tested apart, as either may be gone when the answer comes. The
        // dialog hears the outcome before CloseReportDialog runs.
        if (self) self->RemoveLoadingOperation();
        if (dialog) dialog->OnSubmitted(outcome.confirmed, outcome.ban);
        // A report that was taken is done with: the dialog gives way to the level's pane. One that failed stays, to
        // be sent again.
        if (self && outcome.confirmed) self->CloseReportDialog();
    }));
}

}  // namespace tarnwick
