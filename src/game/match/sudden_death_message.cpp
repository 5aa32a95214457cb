/*
 * Shows the sudden death banner and picks its instruction from the two fields that describe the
 * contest, isTimer and timeToBeat, which must be set before Show() since the text is composed
 * there.
 */
#include "game/match/sudden_death_message.h"

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/match/digital_clock.h"

namespace tarnwick {

std::string SuddenDeathMessage::Instruction() const {
    if (!isTimer) return Translate("InGameText/First to reach the flag wins");
    // Infinity, the initial value, means there is no time to beat yet.
    if (std::isinf(timeToBeat)) return Translate("InGameText/Fastest time to the End Wins");
    return Translate("InGameText/Time to Beat") + "\n" + DigitalClock::GetTimerString(timeToBeat);
}

void SuddenDeathMessage::Show() {
    UIGraphic::Show();
    for (const auto& text : instructionMessage->GetComponentsInChildren<Text>()) text->text = Instruction();
    pressACanvas->SetEnabled(waitForPlayer);
}

void SuddenDeathMessage::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    for (const auto& text : instructionMessage->GetComponentsInChildren<Text>()) text->SetEnabled(false);
    pressACanvas->SetEnabled(false);
}

}  // namespace tarnwick
