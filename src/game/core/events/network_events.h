#pragma once

#include <any>

#include "engine/net/net_types.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

/// The host has loaded the hub.
struct NetworkHostLobbyLoadedEvent : GameEvent {};

/// The host made a lobby player for a connection.
struct NetworkPlayerConnectEvent : GameEvent {
    ConnectionId playerConnection;
    int networkNumber;

    NetworkPlayerConnectEvent(ConnectionId playerConnection, int networkNumber)
        : playerConnection(playerConnection), networkNumber(networkNumber) {}
};

struct NetworkPlayerDisconnectEvent : GameEvent {
    int networkNumber;
    bool kicked;

    NetworkPlayerDisconnectEvent(int networkNumber, bool kicked) : networkNumber(networkNumber), kicked(kicked) {}
};

/// A game message arrived on this machine.
struct NetworkMessageReceivedEvent : GameEvent {
    NetMessage message;
    std::any readMessage;

    NetworkMessageReceivedEvent(NetMessage message, std::any readMessage)
        : message(message), readMessage(std::move(readMessage)) {}

    /// The decoded record, or null when it is of another class.
    template <class M>
    const M* Read() const {
        return std::any_cast<M>(&readMessage);
    }
};

/// On the host: a client's connection dropped.
struct NetworkClientDisconnectEvent : GameEvent {
    ConnectionId connectionToClient;

    explicit NetworkClientDisconnectEvent(ConnectionId connectionToClient) : connectionToClient(connectionToClient) {}
};

/// The answer to NetworkClientDisconnectEvent.
struct NetworkClientCleanedUpEvent : GameEvent {
    ConnectionId connectionToClient;

    explicit NetworkClientCleanedUpEvent(ConnectionId connectionToClient) : connectionToClient(connectionToClient) {}
};

struct NetworkStartHostEvent : GameEvent {
    ConnectionId connection;

    explicit NetworkStartHostEvent(ConnectionId connection) : connection(connection) {}
};

struct NetworkStopHostEvent : GameEvent {};

struct NetworkStartClientEvent : GameEvent {
    ConnectionId connection;

    explicit NetworkStartClientEvent(ConnectionId connection) : connection(connection) {}
};

/// The game message of class M that an event brings, or null: `if (auto* placed = MessageOf<MsgPiecePlaced>(e))`
template <class M>
const M* MessageOf(const GameEvent& e) {
    const auto* received = e.As<NetworkMessageReceivedEvent>();
    return received ? received->Read<M>() : nullptr;
}

}  // namespace tarnwick
