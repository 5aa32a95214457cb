#include "game/match/freeplay_play_level_button.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/match/freeplay_mode_switch_button.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {

void FreeplayPlayLevelButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    if (cantClick || !modeButton) return;
    RoomRules& rules = RoomRules::Instance();
    // The book is this machine's own: it is the host's when this machine is the host.
    const auto session = LobbyManager::Instance();
    const bool onHost = (inventoryBook && inventoryBook->EditsRules()) || (session && session->isHost);
    if (modeButton->currentMode == rules.gameMode) return;
    if (!onHost) {
        // A room's owner on a machine of its own asks the host, which checks that they own the room.
        const auto player = session && session->playerTracker && cursor
                                ? session->playerTracker->GetGamePlayer(cursor->networkNumber)
                                : nullptr;
        if (player) player->cmdPlayLevelInMode(modeButton->currentMode);
        return;
    }
    rules.gameMode = modeButton->currentMode;
    for (const auto& action : onClick) action();
}

bool FreeplayPlayLevelButton::ChangedSinceLoaded(const QuickSaver& store) {
    // A built-in level loads no snapshot; one that did keeps its text until the next level starts. The rules that
    // a snapshot carries are no piece of the level.
    const auto placed = store.GetCurrentXmlSnapshot(true);
    const auto loaded = QuickSaver::lastLoadedXml ? GameXml::GetXmlDocFromString(*QuickSaver::lastLoadedXml) : nullptr;
    return placed && QuickSaver::PlacedDiffers(loaded.get(), *placed);
}

void FreeplayPlayLevelButton::ReloadWithWhatWasBuilt() {
    const auto session = LobbyManager::Instance();
    const Ref<GameControl> match = GameControl::Current();
    const auto store = match ? match->GetComponent<QuickSaver>() : nullptr;
    if (!session || !session->isHost || !store) return;
    const GameMode mode = RoomRules::Instance().gameMode;
    Log::Info("Playing the level again in {}", EnumName(mode));

    const auto built = store->GetCurrentXmlSnapshot(false);
    if (built) QuickSaver::levelPortalXml = GameXml::GetXmlStringFromDoc(*built);
    GameState& state = GameState::Instance();
    PlayedSnapshotInfo played = state.currentSnapshotInfo ? *state.currentSnapshotInfo : PlayedSnapshotInfo{};
    played.nextLevel = state.selectedLevel;
    played.changed = played.changed || ChangedSinceLoaded(*store);
    state.currentSnapshotInfo = std::make_shared<PlayedSnapshotInfo>(played);
    SendToAll(MsgPrepareToReloadScene{mode, played});
    session->ReloadScene(mode);
}

}  // namespace tarnwick
