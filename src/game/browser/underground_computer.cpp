/*
 * Settles whether this device may use the terminal, and keeps one line of text per portal in step
 * with the level in it. `Start` sets the lock from the lobby; `Update` then checks the lines every
 * frame.
 */
#include "game/browser/underground_computer.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/hub/custom_level_portal.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

void UndergroundComputer::Start() {
    const Ref<LobbyManager> lobby = LobbyManager::instance;
    // Without a lobby the terminal is locked.
    computerDisabled = !lobby || !(lobby->IsOnlineHomeOwnerOrOfflineHost() || lobby->IsHost);
    UpdateVisibility();
}

void UndergroundComputer::Initialize() {
    ShowSlots();
    UpdateVisibility();
}

void UndergroundComputer::UpdateVisibility() {
    if (codeScreen) codeScreen->SetActive(!computerDisabled);
    if (lockedNotice) lockedNotice->SetActive(computerDisabled);
}

void UndergroundComputer::Update() {
    ShowSlots();
    ApplyCreatedRoomMode();
}

void UndergroundComputer::ShowSlots() {
    for (std::size_t slot = 0; slot < slotNames.size(); ++slot) {
        const Ref<Text> line = slotNames[slot];
        if (!line) continue;
        const Ref<CustomLevelPortal> portal = slot < slotPortals.size() ? slotPortals[slot] : nullptr;
        const bool filled = portal && !portal->empty && portal->snapshotInfo;
        std::string shown =
            filled ? portal->snapshotInfo->snapshotName : Translate("UndergroundComputer/NoLevelLoaded");
        // Compared first, so that an unchanged line is not assigned again every frame.
        if (line->text != shown) line->text = std::move(shown);
    }
}

}  // namespace tarnwick
