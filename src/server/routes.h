#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace tarnwick {

class BackgroundServer;
class BoardLimits;
class ContentFiles;
class OperatorLists;
class RoomService;
class Store;
struct ServiceKeys;

/// The REST interface under /service/rooms. Players and hosts both sign in with HTTP Basic: a player with the
/// service's own credential, a host with its room's id and credential. Creating, joining and changing a room also
/// take the player's own account, user id and token, in "X-Player-Authorization: Basic ...", and refuse a banned one;
/// that account, not any id in the body, is the room's owner or player.
void AddRoomRoutes(httplib::Server& server, RoomService& rooms, Store& store, const ServiceKeys& keys);

/// POST /words/match finds the words of the operator's list (WordList) in a signed form.
void AddWordRoutes(httplib::Server& server, const ServiceKeys& keys);

/// GET /boards/PruvStatisticsR, /boards/PruvLbR and /boards/PruvLbG: each level's counters and its time and coins
/// boards, in signed queries. A post also needs the player's own credential, HTTP Basic with user id and token, and
/// a value that a run of the level can give (`limits`).
void AddBoardRoutes(httplib::Server& server, Store& store, const ServiceKeys& keys, BoardLimits& limits);

/// GET /content/items/CODE/cover: the current cover of a published shared level, for anybody, so that a post about
/// the level can show its picture.
void AddCoverRoute(httplib::Server& server, Store& store, const ContentFiles& files);

/// GET /health, for the front's and a cluster's probes: 200 while the store answers, 503 otherwise. No credential.
void AddHealthRoute(httplib::Server& server, Store& store);

}  // namespace tarnwick

namespace tarnwick {

inline constexpr std::size_t kLargestLevelFile = std::size_t{4} << 20;
inline constexpr std::size_t kLargestPicture = std::size_t{2} << 20;

/// What one account's shared levels may hold, so that no account fills the disk.
struct ContentLimits {
    std::int64_t accountBytes = std::int64_t{64} << 20;
    /// Pictures uploaded for a level and not yet chosen as its cover; choosing one lets the others go.
    std::int64_t itemPictures = 8;
    /// The current version and the one before, so that a download begun before a new version still finds its file.
    std::int64_t keptVersions = 2;
    /// Free room on the files' disk that uploads leave for the store, so that posts and sign-ins go on.
    std::int64_t diskReserve = std::int64_t{512} << 20;
    /// What the uploads from one address may bring in a day, over all its accounts.
    std::int64_t addressBytes = std::int64_t{256} << 20;
};

/// Shared levels under /content: a player trades the local account's user id and token for a session at
/// /content/sessions (with the game's credential, HTTP Basic), then sends it as "Bearer SESSION". Guests read.
/// `address` is where players reach the service; the links to files start with it.
void AddContentRoutes(BackgroundServer& server, Store& store, const ContentFiles& files, const ServiceKeys& keys,
                      const std::string& address, const ContentLimits& limits);

/// The back end under /backend: a device signs in at /backend/auth/device (the game's credential, HTTP Basic, and
/// the local account's user id and token) and then runs scripts at /backend/scripts/NAME with "Bearer SESSION".
/// The moderators' scripts answer only the moderators of `lists`.
void AddBackendRoutes(BackgroundServer& server, Store& store, const ServiceKeys& keys, OperatorLists& lists);

}  // namespace tarnwick
