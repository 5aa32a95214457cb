/*
 * Turns trigger contacts into one hovered pickable, and button presses into picks, page turns or
 * ways out of the book. Each physics step plays the hover sound and forgets the hover, and later
 * contacts set it anew where MayHover allows. OnAccept lets the hovered item handle the press or
 * starts TryPickPiece, which waits at a lock shared by the pick cursors, takes the item and closes
 * the cursor. Back tries the tablet, then the book's back page, then OnInventory. Leaving a pause
 * sends an event, which HandleEvent answers.
 */
#include "game/cursors/pick_cursor.h"

#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "game/blocks/pickable_block.h"
#include "game/character/smoke_pool.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/cursors/book_pause_menu.h"
#include "game/cursors/book_tablet.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pickable_button.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"

namespace tarnwick {
namespace {

/// Far enough to be out of a level's thumbnail.
constexpr Vec2 kOutOfPicture{200, 200};

Vec2 ScrollDirectionOf(InputKey key) {
    switch (key) {
        case InputKey::Up2: return {0, 1};
        case InputKey::Down2: return {0, -1};
        case InputKey::Left2: return {-1, 0};
        case InputKey::Right2: return {1, 0};
        default: return {0, 0};
    }
}

}  // namespace

void PickCursor::Start() {
    Cursor::Start();
    if (playerAnimal != Animals::NONE) SetSprites(playerAnimal);
    SetLayer(onLayer, false);
}

void PickCursor::OnDisable() {
    placementLock.Release(this);
    ClearHoverPick();
}

void PickCursor::ChangeListener(bool adding) {
    Cursor::ChangeListener(adding);
    GameEventManager::ChangeListener<PlacementTimerDoneEvent, PrepareBlankLevelForScreenShot>(*this, adding);
}

Ref<IPickable> PickCursor::Pick() const {
    // The synced object may be absent, and then there is no pick.
    return pickedPiece.Get() ? pickedPiece.Get()->GetComponent<IPickable>() : nullptr;
}

void PickCursor::SetLayer(int layer, bool isServer) {
    onLayer = layer;
    // `onLayer` keeps the value as given, and only the objects get the clamped one: a layer of -1
    // puts them on layer 0.
    if (!isServer) SceneObject().SetLayerRecursively(Clamp(layer, 0, kLayerCount - 1));
}

Ref<BookTablet> PickCursor::ShownTablet() const {
    return inventoryBookMenu ? inventoryBookMenu->ShownTablet() : nullptr;
}

void PickCursor::Enable() {
    Cursor::Enable();
    ClearHoverPick();
    pickedPiece = Ref<GameObject>();
    selectionCollider->SetEnabled(true);
    Puff();
    // In pause mode the cursor only works the menu. `picking` matters when the pause ends, as
    // FollowOwnPause leaves a picking cursor open.
    if (!pauseMode) picking = true;
}

void PickCursor::Disable(bool sound, bool showNotebookSprite) {
    // This must come before the base call, so that `disabled` still tells whether the cursor was
    // open and a second Disable makes no puff.
    if (!disabled && sound) Puff();
    Cursor::Disable(sound, showNotebookSprite);
    selectionCollider->SetEnabled(false);
    ClearHoverPick();
    picking = false;
}

void PickCursor::Close() {
    Freeze();
    Disable(true, false);
}

void PickCursor::Puff() {
    const Color tint = playerAnimal != Animals::NONE ? colors::kWhite : CursorColor();
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::UIPOOF, SceneObject().Position(), 0.8f, tint,
                                     SceneObject().Layer());
}

// The hover is forgotten in every physics step, and that step's contacts renew it.
void PickCursor::FixedUpdate() {
    Cursor::FixedUpdate();
    // A cursor that took the lock keeps it until this point of its next step, even if its pick
    // came to nothing. Until then the routines of the other cursors wait.
    placementLock.Release(this);
    if (disabled) return;
    // `lastHoveredPick` becomes empty after a step without a contact, so an item sounds again when
    // the cursor comes back to it.
    if (hoveredPick && hoveredPick != lastHoveredPick) hoveredPick->PlayHoverSound();
    lastHoveredPick = hoveredPick;
    ClearHoverPick();
}

void PickCursor::ClearHoverPick() {
    // `hoveredPick` and the item's `hoveredCursors` change together, here and in
    // CheckHoveredPickAdd. Buttons grow by that list, so an entry left behind would keep one
    // highlighted.
    if (const Ref<IPickable> left = std::exchange(hoveredPick, nullptr)) Remove(left->hoveredCursors, this);
}

