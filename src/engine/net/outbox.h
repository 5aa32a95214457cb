#pragma once

#include "engine/net/transport.h"

namespace tarnwick {

/// Gathers a frame's messages for one peer into few packets.
class Outbox {
public:
    Outbox(Transport& transport, Transport::PeerId peer) : transport(transport), peer(peer) {}

    void Add(ByteView frame, Delivery delivery) {
        Bytes& packet = delivery == Delivery::Reliable ? reliable : unreliable;
        const std::size_t limit = delivery == Delivery::Reliable ? Transport::kMaxPacketBytes : kDatagramBytes;
        if (packet.size() + frame.size() > limit) Flush();
        packet.insert(packet.end(), frame.begin(), frame.end());
    }

    void Flush() {
        if (!reliable.empty()) transport.Send(peer, reliable, Delivery::Reliable);
        if (!unreliable.empty()) transport.Send(peer, unreliable, Delivery::Unreliable);
        reliable.clear();
        unreliable.clear();
    }

private:
    // An unreliable packet is lost with any of its fragments, so it is kept to one.
    static constexpr std::size_t kDatagramBytes = 1200;

    Transport& transport;
    Transport::PeerId peer;
    Bytes reliable;
    Bytes unreliable;
};

}  // namespace tarnwick
