#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace tarnwick {

class BackgroundServer;
class ContentFiles;
class RoomService;
class Store;
struct ServiceKeys;

/// The REST interface under /service/rooms. Players and hosts both sign in with HTTP Basic: a player with the
/// service's own credential, a host with its room's id and credential. Creating and joining a room also take the
/// player's own account, user id and token, in "X-Player-Authorization: Basic ...", and refuse a banned one.
void AddRoomRoutes(httplib::Server& server, RoomService& rooms, Store& store, const ServiceKeys& keys);

/// POST /words/match finds the words of the operator's list (WordList) in a signed form.
void AddWordRoutes(httplib::Server& server, const ServiceKeys& keys);

/// GET /boards/PruvStatisticsR, /boards/PruvLbR and /boards/PruvLbG: each level's counters and its time and coins
/// boards, in signed queries. A post also needs the player's own credential, HTTP Basic with user id and token.
void AddBoardRoutes(httplib::Server& server, Store& store, const ServiceKeys& keys);

/// GET /content/items/CODE/cover: the current cover of a published shared level, for anybody, so that a post about
/// the level can show its picture.
void AddCoverRoute(httplib::Server& server, Store& store, const ContentFiles& files);

}  // namespace tarnwick

namespace tarnwick {

inline constexpr std::size_t kLargestLevelFile = std::size_t{4} << 20;
inline constexpr std::size_t kLargestPicture = std::size_t{2} << 20;

/// Shared levels under /content: a player trades the local account's user id and token for a session at
/// /content/sessions (with the game's credential, HTTP Basic), then sends it as "Bearer SESSION". Guests read.
/// `address` is where players reach the service; the links to files start with it.
void AddContentRoutes(BackgroundServer& server, Store& store, const ContentFiles& files, const ServiceKeys& keys,
                      const std::string& address);

/// The back end under /backend: a device signs in at /backend/auth/device (the game's credential, HTTP Basic, and
/// the local account's user id and token) and then runs scripts at /backend/scripts/NAME with "Bearer SESSION".
/// The moderators' scripts answer only the user ids in `moderatorsFile`.
void AddBackendRoutes(BackgroundServer& server, Store& store, const ServiceKeys& keys,
                      const std::filesystem::path& moderatorsFile);

}  // namespace tarnwick
