/*
 * Offers a replay of the level in one of four modes and lets a single press through.
 * EnablePlayButtons arms the row and greys keys by host and company; each click handler then ends
 * in Reload, which sets the room's mode and calls the owner back. Both steps ask PlayingAlone,
 * since the lobby can change between them.
 */
#include "game/tablet/tablet_play_button_controller.h"

#include "game/core/game_mode.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {

// Without a session this is true. Each real player adds one, so two seats of which one is HostUse
// give 1, still alone.
bool TabletPlayButtonController::PlayingAlone() {
    const auto session = LobbyManager::Instance();
    if (!session) return true;
    int seated = 0;
    // The dedicated host's placeholder is nobody's company.
    for (const auto& player : session->LobbySlots()) seated += player && player->pickedAnimal != Animals::HostUse;
    return seated <= 1;
}

void TabletPlayButtonController::EnablePlayButtons() {
    const auto session = LobbyManager::Instance();
    if (!session) return;
    // Arms the row again; without this, Reload would ignore each press after the first.
    pressedReloadInNewMode = false;
    SceneObject().SetActive(true);
    const bool client = !session->isHost;
    const bool alone = PlayingAlone();
    if (modePartyButton) modePartyButton->SetDisabled(client || alone);
    if (modeCreativeButton) modeCreativeButton->SetDisabled(client || alone);
    if (modeFreeplayButton) modeFreeplayButton->SetDisabled(client);
    if (modeChallengeButton) modeChallengeButton->SetDisabled(client);
    if (greyedReason) {
        greyedReason->SceneObject().SetActive(client || alone);
        // A client who is also alone is told about the host, since that greys all four keys.
        if (client || alone)
            greyedReason->SetTerm(client ? "Snapshot/PlayItAgainHostOnly" : "Snapshot/PlayItAgainAlone");
    }
}

void TabletPlayButtonController::DisablePlayButtons() { SceneObject().SetActive(false); }

void TabletPlayButtonController::Reload(GameMode mode, bool needsCompany) {
    if ((needsCompany && PlayingAlone()) || pressedReloadInNewMode) return;
    // Set before the callback, so a second press cannot start another reload. The mode is also
    // written first, for the callback to find.
    pressedReloadInNewMode = true;
    RoomRules::Instance().gameMode = mode;
    if (reloadInNewModeCallback) reloadInNewModeCallback();
}

void TabletPlayButtonController::OnClickPlayInParty(Ref<PickCursor>) { Reload(GameMode::PARTY, true); }

void TabletPlayButtonController::OnClickPlayInCreative(Ref<PickCursor>) { Reload(GameMode::CREATIVE, true); }

void TabletPlayButtonController::OnClickPlayInFreePlay(Ref<PickCursor>) { Reload(GameMode::FREEPLAY, false); }

void TabletPlayButtonController::OnClickPlayInChallenge(Ref<PickCursor>) { Reload(GameMode::CHALLENGE, false); }

}  // namespace tarnwick
