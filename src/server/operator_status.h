#pragma once

#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace tarnwick {

class RoomService;
class Store;
struct ServiceKeys;

inline constexpr std::string_view kOperatorStatusPath = "/operator/status";

/// GET /operator/status: the rooms open now and the accounts in each, with the names they signed in with. It answers
/// only the operator's key (from keys.json) on a direct loopback connection, never a request that a proxy forwarded.
void AddOperatorRoutes(httplib::Server& server, RoomService& rooms, Store& store, const ServiceKeys& keys);

/// Asks the service that listens at `host`:`port` on this machine, and writes what it answers for a person to read.
/// Throws with the reason when no service answers.
void PrintStatus(const ServiceKeys& keys, const std::string& host, int port);

}  // namespace tarnwick
