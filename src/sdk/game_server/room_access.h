#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// What the room service and the host that it allocates have to agree on.
namespace tarnwick::RoomAccess {

// The annotations of an allocated game server.
inline constexpr char kRoomAnnotation[] = "tarnwick/room";
inline constexpr char kCredentialAnnotation[] = "tarnwick/credential";
inline constexpr char kServiceAnnotation[] = "tarnwick/service";

/// The environment variable that keeps a host to one interface.
inline constexpr char kBindVariable[] = "TARNWICK_HOST_BIND";

/// A host reads its room this often. The service ends the room of one that stops, and a host whose room is gone quits.
inline constexpr std::chrono::seconds kCheckInInterval{10};

/// A player's pass to one room. It is signed with the host's credential, so the host needs nobody's help to check it.
std::string MakeTicket(std::string_view credential, std::string_view playerId);

/// The player that a genuine ticket was made for.
std::optional<std::string> ReadTicket(std::string_view credential, std::string_view ticket);

}  // namespace tarnwick::RoomAccess
