/*
 * Prepares the state for the reload and tells the other machines, then waits for the splash before
 * reloading.
 */
#include "game/tablet/snapshot_reload.h"

#include "game/blocks/placeable.h"
#include "game/core/game_state.h"
#include "game/cursors/pickable_button.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {

Routine ReloadSnapshotInNewMode(std::string xml, PlayedSnapshotInfo played) {
    PickableButton::maskAll = true;
    QuickSaver::levelPortalXml = std::move(xml);
    GameState& state = GameState::Instance();
    // Set before the copy is stored and the message sent, so that the host and the other machines
    // hold the same level.
    played.nextLevel = state.selectedLevel;
    state.currentSnapshotInfo = std::make_shared<PlayedSnapshotInfo>(played);
    const GameMode mode = RoomRules::Instance().gameMode;
    SendToAll(MsgPrepareToReloadScene{mode, played});
    const auto splash = LoadingInterstitialSplash::Instance();
    // Without a splash the wait below is skipped and the reload follows at once.
    if (splash) {
        splash->showLevelInfoNextLoad = true;
        splash->FadeIn();
    }
    while (splash && !splash->IsShown()) co_await NextFrame();
    PickableButton::ResetMasks();
    Placeable::SetInitialSequenceID(0);
    // Looked up only after the wait, since the session may have ended during those frames.
    if (const auto session = LobbyManager::Instance()) session->ReloadScene(mode);
}

}  // namespace tarnwick
