#pragma once

#include <any>

#include "engine/net/net_types.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

/// The host has loaded the hub.
struct NetworkHostLobbyLoadedEvent : GameEvent {};

/// The host made a lobby player for a connection.
struct NetworkPlayerConnectEvent : GameEvent {
    ConnectionId PlayerConnection;
    int NetworkNumber;

    NetworkPlayerConnectEvent(ConnectionId playerConnection, int networkNumber)
        : PlayerConnection(playerConnection), NetworkNumber(networkNumber) {}
};

struct NetworkPlayerDisconnectEvent : GameEvent {
    int NetworkNumber;
    bool Kicked;

    NetworkPlayerDisconnectEvent(int networkNumber, bool kicked) : NetworkNumber(networkNumber), Kicked(kicked) {}
};

/// A game message arrived on this machine.
struct NetworkMessageReceivedEvent : GameEvent {
    NetMessage Message;
    std::any ReadMessage;

    NetworkMessageReceivedEvent(NetMessage message, std::any readMessage)
        : Message(message), ReadMessage(std::move(readMessage)) {}

    /// The decoded record, or null when it is of another class.
    template <class M>
    const M* Read() const {
        return std::any_cast<M>(&ReadMessage);
    }
};

/// On the host: a client's connection dropped.
struct NetworkClientDisconnectEvent : GameEvent {
    ConnectionId ConnectionToClient;

    explicit NetworkClientDisconnectEvent(ConnectionId connectionToClient) : ConnectionToClient(connectionToClient) {}
};

/// The answer to NetworkClientDisconnectEvent.
struct NetworkClientCleanedUpEvent : GameEvent {
    ConnectionId ConnectionToClient;

    explicit NetworkClientCleanedUpEvent(ConnectionId connectionToClient) : ConnectionToClient(connectionToClient) {}
};

struct NetworkStartHostEvent : GameEvent {
    ConnectionId Connection;

    explicit NetworkStartHostEvent(ConnectionId connection) : Connection(connection) {}
};

struct NetworkStopHostEvent : GameEvent {};

struct NetworkStartClientEvent : GameEvent {
    ConnectionId Connection;

    explicit NetworkStartClientEvent(ConnectionId connection) : Connection(connection) {}
};

/// The game message of class M that an event brings, or null: `if (auto* placed = MessageOf<MsgPiecePlaced>(e))`
template <class M>
const M* MessageOf(const GameEvent& e) {
    const auto* received = e.As<NetworkMessageReceivedEvent>();
    return received ? received->Read<M>() : nullptr;
}

}  // namespace tarnwick
