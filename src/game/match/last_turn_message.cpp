/*
 * Turns a count of remaining turns into the banner's words and puts them in place before Show()
 * brings the banner up. showSuddenDeath is read at each Show(), so it has to be set before that
 * call.
 */
#include "game/match/last_turn_message.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace tarnwick {
namespace {

std::string TurnsLeftText(int turns) {
    switch (turns) {
        case -1: return Translate("InGameText/Tied");
        case 1: return Translate("InGameText/Last Turn");
        case 2: return Translate("InGameText/_2_Turns_Left");
        case 3: return Translate("InGameText/_3_Turns_Left");
        // 0 and 4 land here too, and the banner then comes up with an empty count.
        default: return "";
    }
}

}  // namespace

void LastTurnMessage::ShowTurns(int turnsRemaining) {
    lastTurn->text = TurnsLeftText(turnsRemaining);
    Show();
}

void LastTurnMessage::Show() {
    UIGraphic::Show();
    suddenDeath->SetEnabled(showSuddenDeath);
}

void LastTurnMessage::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    lastTurn->SetEnabled(false);
    suddenDeath->SetEnabled(false);
}

}  // namespace tarnwick
