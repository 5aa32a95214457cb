/*
 * Starts play from the terminal: finds or loads the chosen level into a portal, closes the book
 * and puts the player's character at that portal. A selected entry takes precedence over a typed
 * code. Levels already held by a portal warp at once, others are loaded into portal 0 and warp
 * from the callback. The mode methods choose quickPlayMode, which is applied only when a suggested
 * level is played.
 */
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/character/character.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/hub/custom_level_portal.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void LevelTerminal::OnClickPlayNow(Ref<PickCursor> cursor, bool suggested) {
    if (WaitingForFileOperationOnCurrentPage()) return;
    const Ref<LevelTerminal> self = this;
    // Captures both references by value because loading may finish after this method has returned.
    // It warps only if the load succeeded and the terminal still exists.
    const auto warpWhenLoaded = [self, cursor](bool loaded) {
        if (loaded && self) self->CloseComputerAndWarpToPortal(cursor, 0);
    };
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    if (selected) {
        const auto entry = selected->Entry();
        if (!entry) return;
        // Skipped when the room already has the mode, so no needless switch is sent. Otherwise the
        // host gets a message and local listeners get an event.
        if (suggested && RoomRules::Instance().gameMode != quickPlayMode) {
            SendToHost(MsgSwitchToMode{quickPlayMode});
            GameModeSetEvent event(quickPlayMode);
            GameEventManager::SendEvent(event);
        }
        // Looks through at most four portals, fewer if the terminal has fewer, and reuses the
        // first that holds the level instead of loading it again.
        for (int slot = 0; slot < 4 && slot < static_cast<int>(doors.portals.size()); ++slot) {
            if (doors.HoldsIn(*entry, slot)) return CloseComputerAndWarpToPortal(cursor, slot);
        }
        if (entry->featuredLevelData.isLocal || entry->Code().empty()) {
            doors.LoadLocal(selected, 0, false, warpWhenLoaded);
        } else {
            doors.LoadListed(selected, 0, false, warpWhenLoaded);
        }
        return;
    }
    // With nothing selected the typed code is used, but only once it has been validated; until
    // then the click does nothing.
    if (!codes.validated) return;
    if (doors.HoldsTypedCodeIn(0)) return CloseComputerAndWarpToPortal(cursor, 0);
    doors.LoadTypedCode(0, false, warpWhenLoaded);
}

void LevelTerminal::CloseComputerAndWarpToPortal(Ref<PickCursor> cursor, int portalIdx) {
    if (!cursor) return;
    // Read before the book is closed. The book closes even if the portal or character turns out to
    // be missing; then only the move is left out.
    const Ref<Player> player = cursor->localPlayer;
    if (const Ref<InventoryBook> book = cursor->inventoryBookMenu) book->ForceClose();
    const Ref<CustomLevelPortal> portal = doors.Portal(portalIdx);
    const Ref<Character> character = player ? player->character : nullptr;
    if (!portal || !character) return;
    const Vec3 door = portal->SceneObject().Position();
    // Places the character two units above the portal's position: a portal at height 3 gives 5.
    character->PositionCharacter({door.x, door.y + 2, door.z});
}

void LevelTerminal::SuggestQuickPlayMode(GameMode mode) {
    // Hot seat play overrides the suggestion with CREATIVE, as the two stepping methods below also
    // do.
    quickPlayMode = GameState::Instance().usingHotSeat ? GameMode::CREATIVE : mode;
}

// Steps through a ring: FREEPLAY, PARTY, CREATIVE, CHALLENGE and back to FREEPLAY. A mode outside
// the ring stays as it is.
void LevelTerminal::NextQuickPlayMode() {
    using enum GameMode;
    if (GameState::Instance().usingHotSeat) {
        quickPlayMode = CREATIVE;
        return;
    }
    switch (quickPlayMode) {
        case FREEPLAY: quickPlayMode = PARTY; break;
        case PARTY: quickPlayMode = CREATIVE; break;
        case CREATIVE: quickPlayMode = CHALLENGE; break;
        case CHALLENGE: quickPlayMode = FREEPLAY; break;
        default: break;
    }
}

// Walks the same ring backwards, so one step each way returns to the starting mode. A mode added
// to one switch has to be added to the other to keep that true.
void LevelTerminal::PrevQuickPlayMode() {
    using enum GameMode;
    if (GameState::Instance().usingHotSeat) {
        quickPlayMode = CREATIVE;
        return;
    }
    switch (quickPlayMode) {
        case FREEPLAY: quickPlayMode = CHALLENGE; break;
        case CHALLENGE: quickPlayMode = CREATIVE; break;
        case CREATIVE: quickPlayMode = PARTY; break;
        case PARTY: quickPlayMode = FREEPLAY; break;
        default: break;
    }
}

}  // namespace tarnwick
