/*
 * Runs the dialog that reports a shared level. DisplayLevelInfo resets the form for a level, the
 * reason rows and the comment field then change its state, and SetSending swaps the form for the
 * loading text while a report is under way. OnSubmitted takes the service's answer, brings the
 * form back and gives notice of the outcome.
 */
#include "game/browser/report_dialog.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/level_terminal.h"
#include "game/browser/pickable_build_button.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"

namespace tarnwick {

void ReportDialog::Awake() { HideAllPanes(); }

void ReportDialog::Start() {
    if (!reasons.empty() && reasons.front()) OnClickReason(*reasons.front());
}

void ReportDialog::Update() { ShowSelectedLevelPicture(thumbnailImage); }

void ReportDialog::HideAllPanes() {
    if (reportArea) reportArea->SetActive(false);
    if (loadingIndicatorText) loadingIndicatorText->SceneObject().SetActive(false);
}

void ReportDialog::DisplayLevelInfo(const std::string& levelCode, const std::string& levelName, const Sprite& picture) {
    code = levelCode;
    if (!reasons.empty() && reasons.front()) OnClickReason(*reasons.front());
    if (commentField && commentField->inputField) commentField->inputField->SetValue("", false);
    if (levelNameText) levelNameText->text = levelName;
    if (thumbnailImage) {
        thumbnailImage->sprite = picture;
        thumbnailImage->SetEnabled(static_cast<bool>(picture));
    }
    // Clears the flag and also shows the form again, which HideAllPanes had switched off.
    SetSending(false);
}

void ReportDialog::OnClickReason(const ReportReason& clicked) {
    for (const Ref<ReportReason>& row : reasons) {
        // Rows are told apart by address, so checking one unchecks the rest.
        if (row) row->SetChecked(row.Get() == &clicked);
    }
    selectedReason = clicked.reason;
}

void ReportDialog::ActivateCommentInputField(Ref<PickCursor> cursor) {
    if (sending || !commentField || !commentField->inputField) return;
    // Writing a comment selects the custom reason, so that the text does not start out beside a
    // preset one.
    for (const Ref<ReportReason>& row : reasons) {
        if (row && row->reason == ReportReason::Reason::Custom) OnClickReason(*row);
    }
    // The callback lifts the button mask set just below; without it the other buttons would stay
    // blocked after typing.
    Controller::LockInputField(commentField->inputField, [](const std::string&) { PickableButton::ResetMasks(); });
    // Typing ends at Return or a click; Report stays at hand meanwhile.
    PickableButton::AllowOnlyButtons({commentField, submitButton});
    OnScreenKeyboard::Open(cursor);
}

std::string ReportDialog::Comment() const {
    return commentField && commentField->inputField ? commentField->inputField->Value() : std::string();
}

void ReportDialog::SetSending(bool on) {
    sending = on;
    if (reportArea) reportArea->SetActive(!on);
    if (loadingIndicatorText) loadingIndicatorText->SceneObject().SetActive(on);
}

void ReportDialog::OnSubmitted(bool confirmed, const std::optional<Ban>& ban) {
    // Comes first so that the form can be used again after a refusal as well.
    SetSending(false);
    if (confirmed) Audio::PostEvent("UI_Terminal_ReportSent");
    if (!confirmed) return TerminalRefusalNotice(ban, "LevelTerminal/ReportFailed");
    TerminalNotice("LevelTerminal/ReportSubmitted", false);
}

}  // namespace tarnwick
