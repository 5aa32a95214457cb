#include "game/match/sudden_death_message.h"

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/match/digital_clock.h"

namespace tarnwick {

std::string SuddenDeathMessage::Instruction() const {
    if (!IsTimer) return Translate("InGameText/First to reach the flag wins");
    if (std::isinf(TimeToBeat)) return Translate("InGameText/Fastest time to the End Wins");
    return Translate("InGameText/Time to Beat") + "\n" + DigitalClock::GetTimerString(TimeToBeat);
}

void SuddenDeathMessage::Show() {
    UIGraphic::Show();
    for (const auto& text : InstructionMessage->GetComponentsInChildren<Text>()) text->text = Instruction();
    PressACanvas->SetEnabled(WaitForPlayer);
}

void SuddenDeathMessage::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    for (const auto& text : InstructionMessage->GetComponentsInChildren<Text>()) text->SetEnabled(false);
    PressACanvas->SetEnabled(false);
}

}  // namespace tarnwick
