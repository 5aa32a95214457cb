/*
 * Lets a cursor grab a placed piece and then shuts the cursor down while it holds it. OnAccept
 * starts TryPickPiece, which waits for a lock shared by the party cursors, and FixedUpdate gives
 * that lock back in the holder's next step.
 */
#include "game/cursors/party_cursor.h"

#include "engine/physics/collider.h"
#include "game/blocks/placeable.h"
#include "game/character/smoke_pool.h"

namespace tarnwick {

void PartyCursor::Enable() {
    PiecePlacementCursor::Enable();
    Puff({-0.5f, -0.5f});
}

void PartyCursor::Puff(Vec2 offset) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::UIPOOF, SceneObject().Position() + WithZ(offset), 0.7f,
                                     colors::kWhite, SceneObject().Layer());
}

void PartyCursor::UseSprites(const CharacterSpriteLibrary& spriteLib) {
    PiecePlacementCursor::UseSprites(spriteLib);
    selectionCollider->SetOffset(-pieceOffset / 2.0f);
    bad = ok;
}

void PartyCursor::FixedUpdate() {
    PiecePlacementCursor::FixedUpdate();
    // A piece can be disabled while the cursor is still on it, and must not stay grabbable.
    if (hoveredPiece && !hoveredPiece->Enabled()) LeaveHoveredPiece();
    placementLock.Release(this);
}

void PartyCursor::OnAccept() { StartRoutine(TryPickPiece()); }

Routine PartyCursor::TryPickPiece() {
    while (placementLock.IsHeld()) co_await NextFrame();
    placementLock.Take(this);
    // The hover is read after the wait, so a piece whose `pickedUp` was set in the meantime is
    // refused below.
    const Ref<Placeable> piece = hoveredPiece;
    if (heldPiece || !piece || piece->pickedUp) co_return;

    SetPiece(piece, true, true);
    piece->hoveredCursors.clear();
    Puff({0, 0});
    PlaySound("UI_Inventory_Select_" + piece->sfxEventName);
    PlaySound("UI_InGame_PartyBox_Select_Item");
    Freeze();
    Disable(true, false);
}

}  // namespace tarnwick
