/*
 * Runs the host end of a session: Poll takes events from the transport, greets newcomers and
 * dispatches the frames of those admitted, and Flush closes what is due and sends out changes,
 * despawns and the outboxes. Reliable sends to clients let pending state changes go first, so a
 * call finds the values it was made with. Disconnect only marks a remote, and the closing happens
 * in Flush. The host's own client is no remote: it gets its frames through NetClient's queue and
 * hands its own over in memory.
 */
#include "engine/net/net_host.h"

#include "engine/net/net_client.h"
#include "engine/net/net_identity.h"
#include "engine/net/net_objects.h"
#include "engine/net/outbox.h"
#include "engine/net/position_smoother.h"
#include "engine/net/protocol.h"

namespace tarnwick {
namespace {

// Bounds the time that a flood can take from one frame.
constexpr int kMaxPacketsPerFrame = 1024;
constexpr float kSecondsToSayHello = 10;

// Lives from the transport's connect event until Close. Until it is admitted it gets no
// broadcasts; once closing it gets nothing new, but what its outbox holds is still flushed.
struct Remote {
    Outbox outbox;
    float arrivedAt = 0;
    bool admitted = false;
    bool closing = false;
    std::string ticket{};
};

}  // namespace

/// A handler may stop the host at any time, so whoever runs one holds the session and checks `stopped` afterwards.
class NetHost::Session : public Object {
public:
    std::unique_ptr<Transport> transport;
    // When empty, every client of the right version is admitted.
    std::function<bool(const std::string&)> admit;
    /// A remote's connection id is its transport's peer id.
    std::map<ConnectionId, Remote> remotes;
    // Objects can be destroyed before the next send, which skips them. One object may be listed
    // more than once, as each of its components notes it separately.
    std::vector<Ref<NetIdentity>> changed;
    // Starts at 1 because 0 means not spawned.
    NetId nextNetId = 1;
    // Tells code that still holds this session that it is no longer the current one.
    bool stopped = false;

    void SetHandlers() {
        using Kind = NetCall::Kind;
        Handlers().Set(protocol::kCommand, *this, [](const NetMessage& message, NetReader& reader) {
            NetIdentity::DeliverCall(Kind::Command, reader, message.connection);
        });
        // A remote's client call gets as far as NetCall::Receive, which turns it down because of
        // its sender.
        Handlers().Set(protocol::kClientCall, *this, [](const NetMessage& message, NetReader& reader) {
            NetIdentity::DeliverCall(Kind::ClientCall, reader, message.connection);
        });
        Handlers().Set(protocol::kMotion, *this, PositionSmoother::ReceiveOnHost);
    }

    // The host's own client has no entry here, so callers test for kOwnConnection separately.
    Remote* FindOpen(ConnectionId connection) {
        const auto found = remotes.find(connection);
        return found != remotes.end() && found->second.admitted && !found->second.closing ? &found->second : nullptr;
    }

    void Broadcast(ByteView frame, Delivery delivery = Delivery::Reliable, ConnectionId except = kNoConnection) {
        for (auto& [connection, remote] : remotes) {
            if (remote.admitted && !remote.closing && connection != except) remote.outbox.Add(frame, delivery);
        }
    }

    /// Comes before everything else that is sent, which keeps values in step with the calls that follow them.
    void SendChanges() {
        // The list is swapped out first, so anything noted during the loop goes onto a fresh list
        // and the loop is not disturbed.
        for (const auto& identity : std::exchange(changed, {})) {
            if (!identity) continue;
            for (const Bytes& change : identity->TakeChanges()) {
                // Each change is guarded on its own, so one that is too long does not hold up the
                // others.
                SendState(*identity, [&] { Broadcast(Frame::Encode(protocol::kStateChange, change)); });
            }
        }
    }

    void SendSpawn(const NetIdentity& identity, ConnectionId connection) {
        Remote* remote = FindOpen(connection);
        if (!remote) return;
        SendChanges();
        SendState(identity, [&] {
            // Encoded for each remote separately, because the message says whether its receiver
            // owns the object.
            const Bytes payload = Encode(identity.DescribeFor(connection));
            remote->outbox.Add(Frame::Encode(protocol::kSpawn, payload), Delivery::Reliable);
        });
    }

    void SendSpawnToAll(const NetIdentity& identity) {
        for (const auto& [connection, remote] : remotes) SendSpawn(identity, connection);
    }

