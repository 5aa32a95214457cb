/*
 * Shows a waiting text on the first update after enabling; a host then swaps in externalIP once,
 * when it no longer contains UNASSIGNED.
 */
#include "game/net/lobby_waiting_text.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace tarnwick {

void LobbyWaitingText::Update() {
    if (std::exchange(firstUpdate, false)) {
        ipLabel->text = Translate(isHost ? "Title/GatheringNetwork" : "Title/WaitForPlayerConfirm");
    } else if (isHost && !textReplaced && externalIP.find("UNASSIGNED") == std::string::npos) {
        ipLabel->text = externalIP;
        textReplaced = true;
    }
}

}  // namespace tarnwick
