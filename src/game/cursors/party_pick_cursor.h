#pragma once

#include "game/cursors/pick_cursor.h"

namespace tarnwick {

/// Picks an item from the party box, through the host. Only a pick or the timer closes it.
class PartyPickCursor : public PickCursor {
public:
    /// Its owner has started it.
    Synced<bool> spawnedOnClient{*this, false, DirtyBit{8}};

    bool PicksFromPartyBox() const override { return true; }
    void Enable() override;
    void HandleEvent(GameEvent& e) override;

    void OnAccept() override;
    void OnBack() override {}
    void OnInventory() override {}
    void OnRotateLeft() override {}
    void OnRotateRight() override {}

private:
    void Start() override;
    void TakeItem(IPickable& item) override;
    void SendPick(NetId item);

public:
    Command<&PartyPickCursor::spawnedOnClient> cmdSetSpawned{*this, "CmdSetSpawned"};
};

}  // namespace tarnwick