void PickCursor::CheckHoveredPickAdd(Collider& other) {
    if (disabled) return;
    const GameObject& object = other.SceneObject();
    Ref<IPickable> pickable = object.GetComponent<IPickable>();
    // The collider may sit on a child of the pickable's object, but no deeper than one level.
    if (!pickable && object.Parent()) pickable = object.Parent()->GetComponent<IPickable>();
    if (!pickable || !MayHover(*pickable)) return;
    // Where several pickables overlap, the last contact of the step wins. The earlier one is
    // cleared first, so that the cursor is in one list at a time.
    ClearHoverPick();
    hoveredPick = pickable;
    AddUnique(pickable->hoveredCursors, this);
}

bool PickCursor::MayHover(IPickable& pickable) const {
    if (pickable.paused || pickable.deactivatedInBook) return false;
    auto* button = dynamic_cast<PickableButton*>(&pickable);
    // Only buttons are subject to masks and clipping, and it is the cursor's tip that has to lie
    // inside the clipped area.
    if (button && !(button->IsButtonAllowed() && button->CursorInsideMaskedArea(cursorPoint->Position2D())))
        return false;
    // The page counts only when both the cursor and the item have a book: with page 2 open, an
    // item on page 3 is refused.
    return !inventoryBookMenu || !pickable.inventoryBook || pickable.pageNumber == inventoryBookMenu->currentPage;
}

void PickCursor::ReceiveEvent(InputEvent& e) {
    Cursor::ReceiveEvent(e);
    const Vec2 scroll = ScrollDirectionOf(e.key) * e.valuef;
    if (scroll == Vec2()) return;
    if (const Ref<BookTablet> tablet = ShownTablet()) tablet->AccumulateCursorScroll(this, scroll.x, scroll.y);
}

void PickCursor::OnAccept() {
    // A press that comes with Start going down is dropped, and one that PropagateClick reports as
    // handled goes no further.
    if (start.wentDown || BookTablet::PropagateClick(this)) return;
    if (!hoveredPick) {
        GameEventManager::SendEvent(PickCursorClickedBackgroundEvent());
        return;
    }
    lastHoveredPick = hoveredPick;
    // In pause mode even a block gets the press itself and is not picked.
    if (hoveredPick->ThisPickableBlock() && !pauseMode) {
        DealWithPickable();
    } else {
        hoveredPick->OnAccept(this);
    }
    ClearHoverPick();
}

void PickCursor::DealWithPickable() {
    if (hoveredPick->ThisPickableBlock()->Available()) {
        StartRoutine(TryPickPiece());
    } else {
        PlaySound("UI_Inventory_CannotPlace");
    }
}

Routine PickCursor::TryPickPiece() {
    while (placementLock.IsHeld()) co_await NextFrame();
    placementLock.Take(this);
    // The item is read when the cursor's turn comes, so it is the one hovered now, which after a
    // wait need not be the one pressed. If the hover is gone, the pick ends here.
    const Ref<IPickable> item = hoveredPick;
    if (pickedPiece.Get() || !item || !item->ThisPickableBlock()) co_return;

    picking = false;
    PlaySound("UI_Inventory_Select_" + item->SFXEventName());
    PlaySound("UI_InGame_PartyBox_Select_Item");
    TakeItem(*item);
    Close();
}

void PickCursor::TakeItem(IPickable& item) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::UIPOOF, SceneObject().Position(), 0.7f, colors::kWhite,
                                     SceneObject().Layer());
    // Without a book there is nobody's inventory to close, and the puff is all that happens here.
    if (!inventoryBookMenu) return;
    GameEventManager::SendEvent(PlayerInventoryEvent(false, networkNumber));
    GameEventManager::SendEvent(PickBlockEvent(networkNumber, item.ThisPickableBlock()));
}

void PickCursor::OnRotateLeft() { TurnPage(false); }

void PickCursor::OnRotateRight() { TurnPage(true); }

void PickCursor::TurnPage(bool forward) {
    ClearHoverPick();
    if (!inventoryBookMenu) return;
    // A mirrored level swaps the rotate buttons, but the book is never mirrored.
    forward ^= Modifiers::Instance().CameraFlippedOnX();
    if (!inventoryBookMenu->screenMode) {
        inventoryBookMenu->NextPage(forward ? 1 : -1, true, true);
    } else if (const Ref<BookTablet> tablet = ShownTablet()) {
        if (forward) {
            tablet->OnRotateRight(this);
        } else {
            tablet->OnRotateLeft(this);
        }
    }
}

