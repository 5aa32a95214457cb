#pragma once

#include "engine/net/net_component.h"
#include "game/input/input_receiver.h"
#include "game/net/faced_ref.h"

namespace tarnwick {

class Controller;
class Cursor;
class GamePlayer;
class LobbyPlayer;
class PartyPickCursor;
class PlayerAnimal;
class ZoomCamera;

/// A player's cursor as the session drives it: whose it is, the host's handing over, and whether it is in play. The
/// cursors lie above the session, which holds them as a `CursorRef`.
class PlayerCursor : public NetComponent, public InputReceiver {
public:
    // Whose it is

    virtual void SetNetworkNumber(int number) = 0;
    /// The number of its player at this device; 0 for none.
    virtual void SetLocalNumber(int number) = 0;
    virtual void SetLobbyPlayer(Ref<LobbyPlayer> player) = 0;
    virtual void SetGamePlayer(Ref<GamePlayer> player) = 0;
    /// Shows that controller's buttons in the hints. It does not make the cursor a receiver.
    virtual void SetLocalController(Ref<Controller> controller) = 0;
    /// On the host: tells the owner's copy which of its device's players it serves.
    virtual void SendLocalPlayerID(int number) = 0;
    /// It picks its player's item from the party box, a cursor of its own beside the one that places it.
    virtual bool PicksFromPartyBox() const { return false; }

    // Its state

    /// Brings it out to point.
    virtual void EnterPlay() = 0;
    virtual bool Enabled() const = 0;
    /// Shown, but deaf to input.
    virtual bool Frozen() const = 0;
    /// Through its command, on every copy.
    virtual void SendDisable(bool sound, bool showNotebookSprite) = 0;

    // The camera that follows it

    virtual void AddToFrame(ZoomCamera& camera) = 0;
    virtual void RemoveFromFrame(ZoomCamera& camera) = 0;
};

/// The hub's cursor, which asks the host for the animal under it: the host's answer comes back to it.
class AnimalRequester {
public:
    virtual void OnCharacterPickConfirmed(Ref<PlayerAnimal> requestedCharacter) = 0;
    virtual void OnCharacterPickDenied() = 0;
    /// The animal that its player got; absent before.
    virtual Ref<PlayerAnimal> PickedAnimal() const = 0;
    virtual void ForgetPickedAnimal() = 0;

protected:
    ~AnimalRequester() = default;
};

using CursorRef = FacedRef<Cursor, PlayerCursor>;
using PartyPickCursorRef = FacedRef<PartyPickCursor, PlayerCursor>;

}  // namespace tarnwick