    void Handle(const Transport::Event& event) {
        switch (event.kind) {
            case Transport::Event::Kind::Connected:
                remotes.emplace(event.peer, Remote{Outbox(*transport, event.peer), Time::Real()});
                break;
            case Transport::Event::Kind::Received: Receive(event.peer, event.packet); break;
            case Transport::Event::Kind::Disconnected: Close(event.peer); break;
        }
    }

    void CloseWhatIsDue() {
        // Collected first, because Close erases from the map that this loop walks.
        std::vector<ConnectionId> due;
        for (const auto& [connection, remote] : remotes) {
            // A remote that arrived at 5.0 and is still not admitted becomes due just after 15.0.
            const bool silent = !remote.admitted && Time::Real() - remote.arrivedAt > kSecondsToSayHello;
            if (remote.closing || silent) due.push_back(connection);
        }
        for (const ConnectionId connection : due) Close(connection);
    }

private:
    // Only an owner's commands can blow an object's state up beyond what a message holds.
    void SendState(const NetIdentity& identity, const std::function<void()>& send) {
        try {
            send();
        } catch (const std::length_error& error) {
            Log::Error("[Net] The state of {} cannot be sent: {}", identity.SceneObject().Name(), error.what());
            // If no remote owns the object, this finds no entry and the error in the log is all
            // that happens.
            Disconnect(identity.owner);
        }
    }

    bool IsReading(ConnectionId connection) const {
        const auto found = remotes.find(connection);
        return !stopped && found != remotes.end() && !found->second.closing;
    }

    void Receive(ConnectionId connection, ByteView packet) {
        try {
            for (const Frame& frame : Frame::Split(packet)) {
                // Runs what the previous frame queued for the host's own client, which keeps its
                // calls in order with the commands. Such a call may stop the host or drop this
                // remote, so the check comes after it.
                NetClient::HandleQueued();
                if (!IsReading(connection)) return;
                if (!remotes.at(connection).admitted) {
                    Greet(connection, frame);
                } else if (const auto fault = Handlers().Dispatch({frame.id, connection}, frame.payload)) {
                    throw MalformedData(*fault);
                }
            }
        } catch (const MalformedData& fault) {
            // The handler may have stopped the host or dropped this remote before the fault
            // surfaced; then there is nothing left to report.
            if (!IsReading(connection)) return;
            Disconnect(connection);
            faulted.Emit(connection, fault.what());
        }
    }

    void Greet(ConnectionId connection, const Frame& frame) {
        if (frame.id != protocol::kHello) throw MalformedData("the first message is no greeting");
        // Another build's greeting may hold anything after its version.
        const auto version = NetReader(frame.payload).Read<std::uint32_t>();
        if (version != protocol::Version()) {
            Log::Warning("[Net] Connection {} runs version {:08X}, not {:08X}.", connection, version,
                         protocol::Version());
            return Refuse(connection, Refusal::OtherVersion);
        }
        const auto hello = NetReader(frame.payload).ReadLast<protocol::Hello>();
        // Starts false, so a check that does not run to its end admits nobody.
        bool welcome = false;
        Guarded("the host's admission check", [&] { welcome = !admit || admit(hello.ticket); });
        if (!welcome) {
            Log::Warning("[Net] Connection {} was not admitted.", connection);
            return Refuse(connection, Refusal::Ticket);
        }

        // Sent before the newcomer is admitted, so it does not get changes to objects it has not
        // been told about; its spawns carry the full state.
        SendChanges();
        Remote& remote = remotes.at(connection);
        remote.admitted = true;
        remote.ticket = hello.ticket;
        // Must precede the spawns: the client takes its connection id from this and uses it to set
        // the owner of what it spawns.
        SendTo(connection, protocol::kWelcome, Encode(connection));
        for (const auto& identity : NetObjects::All()) SendSpawn(*identity, connection);
        // Comes last, so a listener can already make calls on objects that the new client has been
        // sent.
        connected.Emit(connection);
    }

    /// The client learns why before the link closes.
    void Refuse(ConnectionId connection, Refusal reason) {
        // Put straight into the outbox, because SendTo passes over a remote that is not admitted.
        remotes.at(connection).outbox.Add(Frame::Encode(protocol::kRefused, Encode(reason)), Delivery::Reliable);
        Disconnect(connection);
    }

