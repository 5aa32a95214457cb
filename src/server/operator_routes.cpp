/*
 * Answers the operator's status request with JSON built at that moment. A request that IsOperator
 * does not accept gets 403 before any room is read. For the others, the rooms are listed and each
 * player's account id joins two sources: the store's name for the account, and the nickname in the
 * JSON that the host publishes among the room's properties. PrintStatus reads these fields by
 * name, so a renamed field has to change there too.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "server/operator_status.h"
#include "server/room_service.h"
#include "server/service_keys.h"
#include "server/store.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMostRooms = 1000;

bool FromLoopback(const httplib::Request& request) {
    return request.remote_addr.starts_with("127.") || request.remote_addr == "::1";
}

/// The operator's tools speak to the service directly. A request that a proxy forwarded came from elsewhere, whatever
/// it carries.
bool IsOperator(const httplib::Request& request, const ServiceKeys& keys) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The key is compared last, once the address, the headers and the scheme have passed. A
    // missing header reads as an empty string, which fails starts_with, so substr is not reached.
    return FromLoopback(request) && !request.has_header("X-Forwarded-For") && !request.has_header("X-Real-IP") &&
           header.starts_with(kScheme) && Crypto::SecretsEqual(header.substr(kScheme.size()), keys.operatorKey);
}

/// The nicknames that the room's host publishes for the players it holds, by account id.
std::map<std::string, std::string> NicknamesInRoom(const RoomView& room) {
    std::map<std::string, std::string> nicknames;
    const std::string* published = room.properties.Find("PlayersInfo");
    if (!published) return nicknames;
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so the room simply has no nicknames.
    const Json info = Json::parse(*published, nullptr, false);
    if (!info.is_object() || !info.contains("allPlayer") || !info["allPlayer"].is_array()) return nicknames;
    for (const Json& player : info["allPlayer"]) {
        // value() gives null for a missing field, so an element without both strings is skipped.
        // Of two elements with the same id, the later nickname stays.
        if (player.is_object() && player.value("qUibUuid", Json()).is_string() &&
            player.value("nickname", Json()).is_string()) {
            nicknames[player["qUibUuid"]] = player["nickname"];
        }
    }
    return nicknames;
}

Json RoomStatus(const RoomView& room, Store& store) {
    const auto nicknames = NicknamesInRoom(room);
    Json players = Json::array();
    for (const std::string& id : room.players) {
        const auto inRoom = nicknames.find(id);
        players.push_back({{"id", id},
                           {"name", store.PlayerName(id).value_or("")},
                           {"inRoom", inRoom != nicknames.end()},
                           {"nickname", inRoom != nicknames.end() ? inRoom->second : ""}});
    }
    const std::string* count = room.properties.Find("CurPlayerCount");
    return {{"code", room.uuid},
            {"name", room.name},
            {"ownerId", room.ownerId},
            {"hasPassword", room.hasPassword},
            {"maxPlayers", room.maxPlayers},
            {"publishedCount", count ? *count : "0"},
            {"players", players}};
}

}  // namespace

void AddOperatorRoutes(httplib::Server& server, RoomService& rooms, Store& store, const ServiceKeys& keys) {
    // The handler holds references, so the rooms, the store and the keys must outlive the server's
    // last request.
    server.Get(std::string(kOperatorStatusPath),
               [&rooms, &store, &keys](const httplib::Request& request, httplib::Response& response) {
                   if (!IsOperator(request, keys)) {
                       response.status = 403;
                       response.set_content(R"({"error":"only the operator's tools on this machine may ask that"})",
                                            "application/json");
                       return;
                   }
                   try {
                       Json list = Json::array();
                       for (const RoomView& room : rooms.List(keys.profileId, 0, kMostRooms).rooms) {
                           list.push_back(RoomStatus(room, store));
                       }
                       // dump throws on broken UTF-8 by default; with replace, one bad name does
                       // not cost the whole status.
                       response.set_content(Json{{"rooms", list}}.dump(-1, ' ', false, Json::error_handler_t::replace),
                                            "application/json");
                   } catch (const std::exception& failure) {
                       Log::Error("The operator's status failed: {}", failure.what());
                       response.status = 500;
                   }
               });
}

}  // namespace tarnwick
