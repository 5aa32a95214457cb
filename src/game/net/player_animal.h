#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/net/net_component.h"
#include "game/core/animals.h"
#include "game/input/input_receiver.h"
#include "game/net/faced_ref.h"

namespace tarnwick {

class Character;
class Controller;
class GamePlayer;
class LobbyPlayer;
class Player;
class ZoomCamera;

/// A player's animal as the session drives it: whose it is, the host's handing over, and what picking it, giving it up
/// and ending it do to it. The animal itself lies above the session, which holds it as an `AnimalRef`.
class PlayerAnimal : public NetComponent, public InputReceiver {
public:
    // Whose it is

    virtual Animals Kind() const = 0;
    virtual void SetNetworkNumber(int number) = 0;
    /// Its player at this device; none for another device's.
    virtual void SetLocalPlayer(Ref<Player> player) = 0;
    virtual void SetLobbyPlayer(Ref<LobbyPlayer> player) = 0;
    virtual void SetGamePlayer(Ref<GamePlayer> player) = 0;
    /// Shows that controller's buttons. It does not make the animal a receiver.
    virtual void SetLocalController(Ref<Controller> controller) = 0;
    /// On the host: tells the owner's copy which of its device's players runs it.
    virtual void SendLocalPlayerID(int number) = 0;

    // Picking it in the hub

    virtual bool IsPicked() const = 0;
    /// On the host, with nothing else.
    virtual void MarkPicked(bool value) = 0;
    /// Through its command, which also turns its rays on or off everywhere.
    virtual void SendPicked(bool value) = 0;
    virtual void WearOutfits(const std::vector<int>& outfits) = 0;
    virtual void SetPlayerColor(Color color) = 0;

    // Its state

    /// Brings it out to run.
    virtual void EnterPlay(bool playSound) = 0;
    /// Takes it out of play, and off the stage with `moveAway`.
    virtual void LeavePlay(bool moveAway) = 0;
    virtual void Unfreeze() = 0;
    /// Its player has a menu open on it, as the tablet.
    virtual bool InMenu() const = 0;
    /// On the couch.
    virtual bool IsSitting() const = 0;
    virtual void SitDown() = 0;
    virtual void ForceJump() = 0;
    /// In the tree house, where holding Back gives the animal up: shows how much of the hold is done, from 0 to 1;
    /// 0 takes the showing away.
    virtual void ShowGiveUpHold(float share) = 0;
    virtual void KillCharacter(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber, bool force) = 0;

    // The camera that follows it

    virtual void AddToFrame(ZoomCamera& camera) = 0;
    virtual void RemoveFromFrame(ZoomCamera& camera) = 0;
};

using AnimalRef = FacedRef<Character, PlayerAnimal>;

}  // namespace tarnwick
