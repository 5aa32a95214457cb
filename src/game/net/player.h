#pragma once

#include "engine/core/ref.h"
#include "game/core/game_phase.h"
#include "game/net/player_animal.h"
#include "game/net/player_cursor.h"

namespace tarnwick {

class Controller;
class GamePlayer;
class LobbyPlayer;

/// Somebody who sits at this device. It ties a controller to the objects that act for its player, so that input
/// reaches exactly those. PlayerManager owns it.
class Player : public Object {
public:
    /// From 1; also its controller id in a session.
    const int number;
    int turnOrder = 0;
    GamePhase freeplayPhase{};
    bool hotseatPlayer = false;
    /// No longer in the player list.
    bool removed = false;
    bool loggedOut = false;
    /// It has a lobby player.
    bool connected = false;

    // Read these freely, but write them through their setters.
    Ref<Controller> controller;
    AnimalRef character;
    CursorRef cursor;
    Ref<LobbyPlayer> assocLobbyPlayer;
    Ref<GamePlayer> assocGamePlayer;

    explicit Player(int number) : number(number) {}

    /// Takes the character and the cursor along, but not the lobby player.
    void SetUseController(Ref<Controller> value);
    /// Its controller has gone: announces the loss while the receivers and animals are still there, then drops them
    /// and the controller.
    void LoseController();

    // Without a controller these only store the object.
    void SetPlayerCharacter(AnimalRef value);
    void SetPlayerCursor(CursorRef value);
    void SetAssociatedLobbyPlayer(Ref<LobbyPlayer> value);
    void SetAssociatedGamePlayer(Ref<GamePlayer> value);

    /// Lets go of everything in the session; `full` also resets the controller and lets go of that.
    void Reset(bool full);
};

}  // namespace tarnwick
