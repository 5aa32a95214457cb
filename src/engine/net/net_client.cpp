/*
 * Runs the client end of a session: frames from the transport, or queued in memory by a host on
 * the same machine, land in one inbox and are dispatched from there to handlers that spawn, update
 * and destroy objects. Poll fills and drains the inbox, while Flush pushes out what Send has put
 * in the outbox. On the host there is neither transport nor outbox, so Send calls straight into
 * NetHost. Poll and HandleQueued hold their own pointer to the session, because a handler may call
 * Stop.
 */
#include "engine/net/net_client.h"

#include <deque>

#include "engine/net/net_host.h"
#include "engine/net/net_identity.h"
#include "engine/net/net_objects.h"
#include "engine/net/outbox.h"
#include "engine/net/position_smoother.h"
#include "engine/net/protocol.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

// Handlers on the host that keep answering each other must not stop the frame for good.
constexpr int kMaxFramesAtOnce = 100'000;
// Each frame's length and id before its payload.
constexpr std::uint64_t kFrameHeader = 4;

// These live outside the session, so the totals carry on across Stop and Start.
std::uint64_t bytesSent = 0, bytesReceived = 0;

}  // namespace

/// A handler may stop the client at any time, so whoever runs one holds the session and checks `state` afterwards.
class NetClient::Session : public Object {
public:
    enum class State { Connecting, Connected, Ended };

    // A refusal leaves this at Connecting; the link that closes afterwards is what ends the
    // session.
    State state = State::Connecting;
    ConnectionId connection = kNoConnection;
    /// These two are empty on the host.
    std::unique_ptr<Transport> transport;
    // Built on the transport and declared after it, so it is destroyed first.
    std::optional<Outbox> outbox;
    std::string ticket;
    std::deque<Frame> inbox;
    std::map<std::string, Template> spawnables;
    bool paused = false;
    // Acted on only once the inbox is empty, so that what came before the loss, such as a refusal,
    // is still handled.
    bool linkClosed = false;
    Refusal refusal = Refusal::None;

    void SetHandlers() {
        SetHandler(protocol::kRefused, &Session::OnRefused);
        SetHandler(protocol::kWelcome, &Session::OnWelcome);
        SetHandler(protocol::kSpawn, &Session::OnSpawn);
        SetHandler(protocol::kDespawn, &Session::OnDespawn);
        SetHandler(protocol::kStateChange, &Session::OnStateChange);
        SetHandler(protocol::kListChange, &Session::OnListChange);
        SetHandler(protocol::kOwnership, &Session::OnOwnership);
        SetHandler(protocol::kClientCall, &Session::OnClientCall);
        SetHandler(protocol::kCommand, &Session::OnCommand);
        Handlers().Set(protocol::kMotion, *this, PositionSmoother::ReceiveOnClient);
    }

    // Only queues frames. A packet that cannot be split throws MalformedData, which Poll catches.
    void ReadTransport() {
        while (const auto event = transport->Poll()) {
            if (event->kind == Transport::Event::Kind::Connected) {
                const protocol::Hello hello{.ticket = ticket};
                outbox->Add(Frame::Encode(protocol::kHello, Encode(hello)), Delivery::Reliable);
            }
            if (event->kind == Transport::Event::Kind::Disconnected) linkClosed = true;
            bytesReceived += event->packet.size();
            for (Frame& frame : Frame::Split(event->packet)) {
                // Motion that arrives during a pause is dropped, so it does not pile up;
                // everything else waits in order.
                if (!paused || frame.id != protocol::kMotion) inbox.push_back(std::move(frame));
            }
        }
    }

    void HandleInbox() {
        // The conditions are tested again before each frame, because the handler just run may have
        // stopped or paused the client. Frames beyond the limit stay queued for the next call.
        for (int count = 0; count < kMaxFramesAtOnce && state != State::Ended && !paused && !inbox.empty(); ++count) {
            // Taken out before dispatch, so a handler that gets back here through HandleQueued
            // goes on with the next frame and does not repeat this one.
            const Frame frame = std::move(inbox.front());
            inbox.pop_front();
            if (const auto fault = Handlers().Dispatch({frame.id, connection}, frame.payload)) Fail(*fault);
        }
        // A pause or the frame limit can leave frames behind; the end then waits for a later call.
        if (linkClosed && inbox.empty()) End();
    }

