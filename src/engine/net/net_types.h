#pragma once

#include <cstdint>

namespace tarnwick {

/// Names a spawned object on every peer. 0 is none, and a session never uses an id twice.
using NetId = std::uint32_t;

/// Names a client of the host. A session never uses an id twice.
using ConnectionId = int;
inline constexpr ConnectionId kNoConnection = -1;
inline constexpr ConnectionId kOwnConnection = 0;

using MessageId = std::int16_t;
/// The ids below this one belong to the multiplayer layer.
inline constexpr MessageId kFirstGameMessageId = 48;

/// Why a host turned a client away. Builds of every version read it.
enum class Refusal {
    None = 0,
    Ticket = 1,
    /// The client was built with another wire.
    OtherVersion = 2,
};

/// The envelope of a received message.
struct NetMessage {
    MessageId id = 0;
    /// On the host, the sender; on a client, its own connection.
    ConnectionId connection = kNoConnection;
};

}  // namespace tarnwick
