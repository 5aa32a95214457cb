#pragma once

#include "game/cursors/cursor.h"
#include "game/cursors/pick_lock.h"

namespace tarnwick {

class InventoryBook;
class BookTablet;

/// The cursor that presses the buttons of the book and the menus, and picks items. While its book shows the tablet, it
/// hands presses, turns and scrolling on to that.
class PickCursor : public Cursor {
public:
    Ref<Collider> selectionCollider;
    /// The book that owns it, if any.
    Ref<InventoryBook> inventoryBookMenu;
    /// Its tip.
    Ref<GameObject> cursorPoint;
    /// It is open for a pick.
    bool picking = false;
    /// It serves its player's pause menu.
    bool pauseMode = false;
    bool ignoreDirectPauseEvents = false;

    /// The item that it took from the party box.
    Synced<Ref<GameObject>> pickedPiece{*this};
    Synced<Animals> playerAnimal{*this};
    Synced<int> onLayer{*this};

    /// What `pickedPiece` carries.
    Ref<IPickable> Pick() const;
    /// With `isServer`, the caller has moved the objects to the layer already.
    void SetLayer(int layer, bool isServer);
    void ClearHoverPick();

    void Enable() override;
    void Disable(bool sound = true, bool showNotebookSprite = false) override;
    void HandleEvent(GameEvent& e) override;

    void ReceiveEvent(InputEvent& e) override;
    void OnAccept() override;
    void OnStart() override;
    void OnBack() override;
    void OnBackKey() override;
    /// What Back does before it leaves the book: the tablet's screens back out, or the book turns to the page that
    /// Back leads to. False when there is nothing of that left to do.
    bool BackWithinBook();
    /// Leaves the book.
    void OnInventory() override;
    void OnRotateLeft() override;
    void OnRotateRight() override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override { CheckHoveredPickAdd(other); }
    void OnTriggerStay(Collider& other) override { CheckHoveredPickAdd(other); }
    void ChangeListener(bool adding) override;

    /// An item was pressed.
    virtual void DealWithPickable();
    Routine TryPickPiece();
    /// What a pick does, once it is this cursor's turn.
    virtual void TakeItem(IPickable& item);
    /// Freezes it and disables it with sound.
    void Close();
    /// Absent unless its book shows the tablet.
    Ref<BookTablet> ShownTablet() const;

private:
    void CheckHoveredPickAdd(Collider& other);
    bool MayHover(IPickable& pickable) const;
    void TurnPage(bool forward);
    void LeavePauseMenu();
    void FollowOwnPause(bool pausing);
    void Puff();

    static inline PickLock placementLock;

public:
    Command<&PickCursor::pickedPiece> cmdPickPiece{*this, "CmdPickPiece"};
};

}  // namespace tarnwick
