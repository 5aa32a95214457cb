/*
 * Runs the report box from the flag button to the service's answer. Opening swaps the board's
 * objects for the box and selects the first reason; submitting starts a routine whose callback
 * either flags the level and closes the box, or leaves it open for another try. The sending flag
 * blocks a second submit and the Back button until that callback has run.
 */
#include "game/party/scoreboard_report_dialog.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/net/user_message_manager.h"
#include "game/party/challenge_scoreboard.h"
#include "game/services/level_feedback.h"

namespace tarnwick {
namespace {

void Notice(const char* term) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(term, ScoreboardReportDialog::kNoticeTime, UserMessageManager::UserMsgPriority::Lo, true);
    }
}

}  // namespace

void ReportReason::SetChecked(bool checked) {
    if (checkMarkImage) checkMarkImage->SetEnabled(checked);
}

void ScoreboardReportDialog::Awake() {
    if (!challengeScoreboard) challengeScoreboard = GetComponent<ChallengeScoreboard>();
    if (reportBoxContainer) reportBoxContainer->SetActive(false);
}

void ScoreboardReportDialog::Start() {
    for (const Ref<ReportReason>& row : reasons) {
        if (!row || !row->button) continue;
        // The handler holds references rather than raw pointers and tests both, since it may be
        // called after the dialog or the row is gone.
        row->button->onClick.Connect(*this, [self = Ref<ScoreboardReportDialog>(this), row] {
            if (self && row) self->OnClickReason(*row);
        });
    }
    if (flagButton) flagButton->onClick.Connect(*this, &ScoreboardReportDialog::OnClickReport);
    if (submitButton) submitButton->onClick.Connect(*this, &ScoreboardReportDialog::OnClickSubmit);
    if (backButton) backButton->onClick.Connect(*this, &ScoreboardReportDialog::OnClickBack);
    if (!reasons.empty() && reasons.front()) OnClickReason(*reasons.front());
}

bool ScoreboardReportDialog::IsOpen() const { return reportBoxContainer && reportBoxContainer->ActiveSelf(); }

void ScoreboardReportDialog::OnClickReport() {
    if (flagged || IsOpen()) return;
    for (const auto& shown : hiddenWhileOpen) {
        if (shown) shown->SetActive(false);
    }
    if (reportBoxContainer) reportBoxContainer->SetActive(true);
    Initialize();
}

void ScoreboardReportDialog::Initialize() {
    // Without a level code the box is already open but nothing is reset. Submit then does nothing,
    // while Back still closes the box unless a report is being sent.
    if (levelCode.empty()) {
        Log::Error("Level code isn't set!!!");
        return;
    }
    if (!reasons.empty() && reasons.front()) OnClickReason(*reasons.front());
    sending = false;
    if (challengeScoreboard) challengeScoreboard->ShowLoadingIndicator(false);
    // Ready for a choice: the reasons show and nothing spins.
    if (reportBoxContainer) reportBoxContainer->SetActive(true);
}

void ScoreboardReportDialog::OnClickReason(ReportReason& clicked) {
    for (const Ref<ReportReason>& row : reasons) {
        // Rows are compared by address, so one tick shows even if two rows carry the same reason.
        if (row) row->SetChecked(row.Get() == &clicked);
    }
    selectedReason = clicked.reason;
}

void ScoreboardReportDialog::OnClickSubmit() {
    if (sending || levelCode.empty()) return;
    sending = true;
    if (challengeScoreboard) challengeScoreboard->ShowLoadingIndicator(true);
    // The answer arrives later, so the dialog is tested first. On failure the chosen reason stays
    // and sending is off again, which lets the player submit once more.
    const auto done = [self = Ref<ScoreboardReportDialog>(this)](const LevelFeedback::Outcome& outcome) {
        if (!self) return;
        self->sending = false;
        if (self->challengeScoreboard) self->challengeScoreboard->ShowLoadingIndicator(false);
        if (!outcome.confirmed) return Notice("LevelTerminal/ReportFailed");
        Notice("LevelTerminal/ReportSubmitted");
        self->SetFlaggedState(true);
        self->Close();
    };
    StartRoutine(LevelFeedback::Report(levelCode, static_cast<int>(selectedReason), "", done));
}

void ScoreboardReportDialog::OnClickBack() {
    if (!sending) Close();
}

void ScoreboardReportDialog::Close() {
    if (reportBoxContainer) reportBoxContainer->SetActive(false);
    // No earlier state is remembered: each listed object is switched on, so the list should hold
    // only objects that belong on the closed board.
    for (const auto& shown : hiddenWhileOpen) {
        if (shown) shown->SetActive(true);
    }
}

void ScoreboardReportDialog::SetFlaggedState(bool on) {
    flagged = on;
    if (flagIcon) flagIcon->color = on ? Color::Hex(0xc0504d) : Color::Hex(0x7d6f88);
    if (flagButton) flagButton->cantClick = on;
}

}  // namespace tarnwick
