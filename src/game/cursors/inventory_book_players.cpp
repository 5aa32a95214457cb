/*
 * Keeps the list of player cursors on the inventory book and turns menu events into opening,
 * closing and paging it. HandleEvent is the way in: it sorts events into openings, departures,
 * pauses and controller reconnections. An opening raises cursorCounter and shows the player's
 * cursor; a departure lowers the counter, and the book hides once nobody is counted. Pausing
 * borrows the same book for the tablet page and remembers in prepausePage where to return. Cursors
 * are found by network number, while local numbers choose the spawn place and the local player.
 */
#include "game/cursors/inventory_book.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/player_events.h"
#include "game/core/layers.h"
#include "game/cursors/book_pause_menu.h"
#include "game/cursors/book_tablet.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"

namespace tarnwick {

Ref<PickCursor> InventoryBook::GetCursor(int playerNumber) const {
    if (playerNumber < 1 || playerNumber > kMaxCursors) return nullptr;
    for (const auto& cursor : cursors) {
        if (cursor && cursor->networkNumber == playerNumber) return cursor;
    }
    return nullptr;
}

bool InventoryBook::InInventory() const {
    return std::any_of(cursors.begin(), cursors.end(), [](const auto& cursor) { return cursor && cursor->picking; });
}

// Reuses the cursor that already has this network number, so seating a player twice moves and
// re-dresses one cursor. The network number must lie within 1 to kMaxCursors, because GetCursor
// finds nothing outside that range and a new cursor would be made on each call.
PickCursor& InventoryBook::SeatCursor(int localNumber, int networkNumber, Vec3 place, Animals animal) {
    FitToScreen();
    RemoveAbsent(cursors);
    Ref<PickCursor> cursor = GetCursor(networkNumber);
    if (!cursor) {
        cursor = Instantiate<PickCursor>(pickCursorPrefab, SceneObject());
        cursors.push_back(cursor);
    }
    Audio::SetSwitch("Character", EnumName(animal), SceneObject());
    cursor->SceneObject().SetLocalPosition(place);
    cursor->inventoryBookMenu = this;
    cursor->networkNumber = networkNumber;
    cursor->localNumber = localNumber;
    cursor->useCamera = uiCamera;
    cursor->SetLayer(layers::kUI, false);
    // With NONE the cursor keeps the sprites it has.
    if (animal != Animals::NONE) cursor->SetSprites(animal);
    SetCursorBounds(*cursor, false);
    return *cursor;
}

Ref<PickCursor> InventoryBook::AddPlayer(int localPlayerNumber, int networkPlayerNumber, Ref<Controller> input,
                                         Animals animal) {
    // The local number indexes the spawn places less one: player 1 takes entry 0, and a 0 would
    // reach before the start.
    if (localPlayerNumber < 1 || localPlayerNumber > kMaxCursors) return nullptr;
    PickCursor& cursor =
        SeatCursor(localPlayerNumber, networkPlayerNumber, cursorSpawnLocation[localPlayerNumber - 1], animal);
    cursor.localPlayer = PlayerManager::Instance().GetPlayer(localPlayerNumber);
    // Seated but disabled; ShowCursor enables it when its player opens the book.
    cursor.Disable(true);
    if (input) input->AddReceiver(cursor);
    return cursor;
}

Ref<PickCursor> InventoryBook::AddMainMenuPlayer(int playerNumber, int networkNumber, Ref<Controller> input,
                                                 Animals animal) {
    if (!input) return nullptr;
    PickCursor& cursor = SeatCursor(playerNumber, networkNumber, cursorSpawnLocation.front(), animal);
    // A reused cursor may still have its player, and only a missing or removed one is replaced, so
    // seating again adds no second player.
    if (!cursor.localPlayer || cursor.localPlayer->removed)
        cursor.localPlayer = PlayerManager::Instance().AddPlayer(input);
    input->AddPlayer(1);
    input->AssumeUser(true);
    cursor.Disable(false);
    input->AddReceiver(cursor);
    return cursor;
}

void InventoryBook::RemovePlayer(int networkPlayerNumber, Ref<Controller> input) {
    const auto cursor = GetCursor(networkPlayerNumber);
    if (!cursor) return;
    // `cursor` is a copy of the list's entry, so it can still be detached from the input and
    // destroyed after leaving the list.
    Remove(cursors, cursor);
    if (input) input->RemoveReceiver(cursor);
    Destroy(cursor->SceneObject());
}

// Converts an area into the book's own units by dividing by its x scale, which serves both axes.
// With centre (4, 2), size (16, 8) and scale 2, the bounds get centre (2, 1) and size (8, 4). Over
// the computer screen the book's local position is then subtracted unscaled: at (1, 0) the centre
// becomes (1, 1).
void InventoryBook::SetCursorBounds(PickCursor& cursor, bool overComputer) const {
    const Rect area = GetBoundsForCurrentAspect(overComputer ? boundingBoxComputerScreen : boundingBox);
    const float scale = SceneObject().LocalScale().x;
    const Vec2 shift = overComputer ? XY(SceneObject().LocalPosition()) : Vec2(0, 0);
    cursor.SetBounds(Rect::FromCenter(area.Center() / scale - shift, area.Size() / scale));
}

void InventoryBook::ShowCursor(int playerNumber) {
    const auto cursor = GetCursor(playerNumber);
    if (!cursor) return;
    if (!cursor->Enabled()) cursor->Enable();
    if (screenMode) SetCursorBounds(*cursor, true);
}

void InventoryBook::ForceClose() {
    // Walks a copy, so the loop stays valid if a listener to the event changes `cursors`. Entries
    // without a local player are skipped here but still dropped by the final clear.
    for (const auto& cursor : std::vector(cursors)) {
        if (!cursor || !cursor->localPlayer) continue;
        if (const auto controller = cursor->localPlayer->controller) controller->RemoveReceiver(cursor);
        cursor->Freeze();
        cursor->Disable(true);
        GameEventManager::SendEvent(PlayerInGameRuleEvent(false, cursor->networkNumber, true));
    }
    cursors.clear();
}

void InventoryBook::OnOpenedBy(int playerNumber) {
    const auto cursor = GetCursor(playerNumber);
    // A player whose cursor is already picking has been counted, so opening again does not raise
    // the count.
    if (cursor && !cursor->picking) ++cursorCounter;
    ShowCursor(playerNumber);
}

void InventoryBook::OnLeft(bool leavingPauseMenu) {
    // With two players in the book, the first departure takes the count from 2 to 1 and the book
    // stays; the second reaches 0 and hides it.
    if (--cursorCounter > 0) return;
    Hide();
    if (leavingPauseMenu) lastCurrentPage = prepausePage;
}

void InventoryBook::OnRuleBookOpened(const PlayerInGameRuleEvent& opening) {
    const int number = opening.playerNumber;
    if (!visible) {
        // Only the player who raises the book resets the page; later ones join at whatever page is
        // showing.
        lastCurrentPage = 0;
        Show(opening.soundEffect);
    }
    if (const auto player = LobbyManager::Instance() ? LobbyManager::Instance()->GetLobbyPlayer(number) : nullptr) {
        const Animals animal = player->pickedAnimal;
        if (!HasCursor(number) && player->localPlayer) {
            AddPlayer(player->localNumber, number, player->localPlayer->controller, animal);
        }
        if (const auto cursor = GetCursor(number)) {
            cursor->SetSprites(animal);
            // Without an animal the cursor is told apart by the player's colour; white leaves an
            // animal's sprites untinted.
            cursor->SetColor(animal == Animals::NONE ? player->playerColor.Get() : colors::kWhite);
        }
    }
    OnOpenedBy(number);
}

void InventoryBook::OnPause(int playerNumber) {
    pauseMode = true;
    if (!visible) Show(false);
    const auto cursor = GetCursor(playerNumber);
    if (cursor && !cursor->pauseMode) {
        // Saved before GotoPage leaves the page, and only on this cursor's first pause, so that a
        // repeated pause does not store the tablet as the page to return to.
        if (!screenMode) prepausePage = currentPage;
        if (!cursor->picking) ++cursorCounter;
    }
    GotoPage(PageTypes::TabletInterface);
    backPage = optionPageNumber;
    FreezeUntilNextFrame();
    // Without a cursor for this number the book still turns to the tablet; only the cursor's part
    // is skipped.
    if (!cursor) return;
    cursor->pauseMode = true;
    cursor->Enable();
}

void InventoryBook::OnUnpause() {
    pauseMode = false;
    // With no cursor picking, the page and the back button stay as they are.
    if (!InInventory()) return;
    if (const auto tablet = ShownTablet()) tablet->OnHideTablet();
    GotoPage(prepausePage);
    backEnabled = false;
    backPage = 0;
}

void InventoryBook::HandleEvent(GameEvent& e) {
    if (const auto* items = e.As<PlayerInventoryEvent>()) {
        if (!items->entered) return OnLeft(items->leavingPauseMenu);
        if (!visible) Show(true);
        OnOpenedBy(items->playerNumber);
    } else if (const auto* rules = e.As<PlayerInGameRuleEvent>()) {
        rules->entered ? OnRuleBookOpened(*rules) : OnLeft(false);
    } else if (const auto* pause = e.As<PauseEvent>()) {
        showingOnHost = true;
        pause->paused ? OnPause(pause->playerNumber) : OnUnpause();
        if (const auto cursor = pause->paused && pauseMenu ? GetCursor(pause->playerNumber) : nullptr) {
            pauseMenu->PauseFor(cursor);
        }
        if (pauseMenu && !pause->paused && pauseMenu->visible) pauseMenu->Hide();
    } else if (const auto* softPause = e.As<SoftPauseEvent>()) {
        // Unlike a full pause, this leaves pauseMenu alone and takes showingOnHost from the event.
        softPause->softPaused ? OnPause(softPause->playerNumber) : OnUnpause();
        showingOnHost = softPause->hostPausing;
    } else if (const auto* connection = e.As<ControllerConnectionEvent>()) {
        if (!connection->connected || !connection->player || !connection->player->controller) return;
        // A player's controller can change with the connection, so each of that player's cursors
        // is attached to the current one.
        for (const auto& cursor : cursors) {
            if (cursor && cursor->localPlayer == connection->player)
                connection->player->controller->AddReceiver(cursor);
        }
    }
}

}  // namespace tarnwick
