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

bool InventoryBook::inInventory() const {
    return std::any_of(cursors.begin(), cursors.end(), [](const auto& cursor) { return cursor && cursor->Picking; });
}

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
    cursor->InventoryBookMenu = this;
    cursor->networkNumber = networkNumber;
    cursor->localNumber = localNumber;
    cursor->UseCamera = UiCamera;
    cursor->SetLayer(layers::kUI, false);
    if (animal != Animals::NONE) cursor->SetSprites(animal);
    SetCursorBounds(*cursor, false);
    return *cursor;
}

Ref<PickCursor> InventoryBook::AddPlayer(int localPlayerNumber, int networkPlayerNumber, Ref<Controller> input,
                                         Animals animal) {
    if (localPlayerNumber < 1 || localPlayerNumber > kMaxCursors) return nullptr;
    PickCursor& cursor =
        SeatCursor(localPlayerNumber, networkPlayerNumber, cursorSpawnLocation[localPlayerNumber - 1], animal);
    cursor.LocalPlayer = PlayerManager::Instance().GetPlayer(localPlayerNumber);
    cursor.Disable(true);
    if (input) input->AddReceiver(cursor);
    return cursor;
}

Ref<PickCursor> InventoryBook::AddMainMenuPlayer(int playerNumber, int networkNumber, Ref<Controller> input,
                                                 Animals animal) {
    if (!input) return nullptr;
    PickCursor& cursor = SeatCursor(playerNumber, networkNumber, cursorSpawnLocation.front(), animal);
    if (!cursor.LocalPlayer || cursor.LocalPlayer->Removed)
        cursor.LocalPlayer = PlayerManager::Instance().AddPlayer(input);
    input->AddPlayer(1);
    input->AssumeUser(true);
    cursor.Disable(false);
    input->AddReceiver(cursor);
    return cursor;
}

void InventoryBook::RemovePlayer(int networkPlayerNumber, Ref<Controller> input) {
    const auto cursor = GetCursor(networkPlayerNumber);
    if (!cursor) return;
    Remove(cursors, cursor);
    if (input) input->RemoveReceiver(cursor);
    Destroy(cursor->SceneObject());
}

void InventoryBook::SetCursorBounds(PickCursor& cursor, bool overComputer) const {
    const Rect area = GetBoundsForCurrentAspect(overComputer ? BoundingBoxComputerScreen : BoundingBox);
    const float scale = SceneObject().LocalScale().x;
    const Vec2 shift = overComputer ? XY(SceneObject().LocalPosition()) : Vec2(0, 0);
    cursor.SetBounds(Rect::FromCenter(area.Center() / scale - shift, area.Size() / scale));
}

void InventoryBook::ShowCursor(int playerNumber) {
    const auto cursor = GetCursor(playerNumber);
    if (!cursor) return;
    if (!cursor->Enabled()) cursor->Enable();
    if (ScreenMode) SetCursorBounds(*cursor, true);
}

void InventoryBook::ForceClose() {
    for (const auto& cursor : std::vector(cursors)) {
        if (!cursor || !cursor->LocalPlayer) continue;
        if (const auto controller = cursor->LocalPlayer->controller) controller->RemoveReceiver(cursor);
        cursor->Freeze();
        cursor->Disable(true);
        GameEventManager::SendEvent(PlayerInGameRuleEvent(false, cursor->networkNumber, true));
    }
    cursors.clear();
}

void InventoryBook::OnOpenedBy(int playerNumber) {
    const auto cursor = GetCursor(playerNumber);
    if (cursor && !cursor->Picking) ++cursorCounter;
    ShowCursor(playerNumber);
}

void InventoryBook::OnLeft(bool leavingPauseMenu) {
    if (--cursorCounter > 0) return;
    Hide();
    if (leavingPauseMenu) lastCurrentPage = PrepausePage;
}

void InventoryBook::OnRuleBookOpened(const PlayerInGameRuleEvent& opening) {
    const int number = opening.PlayerNumber;
    if (!Visible) {
        lastCurrentPage = 0;
        Show(opening.SoundEffect);
    }
    if (const auto player = LobbyManager::Instance() ? LobbyManager::Instance()->GetLobbyPlayer(number) : nullptr) {
        const Animals animal = player->PickedAnimal;
        if (!HasCursor(number) && player->LocalPlayer) {
            AddPlayer(player->localNumber, number, player->LocalPlayer->controller, animal);
        }
        if (const auto cursor = GetCursor(number)) {
            cursor->SetSprites(animal);
            cursor->SetColor(animal == Animals::NONE ? player->PlayerColor.Get() : colors::kWhite);
        }
    }
    OnOpenedBy(number);
}

void InventoryBook::OnPause(int playerNumber) {
    PauseMode = true;
    if (!Visible) Show(false);
    const auto cursor = GetCursor(playerNumber);
    if (cursor && !cursor->PauseMode) {
        if (!ScreenMode) PrepausePage = currentPage;
        if (!cursor->Picking) ++cursorCounter;
    }
    GotoPage(PageTypes::TabletInterface);
    backPage = OptionPageNumber;
    FreezeUntilNextFrame();
    if (!cursor) return;
    cursor->PauseMode = true;
    cursor->Enable();
}

void InventoryBook::OnUnpause() {
    PauseMode = false;
    if (!inInventory()) return;
    if (const auto tablet = ShownTablet()) tablet->OnHideTablet();
    GotoPage(PrepausePage);
    backEnabled = false;
    backPage = 0;
}

void InventoryBook::handleEvent(GameEvent& e) {
    if (const auto* items = e.As<PlayerInventoryEvent>()) {
        if (!items->Entered) return OnLeft(items->LeavingPauseMenu);
        if (!Visible) Show(true);
        OnOpenedBy(items->PlayerNumber);
    } else if (const auto* rules = e.As<PlayerInGameRuleEvent>()) {
        rules->Entered ? OnRuleBookOpened(*rules) : OnLeft(false);
    } else if (const auto* pause = e.As<PauseEvent>()) {
        ShowingOnHost = true;
        pause->Paused ? OnPause(pause->PlayerNumber) : OnUnpause();
        if (const auto cursor = pause->Paused && pauseMenu ? GetCursor(pause->PlayerNumber) : nullptr) {
            pauseMenu->PauseFor(cursor);
        }
        if (pauseMenu && !pause->Paused && pauseMenu->Visible) pauseMenu->Hide();
    } else if (const auto* softPause = e.As<SoftPauseEvent>()) {
        softPause->SoftPaused ? OnPause(softPause->PlayerNumber) : OnUnpause();
        ShowingOnHost = softPause->HostPausing;
    } else if (const auto* connection = e.As<ControllerConnectionEvent>()) {
        if (!connection->Connected || !connection->Player || !connection->Player->controller) return;
        for (const auto& cursor : cursors) {
            if (cursor && cursor->LocalPlayer == connection->Player)
                connection->Player->controller->AddReceiver(cursor);
        }
    }
}

}  // namespace tarnwick