    void Close(ConnectionId connection) {
        const auto found = remotes.find(connection);
        if (stopped || found == remotes.end()) return;
        Remote& remote = found->second;
        // Set before the signal, so that sends from a listener skip this remote.
        remote.closing = true;
        remote.outbox.Flush();
        transport->Disconnect(connection);
        // Emitted before the entry is erased, so a listener can still ask for the ticket. A remote
        // that was never admitted leaves without a notice.
        if (remote.admitted) disconnected.Emit(connection);
        remotes.erase(connection);

        for (const auto& identity : NetObjects::All()) {
            const bool isPlayer = identity && identity->playerControllerId >= 0;
            // Objects left behind fall back to the host, but a player's object keeps its former
            // owner's id.
            if (identity && identity->owner == connection && !isPlayer) identity->SetOwner(kNoConnection);
        }
    }
};

std::shared_ptr<NetHost::Session> NetHost::session;
Signal<ConnectionId> NetHost::connected;
Signal<ConnectionId> NetHost::disconnected;
Signal<ConnectionId, const std::string&> NetHost::faulted;

bool NetHost::Start(const Options& options) {
    // True for a running host as well, since that has a client of its own.
    if (NetClient::IsActive()) return false;
    // Without listening the session has no transport and so no remotes, but everything else works
    // as usual.
    auto transport = options.listen ? Transport::Listen(options.address, options.port, options.transport) : nullptr;
    if (options.listen && !transport) {
        Log::Error("[Net] Cannot listen on port {}.", options.port);
        return false;
    }
    session = std::make_shared<Session>();
    session->transport = std::move(transport);
    session->admit = options.admit;
    session->SetHandlers();

    // Started before the scene is spawned, so that a command called from OnSpawned finds an active
    // client.
    NetClient::StartOnHost();
    SpawnScene();
    connected.Emit(kOwnConnection);
    return true;
}

void NetHost::Stop() {
    if (!session) return;
    for (auto& [connection, remote] : session->remotes) remote.outbox.Flush();
    session->stopped = true;
    // Cleared before the call below, which would otherwise come straight back here.
    session = nullptr;
    NetClient::Stop();
}

bool NetHost::IsActive() { return session != nullptr; }

bool NetHost::IsListening() { return session && session->transport; }

int NetHost::Port() { return IsListening() ? session->transport->Port() : 0; }

std::vector<ConnectionId> NetHost::Connections() {
    if (!session) return {};
    std::vector<ConnectionId> connections{kOwnConnection};
    for (const auto& [connection, remote] : session->remotes) {
        if (session->FindOpen(connection)) connections.push_back(connection);
    }
    return connections;
}

// Also empty for a remote that has not been admitted yet, since the ticket is stored on admission.
std::string NetHost::TicketOf(ConnectionId connection) {
    return session && session->remotes.contains(connection) ? session->remotes.at(connection).ticket : "";
}

int NetHost::RoundTripMs(ConnectionId connection) {
    return IsListening() ? session->transport->RoundTripMs(connection) : 0;
}

// Only marks the remote. SendState can get here while SendSpawnToAll is walking the remotes, and
// erasing an entry then would break that loop.
void NetHost::Disconnect(ConnectionId connection) {
    if (session && session->remotes.contains(connection)) session->remotes.at(connection).closing = true;
}

MessageHandlers& NetHost::Handlers() {
    static MessageHandlers handlers;
    return handlers;
}

void NetHost::SendToAll(MessageId id, ByteView payload) {
    SendToRemotes(id, payload);
    SendTo(kOwnConnection, id, payload);
}

void NetHost::SendToRemotes(MessageId id, ByteView payload) {
    if (!session) return;
    session->SendChanges();
    session->Broadcast(Frame::Encode(id, payload));
}

void NetHost::SendTo(ConnectionId connection, MessageId id, ByteView payload) {
    if (!session) return;
    // Encoded first, so a payload that is too long throws before anything is sent.
    const Bytes frame = Frame::Encode(id, payload);
    session->SendChanges();
    // Only queued: even the host's own client handles the message later, not inside this call.
    if (connection == kOwnConnection) NetClient::Queue({id, Bytes(payload.begin(), payload.end())});
    if (Remote* remote = session->FindOpen(connection)) remote->outbox.Add(frame, Delivery::Reliable);
}

void NetHost::SendUnreliable(MessageId id, ByteView payload, ConnectionId except) {
    if (session) session->Broadcast(Frame::Encode(id, payload), Delivery::Unreliable, except);
}

bool NetHost::Spawn(GameObject& object, ConnectionId owner) {
    if (!session) {
        Log::Error("[Net] Only the host can spawn {}.", object.Name());
        return false;
    }
    NetIdentity& identity = NetIdentity::Of(object);
    if (identity.netId != 0) {
        // Spawning again with no owner named leaves the present owner in place.
        if (owner != kNoConnection) SetOwner(object, owner);
        return true;
    }
    // An owner that is gone, closing or not yet admitted counts as none.
    identity.owner = owner == kOwnConnection || session->FindOpen(owner) ? owner : kNoConnection;
    identity.Bind(session->nextNetId++);
    session->SendSpawnToAll(identity);
    // Remotes have been sent the object by now, so a client call made in OnSpawned reaches it
    // there.
    identity.AnnounceSpawned();
    return true;
}

void NetHost::SpawnPlayer(GameObject& object, ConnectionId owner, int controllerId) {
    NetIdentity& identity = NetIdentity::Of(object);
    // Set before Spawn, so that the spawn message can carry the player's number.
    identity.playerControllerId = controllerId;
    identity.isOwnPlayer = owner == kOwnConnection;
    Spawn(object, owner);
}

void NetHost::SpawnScene() {
    if (!session) return;
    // Clients that know these objects already take this as a refresh of state and owner.
    for (const auto& identity : NetObjects::All()) session->SendSpawnToAll(*identity);
    NetObjects::ReleaseSceneObjects();
    for (const auto& identity : NetObjects::UnspawnedSceneObjects()) {
        // Spawning one object can run code that destroys a later one, so each is tested before
        // use.
        if (identity) Spawn(identity->SceneObject());
    }
}

void NetHost::SetOwner(GameObject& object, ConnectionId owner) {
    const Ref<NetIdentity> identity = NetObjects::FindIdentity(NetObjects::IdOf(object));
    if (!session || !identity) return;
    if (owner != kOwnConnection && !session->FindOpen(owner)) owner = kNoConnection;
    if (identity->owner == owner) return;

    if (session->FindOpen(identity->owner)) {
        // When an object passes from connection 2 to 3, 2 is sent false and 3 is sent true; other
        // clients are told nothing.
        SendTo(identity->owner, protocol::kOwnership, Encode(identity->netId, false));
    }
    if (session->FindOpen(owner)) SendTo(owner, protocol::kOwnership, Encode(identity->netId, true));
    identity->SetOwner(owner);
}

std::vector<Ref<GameObject>> NetHost::OwnedBy(ConnectionId connection) {
    std::vector<Ref<GameObject>> owned;
    for (const auto& identity : NetObjects::All()) {
        if (identity->owner == connection) owned.push_back(identity->SceneObject());
    }
    return owned;
}

void NetHost::NoteChanged(NetIdentity& identity) { session->changed.push_back(identity); }

// Runs inside NetClient::Send, so the handler is done before the caller goes on. A fault is only
// logged, as there is no link to close.
void NetHost::ReceiveFromOwnClient(MessageId id, ByteView payload) {
    if (const auto fault = Handlers().Dispatch({id, kOwnConnection}, payload)) {
        Log::Error("[Net] The host's own client sent malformed data: {}", *fault);
    }
}

void NetHost::Poll() {
    // Keeps the session alive when a handler stops the host; the loop then ends on `stopped`.
    // Events beyond the limit wait for the next frame.
    const auto running = session;
    if (!IsListening()) return;
    for (int packets = 0; packets < kMaxPacketsPerFrame && !running->stopped; ++packets) {
        const auto event = running->transport->Poll();
        if (!event) break;
        running->Handle(*event);
    }
}

void NetHost::Flush() {
    const auto running = session;
    if (!running) return;
    running->CloseWhatIsDue();
    // Closing emits `disconnected`, and a listener may have stopped the host.
    if (running->stopped) return;

    running->SendChanges();
    // Taken after the state changes are queued, so a remote hears of changes first and of despawns
    // afterwards. The outboxes follow, so that all of it leaves in this frame.
    for (const NetId id : NetObjects::TakeDestroyed()) SendToRemotes(protocol::kDespawn, Encode(id));
    for (auto& [connection, remote] : running->remotes) remote.outbox.Flush();
    if (running->transport) running->transport->Flush();
}

}  // namespace tarnwick
