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
    bool connected;
    Ref<tarnwick::Player> player;

    ControllerConnectionEvent(bool connected, Ref<tarnwick::Player> player) : connected(connected), player(player) {}
};

struct ControllerControlsCamera : GameEvent {
    int playerMaskNumber;

    explicit ControllerControlsCamera(int playerMaskNumber) : playerMaskNumber(playerMaskNumber) {}
};

struct LocalPlayerAddedEvent : GameEvent {
    Ref<Player> newPlayer;

    explicit LocalPlayerAddedEvent(Ref<Player> newPlayer) : newPlayer(newPlayer) {}
};

struct LocalPlayerRemovedEvent : GameEvent {
    Ref<Player> removedPlayer;

    explicit LocalPlayerRemovedEvent(Ref<Player> removedPlayer) : removedPlayer(removedPlayer) {}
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
    Ref<Player> removedPlayer;

    explicit PlatformPlayerRemovedEvent(Ref<Player> removedPlayer) : removedPlayer(removedPlayer) {}
};

struct LobbyPlayerCreatedEvent : GameEvent {
    Ref<GameObject> lobbyPlayerObj;
    /// What the player was as it was created, for those that do not look into the lobby.
    bool local;
    int networkNumber;
    std::string playerName;

    LobbyPlayerCreatedEvent(Ref<GameObject> lobbyPlayerObj, bool local, int networkNumber, std::string playerName)
        : lobbyPlayerObj(lobbyPlayerObj),
          local(local),
          networkNumber(networkNumber),
          playerName(std::move(playerName)) {}
};

struct LobbyPlayerRemovedEvent : GameEvent {
    int playerNumber;

    explicit LobbyPlayerRemovedEvent(int playerNumber) : playerNumber(playerNumber) {}
};

struct GamePlayerRemovedEvent : GameEvent {
    int playerNetworkNumber;

    explicit GamePlayerRemovedEvent(int playerNetworkNumber) : playerNetworkNumber(playerNetworkNumber) {}
};

struct LobbyCursorCreatedEvent : GameEvent {
    Ref<GameObject> lobbyCursorObj;

    explicit LobbyCursorCreatedEvent(Ref<GameObject> lobbyCursorObj) : lobbyCursorObj(lobbyCursorObj) {}
};

struct NetworkCursorSpawnedEvent : GameEvent {
    Ref<Cursor> spawnedCursor;

    explicit NetworkCursorSpawnedEvent(Ref<Cursor> spawnedCursor) : spawnedCursor(spawnedCursor) {}
};

}  // namespace tarnwick
