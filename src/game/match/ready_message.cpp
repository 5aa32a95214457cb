#include "game/match/ready_message.h"

#include "engine/ui/canvas_group.h"

namespace tarnwick {

void ReadyMessage::Show(bool showChallengeWarning) {
    UIGraphic::Show();
    LocalChallengeTimeWarning->SetActive(showChallengeWarning);
}

void ReadyMessage::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    if (forceQuickHide) canvasGroup->alpha = 0;
    LocalChallengeTimeWarning->SetActive(false);
}

void ReadyMessage::SetupForChallengeMode() {
    PressAObject->SetActive(true);
    HoldBGiveUpObject->SetActive(true);
}

void ReadyMessage::SetupForVersusMode() {
    PressAObject->SetActive(WaitForPlayer);
    HoldBGiveUpObject->SetActive(false);
}

}  // namespace tarnwick
