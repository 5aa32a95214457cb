#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/net/message_handlers.h"
#include "engine/net/transport.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

class NetIdentity;

/// The serving side of a session. It always has a client of its own, connection 0, with which it shares every object.
/// What it sends reaches each client as one ordered stream. While it is not active, sending does nothing.
class NetHost {
public:
    struct Options {
        /// Without this no socket is opened.
        bool listen = false;
        /// Empty for every interface.
        std::string address;
        int port = 0;
        TransportConfig transport;
        /// Whether a client that shows this ticket may enter; empty lets everybody in.
        std::function<bool(const std::string& ticket)> admit;
    };

    /// Also starts the host's own client and spawns the scene's objects. False when the port cannot be opened or a
    /// session is running.
    static bool Start(const Options& options);
    static void Stop();
    static bool IsActive();
    static bool IsListening();
    static int Port();

    // Connections

    /// In the order they came, the host's own first.
    static std::vector<ConnectionId> Connections();
    static std::string TicketOf(ConnectionId connection);
    static int RoundTripMs(ConnectionId connection);
    /// Reads no more from it, and ends it at the end of the frame. The host's own connection stays.
    static void Disconnect(ConnectionId connection);

    /// The connection has been sent every object.
    static Signal<ConnectionId> connected;
    /// The connection still owns its objects; afterwards they are the host's.
    static Signal<ConnectionId> disconnected;
    /// What was wrong with its data. `disconnected` follows.
    static Signal<ConnectionId, const std::string&> faulted;

    // Messages. A payload that is too long throws std::length_error.

    static MessageHandlers& Handlers();
    static void SendToAll(MessageId id, ByteView payload);
    static void SendTo(ConnectionId connection, MessageId id, ByteView payload);

    // Objects. Destroying a spawned object on the host destroys it everywhere.

    /// Makes an instance of a template appear on every client, with its state and position. For an object that is
    /// spawned already, it only passes on the authority, if an owner is given. False when this machine does not host.
    static bool Spawn(GameObject& object, ConnectionId owner = kNoConnection);
    /// Hands the object to a connection; with kNoConnection, or one that has ended, back to the host.
    static void SetOwner(GameObject& object, ConnectionId owner);
    static std::vector<Ref<GameObject>> OwnedBy(ConnectionId connection);

    // For the layer itself.

    static void SpawnPlayer(GameObject& object, ConnectionId owner, int controllerId);
    /// Sends the full state of what is spawned again, and spawns what came with the scene.
    static void SpawnScene();
    static void NoteChanged(NetIdentity& identity);
    static void SendToRemotes(MessageId id, ByteView payload);
    static void SendUnreliable(MessageId id, ByteView payload, ConnectionId except);
    static void ReceiveFromOwnClient(MessageId id, ByteView payload);
    static void Poll();
    static void Flush();

private:
    class Session;
    static std::shared_ptr<Session> session;
};

}  // namespace tarnwick