    // With a transport, a fault ends the session; on the host it is logged and the next frame
    // follows. If a `faulted` listener calls Stop, the state is already Ended, so End stays
    // silent.
    void Fail(const std::string& fault) {
        if (!transport) return Log::Error("[Net] The host sent malformed data to its own client: {}", fault);
        transport->Disconnect(Transport::kHostPeer);
        faulted.Emit(fault);
        End();
    }

private:
    void SetHandler(MessageId id, void (Session::*handler)(NetReader&)) {
        Handlers().Set(id, *this, [this, handler](const NetMessage&, NetReader& reader) { (this->*handler)(reader); });
    }

    void End() {
        // The exchange keeps a second call from emitting again. Stop sets Ended itself, so a
        // deliberate stop gives no notice.
        if (std::exchange(state, State::Ended) != State::Ended) disconnected.Emit();
    }

    void OnRefused(NetReader& reader) {
        const auto reason = reader.ReadLast<Refusal>();
        // Any value but OtherVersion counts as Ticket, so an unknown reason still shows up as a
        // refusal.
        refusal = reason == Refusal::OtherVersion ? reason : Refusal::Ticket;
        Log::Warning("[Net] The host turned this client away: {}.",
                     refusal == Refusal::OtherVersion ? "it runs another version" : "it did not take the ticket");
    }

    // Id and state are set before the signal, so listeners can send at once. On the host both were
    // set by StartOnHost, and this only gives the notice.
    void OnWelcome(NetReader& reader) {
        connection = reader.ReadLast<ConnectionId>();
        state = State::Connected;
        connected.Emit();
    }

    void OnSpawn(NetReader& reader) {
        const auto spawn = reader.ReadLast<protocol::Spawn>();
        const ConnectionId owner = spawn.ownedByReceiver ? connection : kNoConnection;
        // NetHost::SpawnScene sends objects that are already spawned once more; a known id takes
        // the new state and owner and gets no second copy.
        if (const Ref<NetIdentity> known = NetObjects::FindIdentity(spawn.netId)) {
            known->ApplyFullState(spawn.states);
            known->SetOwner(owner);
            return;
        }

        const Ref<NetIdentity> identity = spawn.sceneId != 0 ? WakeSceneObject(spawn) : MakeFromTemplate(spawn);
        if (!identity) return;
        identity->owner = owner;
        identity->playerControllerId = spawn.playerControllerId;
        // An owned object with controller id 0 is one of this machine's players; with -1 it is
        // merely owned.
        identity->isOwnPlayer = spawn.ownedByReceiver && spawn.playerControllerId >= 0;
        identity->Bind(spawn.netId);
        identity->ApplyFullState(spawn.states);
        // Comes last, so OnSpawned finds the id, state and owner in place.
        identity->AnnounceSpawned();
    }

    static Ref<NetIdentity> WakeSceneObject(const protocol::Spawn& spawn) {
        for (const auto& identity : NetObjects::UnspawnedSceneObjects()) {
            if (identity->sceneId != spawn.sceneId) continue;
            // Anything else is where the scene put it, under a parent that may be on the move.
            if (identity->GetComponent<PositionSmoother>()) identity->SceneObject().SetPosition(spawn.position);
            identity->Release();
            return identity;
        }
        Log::Warning("[Net] The host spawned scene object {:08X}, which is not here.", spawn.sceneId);
        return nullptr;
    }

    // A template registered for this session wins over one of the same name in Templates. On null,
    // OnSpawn drops the message and the session goes on.
    Ref<NetIdentity> MakeFromTemplate(const protocol::Spawn& spawn) const {
        const auto registered = spawnables.find(spawn.templateName);
        const Template source =
            registered != spawnables.end() ? registered->second : Templates::Find(spawn.templateName);
        if (!source) {
            Log::Error("[Net] The host spawned \"{}\", which is not a known template.", spawn.templateName);
            return nullptr;
        }
        const Ref<GameObject> object = Instantiate(source, spawn.position);
        return object ? &NetIdentity::Of(*object) : nullptr;
    }

    void OnDespawn(NetReader& reader) { Destroy(NetObjects::Find(reader.ReadLast<NetId>())); }

    void OnStateChange(NetReader& reader) {
        if (const auto identity = NetObjects::FindIdentity(reader.Read<NetId>())) identity->ApplyChanges(reader);
    }

    void OnListChange(NetReader& reader) { NetIdentity::DeliverListChange(reader); }

    void OnOwnership(NetReader& reader) {
        const Ref<NetIdentity> identity = NetObjects::FindIdentity(reader.Read<NetId>());
        const bool owned = reader.ReadLast<bool>();
        if (identity) identity->SetOwner(owned ? connection : kNoConnection);
    }

    void OnClientCall(NetReader& reader) {
        // NetCall::Receive turns down a client call from any other sender than kOwnConnection, so
        // that is what the host's calls are passed on as.
        NetIdentity::DeliverCall(NetCall::Kind::ClientCall, reader, kOwnConnection);
    }

