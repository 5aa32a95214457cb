#pragma once

#include <string>
#include <utility>

#include "game/core/game_event_manager.h"

namespace tarnwick {

class Cursor;
class GameObject;
class Player;

/// A local player gained or lost its controller.
struct ControllerConnectionEvent : GameEvent {
    bool Connected;
    Ref<tarnwick::Player> Player;

    ControllerConnectionEvent(bool connected, Ref<tarnwick::Player> player) : Connected(connected), Player(player) {}
};

struct ControllerControlsCamera : GameEvent {
    int playerMaskNumber;

    explicit ControllerControlsCamera(int playerMaskNumber) : playerMaskNumber(playerMaskNumber) {}
};

struct LocalPlayerAddedEvent : GameEvent {
    Ref<Player> NewPlayer;

    explicit LocalPlayerAddedEvent(Ref<Player> newPlayer) : NewPlayer(newPlayer) {}
};

struct LocalPlayerRemovedEvent : GameEvent {
    Ref<Player> RemovedPlayer;

    explicit LocalPlayerRemovedEvent(Ref<Player> removedPlayer) : RemovedPlayer(removedPlayer) {}
};

/// The controller that joined the main menu is no longer the main one: the save lets go of its players.
struct MainControllerClearedEvent : GameEvent {};

/// The main local player was removed.
struct DrivingPlayerRemovedEvent : GameEvent {
    std::string abortReason;

    explicit DrivingPlayerRemovedEvent(std::string abortReason) : abortReason(std::move(abortReason)) {}
};

/// A platform user signed out.
struct PlatformPlayerRemovedEvent : GameEvent {
    Ref<Player> RemovedPlayer;

    explicit PlatformPlayerRemovedEvent(Ref<Player> removedPlayer) : RemovedPlayer(removedPlayer) {}
};

struct LobbyPlayerCreatedEvent : GameEvent {
    Ref<GameObject> LobbyPlayerObj;
    /// What the player was as it was created, for those that do not look into the lobby.
    bool local;
    int networkNumber;
    std::string playerName;

    LobbyPlayerCreatedEvent(Ref<GameObject> lobbyPlayerObj, bool local, int networkNumber, std::string playerName)
        : LobbyPlayerObj(lobbyPlayerObj),
          local(local),
          networkNumber(networkNumber),
          playerName(std::move(playerName)) {}
};

struct LobbyPlayerRemovedEvent : GameEvent {
    int PlayerNumber;

    explicit LobbyPlayerRemovedEvent(int playerNumber) : PlayerNumber(playerNumber) {}
};

struct GamePlayerRemovedEvent : GameEvent {
    int PlayerNetworkNumber;

    explicit GamePlayerRemovedEvent(int playerNetworkNumber) : PlayerNetworkNumber(playerNetworkNumber) {}
};

struct LobbyCursorCreatedEvent : GameEvent {
    Ref<GameObject> LobbyCursorObj;

    explicit LobbyCursorCreatedEvent(Ref<GameObject> lobbyCursorObj) : LobbyCursorObj(lobbyCursorObj) {}
};

struct NetworkCursorSpawnedEvent : GameEvent {
    Ref<Cursor> SpawnedCursor;

    explicit NetworkCursorSpawnedEvent(Ref<Cursor> spawnedCursor) : SpawnedCursor(spawnedCursor) {}
};

}  // namespace tarnwick