void PickCursor::OnStart() {
    // Start may have been meant for a text field that was active just now, and must not close the
    // book then.
    if (inventoryBookMenu && !Controller::InputFieldWasActiveRecently()) OnBack();
}

void PickCursor::OnBack() {
    ClearHoverPick();
    if (!inventoryBookMenu || BackWithinBook()) return;
    OnInventory();
}

void PickCursor::OnBackKey() {
    const Ref<BookPauseMenu> pause = inventoryBookMenu ? inventoryBookMenu->pauseMenu : nullptr;
    // The pause menu may use up the Back key before the cursor acts on it.
    if (pause && pause->HearsBackOf(*this)) return;
    OnBack();
}

bool PickCursor::BackWithinBook() {
    if (!inventoryBookMenu) return false;
    // The tablet backs out of its own screens before the book turns away from it.
    if (const Ref<BookTablet> tablet = ShownTablet(); tablet && tablet->OnPressBack(this)) return true;
    // Back on the very page that Back leads to would go nowhere: it closes the book instead.
    InventoryBook& book = *inventoryBookMenu;
    // With `backPage` 4 and page 4 open, the flag drops, the result is false and OnBack goes on to
    // OnInventory. With page 6 open, the book turns to 4 and the result is true.
    if (book.backEnabled && !book.screenMode && book.currentPage == book.backPage) book.backEnabled = false;
    if (!book.backEnabled) return false;
    book.GotoPage(book.backPage, false, false);
    return true;
}

void PickCursor::OnInventory() {
    if (!inventoryBookMenu || inventoryBookMenu->frozenOnPage) return;
    // OnBack has asked the tablet already, but a call that comes here directly has not.
    if (const Ref<BookTablet> tablet = ShownTablet(); tablet && tablet->OnPressBack(this)) return;
    if (pauseMode) {
        LeavePauseMenu();
        return;
    }
    Close();
    GameEventManager::SendEvent(PlayerInventoryEvent(false, networkNumber));
}

void PickCursor::LeavePauseMenu() {
    ClearHoverPick();
    if (inventoryBookMenu->frozenWhileOpening) return;
    // Online, only this player's soft pause ends and the game state stays as it is; otherwise the
    // shared `paused` flag has to be cleared as well. The cursor itself closes when the event
    // comes back to HandleEvent.
    if (InOnlineGame()) {
        GameEventManager::SendEvent(SoftPauseEvent(false, networkNumber, IsServer()));
    } else {
        GameState::Instance().paused = false;
        GameEventManager::SendEvent(PauseEvent(false, networkNumber));
    }
}

void PickCursor::HandleEvent(GameEvent& e) {
    Cursor::HandleEvent(e);
    if (const auto* pause = e.As<PauseEvent>()) {
        if (!ignoreDirectPauseEvents && pause->playerNumber == networkNumber) FollowOwnPause(pause->paused);
    } else if (const auto* soft = e.As<SoftPauseEvent>()) {
        // A soft pause starts only for a cursor with a book, but its end reaches the player's
        // other pick cursors too.
        if (soft->playerNumber == networkNumber && (inventoryBookMenu || !soft->softPaused)) {
            FollowOwnPause(soft->softPaused);
        }
    } else if (e.Is<PlacementTimerDoneEvent>()) {
        const Ref<InventoryBook> book = inventoryBookMenu;
        // The pause menu's pages are numbered below 0, and the timer is no reason to close that.
        if (!disabled && book && !book->screenMode && book->currentPage < book->optionPageNumber) OnInventory();
    } else if (const auto* shot = e.As<PrepareBlankLevelForScreenShot>()) {
        // The shift is relative, so every hiding needs one showing after it: {3, 4} goes to {203,
        // 204} and back.
        SceneObject().Translate(shot->hidden ? kOutOfPicture : -kOutOfPicture);
    }
}

/// The pausing player's cursor works the menu.
void PickCursor::FollowOwnPause(bool pausing) {
    if (pausing) {
        SetPaused(false);
        return;
    }
    pauseMode = false;
    // A cursor that was open for a pick before the pause stays open for it.
    if (picking) return;
    Close();
    GameEventManager::SendEvent(PlayerInventoryEvent(false, networkNumber, true));
}

}  // namespace tarnwick
