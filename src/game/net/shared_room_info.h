#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

struct RoomData;

/// The part of a room's record that the host shares with its clients, as JSON. The password, the host's address and the
/// ticket are each machine's own, and are no part of it.
namespace SharedRoomInfo {

std::string Write(const RoomData& room);
/// False for a text that is no such record, which leaves the room as it was.
bool ReadInto(RoomData& room, std::string_view json);

}  // namespace SharedRoomInfo
}  // namespace tarnwick
