#include "game/match/ready_message.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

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
    PlacePrompts(false);
    PressAObject->SetActive(true);
    HoldBGiveUpObject->SetActive(true);
}

void ReadyMessage::SetupForVersusMode() {
    PlacePrompts(WaitForPlayer);
    PressAObject->SetActive(WaitForPlayer);
    HoldBGiveUpObject->SetActive(false);
}

void ReadyMessage::PlacePrompts(bool underTurn) {
    if (!prompts) return;
    UiRect::Of(prompts->SceneObject()).SetPlacement(underTurn ? belowTurn : belowRibbon);
    prompts->alignment = underTurn ? align::kLeft : align::kCenter;
}

}  // namespace tarnwick
