/*
 * Shows the call to get ready and arranges its prompts for the mode. SetupForVersusMode reads
 * waitForPlayer when it is called, so the flag has to be set before.
 */
#include "game/match/ready_message.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

void ReadyMessage::Show(bool showChallengeWarning) {
    UIGraphic::Show();
    localChallengeTimeWarning->SetActive(showChallengeWarning);
}

void ReadyMessage::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    if (forceQuickHide) canvasGroup->alpha = 0;
    localChallengeTimeWarning->SetActive(false);
}

void ReadyMessage::SetupForChallengeMode() {
    PlacePrompts(false);
    pressAObject->SetActive(true);
    holdBGiveUpObject->SetActive(true);
}

void ReadyMessage::SetupForVersusMode() {
    PlacePrompts(waitForPlayer);
    pressAObject->SetActive(waitForPlayer);
    holdBGiveUpObject->SetActive(false);
}

void ReadyMessage::PlacePrompts(bool underTurn) {
    // Without a row of prompts only the placing is skipped; the callers still switch their objects
    // on or off.
    if (!prompts) return;
    UiRect::Of(prompts->SceneObject()).SetPlacement(underTurn ? belowTurn : belowRibbon);
    prompts->alignment = underTurn ? align::kLeft : align::kCenter;
}

}  // namespace tarnwick
