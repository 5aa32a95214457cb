/*
 * Reports this player's choice from the party box to the host. A block goes through the inherited
 * TryPickPiece, which calls TakeItem and then closes the cursor; a pickable without a block
 * handles the press itself. Only the owner sends, and a net id of 0 goes out when the cursor
 * closes without an item.
 */
#include "game/cursors/party_pick_cursor.h"

#include "engine/net/net_objects.h"
#include "game/blocks/i_pickable.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/net/messages.h"

namespace tarnwick {

void PartyPickCursor::Start() {
    PickCursor::Start();
    GameEventManager::SendEvent(PartyCursorSpawnedEvent(this));
    if (IsOwner()) cmdSetSpawned(true);
}

void PartyPickCursor::Enable() {
    PickCursor::Enable();
    if (!IsOwner() || !ServesHostPlaceholder()) return;
    SendPick(0);
    Close();
}

void PartyPickCursor::OnAccept() {
    if (!hoveredPick) return;
    if (hoveredPick->ThisPickableBlock()) {
        StartRoutine(TryPickPiece());
    } else {
        hoveredPick->OnAccept(this);
    }
}

void PartyPickCursor::TakeItem(IPickable& item) {
    pickedPiece = NetObjects::Find(item.NetIdValue());
    if (IsOwner()) SendPick(item.NetIdValue());
}

void PartyPickCursor::SendPick(NetId item) {
    SendToHost(MsgPiecePicked{.pickableNetId = item, .playerNumber = networkNumber});
}

void PartyPickCursor::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        // The pause and timer events stop here: the base class would close a cursor that is not
        // picking when its pause ends.
        SetPaused(pause->paused);
    } else if (const auto* soft = e.As<SoftPauseEvent>()) {
        if (soft->playerNumber == networkNumber) SetPaused(soft->softPaused);
    } else if (e.Is<PlacementTimerDoneEvent>()) {
        Log::Info("Received PlacementTimerDoneEvent");
        // The event comes in every frame until the box has closed.
        const bool open = !disabled;
        // `open` was read before Close, so the pick goes out once and repeats of the event do
        // nothing.
        if (open && IsOwner()) SendPick(0);
        if (open) Close();
    } else {
        PickCursor::HandleEvent(e);
    }
}

}  // namespace tarnwick
