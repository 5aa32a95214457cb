/*
 * Carries the player's votes, favourites and reports to the service and shows the outcome. Each
 * request is a LevelFeedback routine with a callback; a loading operation is added when it starts
 * and taken back when the answer comes. The terminal's list and its entries hold separate copies
 * of a level, so ForEachShownRecord brings them into line by code, while ShownWidget tells whether
 * the info pane still shows that level. votesUnderWay and favouritesUnderWay hold the codes whose
 * answers are awaited. Favourites of levels that are not shared skip the service and are toggled
 * at once.
 */
#include "game/browser/terminal_feedback.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/report_dialog.h"
#include "game/browser/snapshot_entry.h"
#include "game/browser/terminal_pane_dialogs.h"
#include "game/cursors/pickable_button.h"
#include "game/input/controller.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/level_feedback.h"

namespace tarnwick {
namespace {

Ref<SnapshotEntry> SelectedWidget() {
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    return selected ? selected->Entry() : nullptr;
}

}  // namespace

void TerminalFeedback::ForEachShownRecord(const std::string& code,
                                          const std::function<void(FeaturedLevelData&)>& change) {
    // Levels without a code would all match an empty one and be changed together.
    if (code.empty()) return;
    for (FeaturedLevelData& record : terminal.featuredLevelEntries) {
        if (record.code == code) change(record);
    }
    // The entries keep copies: those of the page, and those that the door slots made.
    for (const Ref<SnapshotEntry>& widget : terminal.GetComponentsInChildren<SnapshotEntry>(Search::IncludeInactive)) {
        if (widget && widget->Code() == code && !widget->featuredLevelData.isLocal) change(widget->featuredLevelData);
    }
}

Ref<SnapshotEntry> TerminalFeedback::ShownWidget(const std::string& code) const {
    // The selection may have moved on while the service was answering, so callers pass the code of
    // the answer: a late answer for AB12 leaves the pane alone when CD34 is selected.
    const Ref<SnapshotEntry> widget = SelectedWidget();
    return widget && terminal.featuredQuickInfoEnabled && widget->Code() == code ? widget : nullptr;
}

// Votes

void TerminalFeedback::CastVote(int vote) {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    // One vote per code at a time: a second press on the same level is ignored until the answer
    // comes, while a vote on another level may run beside it.
    if (!widget || !widget->Shared() || votesUnderWay.contains(widget->Code())) return;
    const std::string code = widget->Code();
    votesUnderWay.insert(code);
    terminal.AddLoadingOperation();
    const Ref<LevelTerminal> self = terminal;
    terminal.StartRoutine(LevelFeedback::Vote(code, vote, [self, vote](const LevelFeedback::Outcome& outcome) {
        if (!self) return;
        // Freed before the outcome is looked at, so that a refused vote can be cast again.
        self->feedback.votesUnderWay.erase(outcome.code);
        self->RemoveLoadingOperation();
        if (!outcome.confirmed) return TerminalRefusalNotice(outcome.ban, "LevelTerminal/VoteFailed");
        // A down vote is remembered as such while the terminal shows the level; the service keeps only the like.
        const int myVote = vote >= 1 ? 1 : -1;
        // A vote of 1 is kept as 1, one of 0 or -1 as -1; the count is the answer's, not one
        // worked out here.
        self->feedback.ForEachShownRecord(outcome.code, [&](FeaturedLevelData& record) {
            record.rating = outcome.count;
            record.myVote = myVote;
        });
        if (self->feedback.ShownWidget(outcome.code) && self->quickInfoPane)
            self->quickInfoPane->SetVoteInfo(outcome.count);
        Audio::PostEvent(myVote == 1 ? "UI_Terminal_Like" : "UI_Terminal_Unlike");
    }));
    PickableButton::ResetMasks();
}

int TerminalFeedback::SelectedVote() const {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    return widget && widget->Shared() ? widget->featuredLevelData.myVote : 0;
}

// Favourites

bool TerminalFeedback::SelectedIsFavourite() const {
    const Ref<SnapshotEntry> widget = SelectedWidget();
    if (!widget) return false;
    if (widget->Shared()) return widget->featuredLevelData.isSubscribed;
    return StatTracker::Instance().GetSaveFileDataForMainUser().IsFavorite(widget->SnapshotName(), "");
}

void TerminalFeedback::ToggleFavourite(Ref<PickableBuildButton> button) {
    const Ref<SnapshotEntry> widget = button ? button->Entry() : nullptr;
    if (!widget) return;
    if (!widget->Shared()) {
        const bool now = LevelFeedback::ToggleLocalFavourite(widget->SnapshotName());
        if (widget->faveStar) widget->faveStar->SetEnabled(now);
        if (now) Audio::PostEvent("UI_Ingame_ChallengeMode_Favorite");
        return;
    }
    const std::string code = widget->Code();
    if (favouritesUnderWay.contains(code)) return;
    favouritesUnderWay.insert(code);
    terminal.AddLoadingOperation();
    const Ref<LevelTerminal> self = terminal;
    terminal.StartRoutine(LevelFeedback::Favourite(
        code, widget->featuredLevelData.isSubscribed, [self](const LevelFeedback::Outcome& outcome) {
            if (!self) return;
            self->feedback.favouritesUnderWay.erase(outcome.code);
            self->RemoveLoadingOperation();
            if (!outcome.confirmed) return TerminalRefusalNotice(outcome.ban, "LevelTerminal/FavouriteFailed");
            // The level that was toggled, whichever is selected by now.
            self->feedback.ForEachShownRecord(outcome.code, [&](FeaturedLevelData& record) {
                // State and count are taken from the answer instead of being flipped here, so the
                // copies agree with what was confirmed.
                record.isSubscribed = outcome.state;
                record.faveCount = outcome.count;
            });
            // The star is a picture of its own that a changed record does not switch, so the
            // entries of that code are gone through again, inactive ones included.
            for (const Ref<SnapshotEntry>& shown :
                 self->GetComponentsInChildren<SnapshotEntry>(Search::IncludeInactive)) {
                if (shown && shown->Code() == outcome.code && shown->faveStar)
                    shown->faveStar->SetEnabled(outcome.state);
            }
            if (self->feedback.ShownWidget(outcome.code) && self->quickInfoPane)
                self->quickInfoPane->SetFavorText(outcome.count);
            if (outcome.state) Audio::PostEvent("UI_Ingame_ChallengeMode_Favorite");
        }));
}

// Reports

void TerminalFeedback::SubmitReport() {
    const Ref<ReportDialog> dialog = terminal.dialogs.report;
    // A report needs the dialog and a code, and Sending turns away a second press while the first
    // report is on its way.
    if (!dialog || dialog->Sending() || dialog->code.empty()) return;
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    PickableButton::ResetMasks();
    dialog->SetSending(true);
    terminal.AddLoadingOperation();
    const Ref<LevelTerminal> self = terminal;
    terminal.StartRoutine(LevelFeedback::Report(
        dialog->code, static_cast<int>(dialog->selectedReason), dialog->Comment(),
        [self, dialog](const LevelFeedback::Outcome& outcome) {
            // The terminal and the dialog are tested apart, since one may be gone and the other
            // still there when the answer comes.
            if (self) self->RemoveLoadingOperation();
            if (dialog) dialog->OnSubmitted(outcome.confirmed, outcome.ban);
            // A report that was taken is done with: the dialog gives way to the
            // level's pane. One that failed stays, to be sent again.
            if (self && outcome.confirmed) self->dialogs.CloseReport();
            // Comes after CloseReport, as the pane takes the dialog's place, and is left out if
            // another level is shown by then.
            if (self && outcome.confirmed && self->quickInfoPane && self->feedback.ShownWidget(outcome.code))
                self->quickInfoPane->ShowReportSent(outcome.code);
        }));
}

}  // namespace tarnwick
