#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace tarnwick {

class RoomService;
class Store;
struct ServiceKeys;

/// The REST interface under /service/rooms. Players and hosts both sign in with HTTP Basic: a player with the
/// service's own credential, a host with its room's id and credential.
void AddRoomRoutes(httplib::Server& server, RoomService& rooms, const ServiceKeys& keys);

/// POST /words/match finds the words of `wordList` (one a line; the file may be missing) in a signed form.
void AddWordRoutes(httplib::Server& server, const std::filesystem::path& wordList, const ServiceKeys& keys);

/// GET /boards/PruvStatisticsR, /boards/PruvLbR and /boards/PruvLbG: each level's counters and its time and coins
/// boards, in signed queries. A post also needs the player's own credential, HTTP Basic with user id and token.
void AddBoardRoutes(httplib::Server& server, Store& store, const ServiceKeys& keys);

}  // namespace tarnwick
