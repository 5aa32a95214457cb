#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace tarnwick {

class RoomService;
struct ServiceKeys;

/// The REST interface under /service/rooms. Players and hosts both sign in with HTTP Basic: a player with the
/// service's own credential, a host with its room's id and credential.
void AddRoomRoutes(httplib::Server& server, RoomService& rooms, const ServiceKeys& keys);

/// POST /words/match finds the words of `wordList` (one a line; the file may be missing) in a signed form.
void AddWordRoutes(httplib::Server& server, const std::filesystem::path& wordList, const ServiceKeys& keys);

}  // namespace tarnwick
