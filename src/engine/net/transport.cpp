/*
 * Carries packets over one ENet host, either listening for many peers or connected to one. Callers
 * name peers by number, and a map leads from those numbers to ENet's peer slots. Poll services the
 * host and turns what ENet reports into one event per call, so it is called until it returns
 * nothing. Sent packets wait in ENet's queues until the next Poll or Flush.
 */
#include "engine/net/transport.h"

#include <enet/enet.h>

namespace tarnwick {
namespace {

// ENet holds back an unreliable packet until the reliable ones sent before it on the same channel
// have arrived. With two channels, a resend does not delay positions.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr std::size_t kChannelCount = 2;

// Far more than a lobby seats, so that strangers who never finish connecting keep nobody out.
constexpr std::size_t kMaxPeers = 64;
// Per peer, room for 32 packets of the largest size.
constexpr std::size_t kMaxWaitingBytes = 4 * 1024 * 1024;

// A peer is silent while it builds a scene, so silence has to last before it counts as a loss.
constexpr enet_uint32 kSilenceMs = 10'000;
constexpr enet_uint32 kAttemptMs = 1'000;

// The comparison catches ports that do not fit 16 bits: 70000 is cut to 4464, differs, and gives
// nullopt. An empty name keeps the address that stands for every interface.
std::optional<ENetAddress> Resolve(const std::string& name, int port) {
    ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    if (port != address.port || (!name.empty() && enet_address_set_host(&address, name.c_str()) != 0)) {
        return std::nullopt;
    }
    return address;
}

ENetHost* OpenSocket(const ENetAddress* address, std::size_t peerCount, const TransportConfig& config) {
    static const bool initialised = enet_initialize() == 0;
    ENetHost* host = initialised ? enet_host_create(address, peerCount, kChannelCount, 0, 0) : nullptr;
    if (host) {
        host->mtu = static_cast<enet_uint32>(config.packetSize);
        host->maximumPacketSize = Transport::kMaxPacketBytes;
        host->maximumWaitingData = kMaxWaitingBytes;
        // The peer slots copied ENet's default MTU when the host was created, so changing the host
        // alone would not reach them.
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            peer.mtu = host->mtu;
        }
    }
    return host;
}

void Tune(ENetPeer& peer) {
    // With the minimum equal to the maximum, the number of resends plays no part: a peer is lost
    // once a reliable command has gone unacknowledged for ten seconds.
    enet_peer_timeout(&peer, 0, kSilenceMs, kSilenceMs);
    // Round trips swing with the frame rate, which ENet would take for congestion and answer by dropping positions.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

bool HasUnreadDatagram(const ENetHost& host) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    return enet_socket_wait(host.socket, &condition, 0) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE);
}

// ENet stops reading at a datagram that is empty or too long, which anybody can send.
bool NextEvent(ENetHost& host, ENetEvent& event) {
    // Bounds the loop, so that a steady flow of such datagrams cannot hold up the caller.
    constexpr int kMaxRestarts = 1024;
    for (int restarts = 0; restarts < kMaxRestarts; ++restarts) {
        if (enet_host_service(&host, &event, 0) > 0) return true;
        if (!HasUnreadDatagram(host)) break;
    }
    return false;
}

}  // namespace

std::unique_ptr<Transport> Transport::Listen(const std::string& address, int port, const TransportConfig& config) {
    const auto resolved = Resolve(address, port);
    ENetHost* host = resolved ? OpenSocket(&*resolved, kMaxPeers, config) : nullptr;
    return host ? std::make_unique<Transport>(*host) : nullptr;
}