    void OnCommand(NetReader& reader) { NetIdentity::DeliverCall(NetCall::Kind::Command, reader, kOwnConnection); }
};

std::shared_ptr<NetClient::Session> NetClient::session;
Signal<> NetClient::connected;
Signal<> NetClient::disconnected;
Signal<const std::string&> NetClient::faulted;

// True means only that the attempt has begun. A lost session still counts as running, so
// connecting again needs Stop first.
bool NetClient::Start(const Options& options) {
    auto transport = session ? nullptr : Transport::Connect(options.address, options.port, options.transport);
    if (!transport) return false;
    session = std::make_shared<Session>();
    session->transport = std::move(transport);
    session->outbox.emplace(*session->transport, Transport::kHostPeer);
    session->ticket = options.ticket;
    session->SetHandlers();
    return true;
}

// Connected from the start, so Send works before the queued welcome is handled.
void NetClient::StartOnHost() {
    session = std::make_shared<Session>();
    session->state = Session::State::Connected;
    session->connection = kOwnConnection;
    session->SetHandlers();
    // The notice waits for the next frame like any other client's, so that whoever starts the host can finish first.
    Queue({protocol::kWelcome, Encode(kOwnConnection)});
}

void NetClient::Stop() {
    // NetHost::Stop clears its own session and then calls back here, where this test fails and the
    // rest runs.
    if (NetHost::IsActive()) return NetHost::Stop();
    if (!session) return;
    Flush();
    // A HandleInbox further up the stack may still hold this session; the state makes its loop
    // end.
    session->state = Session::State::Ended;
    session = nullptr;
    NetObjects::EndSession();
}

bool NetClient::IsActive() { return session != nullptr; }

Refusal NetClient::RefusedFor() { return session ? session->refusal : Refusal::None; }

bool NetClient::IsConnected() { return session && session->state == Session::State::Connected; }

ConnectionId NetClient::Connection() { return session ? session->connection : kNoConnection; }

int NetClient::RoundTripMs() {
    return IsConnected() && session->transport ? session->transport->RoundTripMs(Transport::kHostPeer) : 0;
}

int NetClient::SilentMs() {
    return IsConnected() && session->transport ? session->transport->SilentMs(Transport::kHostPeer) : 0;
}

MessageHandlers& NetClient::Handlers() {
    static MessageHandlers handlers;
    return handlers;
}

std::uint64_t NetClient::BytesSent() { return bytesSent; }

std::uint64_t NetClient::BytesReceived() { return bytesReceived; }

void NetClient::Send(MessageId id, ByteView payload) {
    if (!IsConnected()) return;
    // Encoded on the host too, where only the size is used, so that the length limit and the byte
    // count are the same as for a remote client.
    const Bytes frame = Frame::Encode(id, payload);
    bytesSent += frame.size();
    if (session->outbox) {
        session->outbox->Add(frame, Delivery::Reliable);
    } else {
        NetHost::ReceiveFromOwnClient(id, payload);
    }
}

void NetClient::SendUnreliable(MessageId id, ByteView payload) {
    if (!IsConnected() || !session->outbox) return;
    // A payload of 20 bytes counts as 24.
    bytesSent += kFrameHeader + payload.size();
    session->outbox->Add(Frame::Encode(id, payload), Delivery::Unreliable);
}

void NetClient::RegisterSpawnable(const Template& spawnable) {
    if (session && spawnable) session->spawnables[spawnable.Name()] = spawnable;
}

void NetClient::SetPaused(bool paused) {
    if (session) session->paused = paused;
}

void NetClient::Queue(Frame frame) {
    if (!session) return;
    bytesReceived += kFrameHeader + frame.payload.size();
    session->inbox.push_back(std::move(frame));
}

// NetHost also calls this before each frame from a remote, so that what is queued for its own
// client is handled first.
void NetClient::HandleQueued() {
    if (const auto running = session) running->HandleInbox();
}

void NetClient::Poll() {
    const auto running = session;
    if (!running) return;
    try {
        if (running->transport) running->ReadTransport();
    } catch (const MalformedData& fault) {
        // The state is then Ended, so the call to HandleInbox below handles none of the frames
        // still queued.
        running->Fail(fault.what());
    }
    running->HandleInbox();
}

void NetClient::Flush() {
    if (!session || !session->transport) return;
    // A client has nobody to tell about destroyed objects, so the list is taken and thrown away.
    // The host returns above and leaves it for NetHost::Flush, which sends the despawns from it.
    NetObjects::TakeDestroyed();
    session->outbox->Flush();
    session->transport->Flush();
}

}  // namespace tarnwick
