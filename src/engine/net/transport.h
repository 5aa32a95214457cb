#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/bytes.h"

struct _ENetHost;
struct _ENetPeer;

namespace tarnwick {

enum class Delivery {
    Reliable,    ///< arrives whole and in order
    Unreliable,  ///< may be lost, but never arrives after a later one
};

struct TransportConfig {
    int packetSize = 1312;  // bytes in one datagram; larger packets travel in fragments
    int maxConnectionAttempts = 15;
};

/// One UDP socket and the peers that it talks to. It carries packets and knows nothing of their contents.
class Transport {
public:
    using PeerId = int;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };
        Kind kind = Kind::Received;
        PeerId peer = 0;
        Bytes packet;
    };

    static constexpr std::size_t kMaxPacketBytes = 128 * 1024;
    /// The only peer of a transport made by `Connect`.
    static constexpr PeerId kHostPeer = 1;

    /// An empty address means every interface, port 0 any free port. Null when the port cannot be opened.
    static std::unique_ptr<Transport> Listen(const std::string& address, int port, const TransportConfig& config = {});
    /// Null when the address does not resolve. `Connected` or `Disconnected` tells how the attempts ended.
    static std::unique_ptr<Transport> Connect(const std::string& address, int port, const TransportConfig& config = {});

    explicit Transport(_ENetHost& host);
    /// Tells the peers at once; what they have not received yet may be lost.
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    /// Never blocks.
    std::optional<Event> Poll();
    void Send(PeerId peer, ByteView packet, Delivery delivery = Delivery::Reliable);
    void Flush();
    /// Closes the link once the peer has what was sent to it. No further event names that peer.
    void Disconnect(PeerId peer);

    int RoundTripMs(PeerId peer) const;
    /// Milliseconds since anything came from the peer, its acknowledgements and pings too; 0 for an unknown peer.
    int SilentMs(PeerId peer) const;
    int Port() const;

private:
    PeerId Remember(_ENetPeer& peer);
    std::optional<PeerId> IdOf(const _ENetPeer& peer) const;

    _ENetHost& host;
    std::map<PeerId, _ENetPeer*> peers;
    PeerId nextPeer = kHostPeer;
};

}  // namespace tarnwick