std::unique_ptr<Transport> Transport::Connect(const std::string& address, int port, const TransportConfig& config) {
    // An empty address would resolve to every interface, which is no destination.
    const auto resolved = address.empty() ? std::nullopt : Resolve(address, port);
    ENetHost* host = resolved ? OpenSocket(nullptr, 1, config) : nullptr;
    if (!host) {
        return nullptr;
    }
    // The transport owns the host from here on, so the early return below destroys it too.
    auto transport = std::make_unique<Transport>(*host);
    ENetPeer* peer = enet_host_connect(host, &*resolved, kChannelCount, 0);
    if (!peer) {
        return nullptr;
    }
    // ENet repeats the attempt by itself at growing intervals, so the limit is given to it as a time.
    const enet_uint32 patienceMs = kAttemptMs * static_cast<enet_uint32>(config.maxConnectionAttempts);
    // With the default of 15 attempts this is 15 seconds. Tune replaces it once the link is up.
    enet_peer_timeout(peer, 0, patienceMs, patienceMs);
    // Registered before the link is up, so that Poll can report a failed attempt; it drops the end
    // of a peer without an id.
    transport->Remember(*peer);
    return transport;
}

Transport::Transport(ENetHost& host) : host(host) {}

Transport::~Transport() {
    Flush();
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        enet_peer_disconnect_now(&peer, 0);
    }
    enet_host_destroy(&host);
}

std::optional<Transport::Event> Transport::Poll() {
    ENetEvent event;
    while (NextEvent(host, event)) {
        // A peer without an id is either a newcomer or one that Disconnect has forgotten. The
        // latter's late packets are freed and its end goes unreported.
        const auto known = IdOf(*event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Tune(*event.peer);
            return Event{Event::Kind::Connected, known ? *known : Remember(*event.peer), {}};
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            if (known) {
                return Event{Event::Kind::Received, *known, std::move(packet)};
            }
        } else if (known) {
            peers.erase(*known);
            return Event{Event::Kind::Disconnected, *known, {}};
        }
    }
    return std::nullopt;
}

void Transport::Send(PeerId peer, ByteView packet, Delivery delivery) {
    const auto found = peers.find(peer);
    if (found == peers.end()) {
        return;
    }
    const bool reliable = delivery == Delivery::Reliable;
    // Without the fragment flag, ENet would send an unreliable packet larger than the MTU as
    // reliable fragments.
    const enet_uint32 flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    // ENet owns the packet once it is queued. If it refuses, as for one above kMaxPacketBytes, the
    // packet is still ours to free and is dropped silently.
    if (copy && enet_peer_send(found->second, reliable ? kReliableChannel : kUnreliableChannel, copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Transport::Flush() { enet_host_flush(&host); }

void Transport::Disconnect(PeerId peer) {
    if (const auto found = peers.find(peer); found != peers.end()) {
        enet_peer_disconnect_later(found->second, 0);
        // Forgotten at once, although ENet keeps the slot until its queue is delivered, which
        // takes further calls to Poll.
        peers.erase(found);
    }
}

int Transport::RoundTripMs(PeerId peer) const {
    const auto found = peers.find(peer);
    return found == peers.end() ? 0 : static_cast<int>(found->second->roundTripTime);
}

int Transport::SilentMs(PeerId peer) const {
    const auto found = peers.find(peer);
    if (found == peers.end() || found->second->lastReceiveTime == 0) return 0;
    // What ENet received in its last service can be stamped a moment after the time read here.
    const enet_uint32 now = enet_time_get(), heard = found->second->lastReceiveTime;
    // Unsigned subtraction would wrap: 5000 - 5001 gives 4294967295.
    return now > heard ? static_cast<int>(now - heard) : 0;
}

int Transport::Port() const { return host.address.port; }

// Numbers are not reused, although ENet reuses its slots, so an old id cannot reach a newcomer.
Transport::PeerId Transport::Remember(ENetPeer& peer) {
    peers[nextPeer] = &peer;
    return nextPeer++;
}

std::optional<Transport::PeerId> Transport::IdOf(const ENetPeer& peer) const {
    for (const auto& [id, candidate] : peers) {
        if (candidate == &peer) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace tarnwick
