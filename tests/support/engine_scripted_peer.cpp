/*
 * Plays the far side of a network session against the engine in the same process and thread.
 * Nothing moves by itself: RunUntil alternates tiny engine frames with polling the sockets, and
 * Poll sorts what arrives into echoes, motions and all other frames. Settle is built on that: it
 * sends an echo request and runs until the answer is back, which shows that earlier messages were
 * handled. Knock, Join, Welcome and Take are short sequences of these steps.
 */
#include "support/engine_scripted_peer.h"

#include <thread>

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"

namespace tarnwick {
namespace {

// The engine sends it back, behind everything that the messages before it caused.
constexpr MessageId kEcho = 47;

// Each peer is listed from its constructor to its destructor. RunUntil polls them all, so waiting
// on one also takes in what reached the others.
std::vector<ScriptedPeer*> livePeers;

}  // namespace

std::string HexDump(ByteView bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes) hex += fmt::format("{}{:02X}", hex.empty() ? "" : " ", byte);
    return hex;
}

Bytes ParseHexDump(std::string_view hex) {
    Bytes bytes;
    // Two digits and one separator make three characters a byte: "01 00 3C" is read at 0, 3 and 6.
    // Any other spacing shifts the pairs.
    for (std::size_t i = 0; i < hex.size(); i += 3) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::unique_ptr<ScriptedPeer> ScriptedPeer::Knock(EngineTest& test) {
    auto peer = std::make_unique<ScriptedPeer>(test, Transport::Connect("127.0.0.1", NetHost::Port()));
    peer->RunUntil([&] { return peer->linked; });
    return peer;
}

std::unique_ptr<ScriptedPeer> ScriptedPeer::Join(EngineTest& test, const std::string& ticket, std::uint32_t version) {
    auto peer = Knock(test);
    peer->Send(protocol::kHello, protocol::Hello{.version = version, .ticket = ticket});
    peer->Settle();
    return peer;
}

std::unique_ptr<ScriptedPeer> ScriptedPeer::Listen(EngineTest& test) {
    return std::make_unique<ScriptedPeer>(test, Transport::Listen("127.0.0.1", 0));
}

ScriptedPeer::ScriptedPeer(EngineTest& test, std::unique_ptr<Transport> transport)
    : test(test), transport(std::move(transport)) {
    livePeers.push_back(this);
}

ScriptedPeer::~ScriptedPeer() { std::erase(livePeers, this); }

void ScriptedPeer::Welcome() {
    // The engine's client speaks first. Its frame is only looked at here and stays in received for
    // the next Take.
    RunUntil([&] { return !received.empty(); });
    Send(protocol::kWelcome, 1);
    Settle();
}

void ScriptedPeer::Refuse(Refusal reason, const std::function<bool()>& done) {
    RunUntil([&] { return !received.empty(); });
    Send(protocol::kRefused, reason);
    // SendPacket has already flushed, so the refusal goes out ahead of the disconnect.
    transport->Disconnect(Transport::kHostPeer);
    RunUntil(done);
}

// Whichever side the peer plays, the engine is the first peer of its transport.
void ScriptedPeer::SendPacket(ByteView packet) {
    transport->Send(Transport::kHostPeer, packet);
    transport->Flush();
}

void ScriptedPeer::Settle() {
    Object echoOwner;
    NetHost::Handlers().Set(kEcho, echoOwner, [](const NetMessage& message, NetReader&) {
        NetHost::SendTo(message.connection, kEcho, {});
    });
    // The engine may be host or client to this peer, so both sides learn to answer.
    NetClient::Handlers().Set(kEcho, echoOwner, [](const NetMessage&, NetReader&) { NetClient::Send(kEcho, {}); });
    // The second round collects what the first one's frame left for its end.
    for (int round = 0; round < 2; ++round) {
        // Cleared before sending, or the first round's answer would end the second round at once.
        echoed = false;
        Send(kEcho);
        RunUntil([&] { return echoed; });
    }
}

std::vector<Frame> ScriptedPeer::Take() {
    Settle();
    return std::exchange(received, {});
}

// Frames with other ids are taken out too and dropped. To look at two kinds from the same stretch,
// call the other Take once and sort its result.
std::vector<Bytes> ScriptedPeer::Take(MessageId id) {
    std::vector<Bytes> payloads;
    for (const Frame& frame : Take()) {
        if (frame.id == id) payloads.push_back(frame.payload);
    }
    return payloads;
}

// The frames take almost no game time, so no timer in the game depends on how fast the socket is.
void ScriptedPeer::RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A closed link ends the wait as well, so callers can come back without their condition
    // holding, as Join does when it is turned away.
    while (!closed && !done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the engine does not answer";
        test.RunFrames(1, 1e-6);
        for (ScriptedPeer* peer : livePeers) peer->Poll();
        if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void ScriptedPeer::Poll() {
    while (const auto event = transport->Poll()) {
        linked = true;
        closed = event->kind == Transport::Event::Kind::Disconnected;
        for (const Frame& frame : Frame::Split(event->packet)) {
            NetReader reader(frame.payload);
            // A welcome is read here for its connection id and still goes on to received, so Take
            // returns it too.
            if (frame.id == protocol::kWelcome) connection = reader.Read<ConnectionId>();
            if (frame.id == kEcho) {
                echoed = true;
            } else if (frame.id == protocol::kMotion) {
                motions.push_back(reader.Read<protocol::Motion>());
            } else {
                received.push_back(frame);
            }
        }
    }
}

}  // namespace tarnwick
