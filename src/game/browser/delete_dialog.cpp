/*
 * Shows the level to be deleted and, once the player confirms, runs the delete as a routine that
 * waits for the service. From the press to the answer `deleting` is set, the buttons are masked
 * and the terminal counts one loading operation. A refusal then closes the dialog, while a
 * confirmed delete is passed on to the terminal.
 */
#include "game/browser/delete_dialog.h"

#include <memory>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/level_terminal.h"
#include "game/cursors/pickable_button.h"
#include "game/services/level_feedback.h"

namespace tarnwick {

void DeleteDialog::HideAllPanes() {
    if (deleteArea) deleteArea->SetActive(false);
    if (loadingIndicatorText) loadingIndicatorText->SceneObject().SetActive(false);
}

void DeleteDialog::DisplayLevelInfo(const std::string& levelCode, const std::string& name, const Sprite& picture) {
    code = levelCode;
    levelName = name;
    if (levelNameText) levelNameText->text = name;
    if (thumbnailImage && picture) thumbnailImage->sprite = picture;
    if (loadingIndicatorText) loadingIndicatorText->SceneObject().SetActive(false);
    if (deleteArea) deleteArea->SetActive(true);
}

void DeleteDialog::OnClickSubmit() {
    // A second press during a delete, or a press before a level was shown, does nothing.
    if (deleting || code.empty()) return;
    deleting = true;
    // Nothing else on the book may be pressed until the service has answered.
    PickableButton::maskAll = true;
    if (levelTerminal) levelTerminal->AddLoadingOperation();
    if (deleteArea) deleteArea->SetActive(false);
    if (loadingIndicatorText) loadingIndicatorText->SceneObject().SetActive(true);
    StartRoutine(DeleteMod());
}

Routine DeleteDialog::DeleteMod() {
    // Shared with the callback, so it lives as long as either side needs it; it is empty until the
    // service has answered.
    auto answer = std::make_shared<std::optional<LevelFeedback::Outcome>>();
    StartRoutine(
        LevelFeedback::Delete(code, levelName, [answer](const LevelFeedback::Outcome& given) { *answer = given; }));
    while (!*answer) co_await NextFrame();
    const auto& outcome = *answer;
    // Undoes the locks of OnClickSubmit before the outcome is looked at, so a refusal frees the
    // book too.
    deleting = false;
    PickableButton::maskAll = false;
    const Ref<LevelTerminal> terminal = levelTerminal;
    if (terminal) terminal->RemoveLoadingOperation();
    if (!outcome->confirmed) {
        TerminalNotice("LevelTerminal/DeleteFailed", true);
        if (terminal) terminal->dialogs.CloseDelete();
        co_return;
    }
    TerminalNotice("LevelTerminal/DeleteConfirm", false);
    if (terminal) terminal->OnClickDeleteConfirm(outcome->code);
}

}  // namespace tarnwick
