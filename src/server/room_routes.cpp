#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/text/numbers.h"
#include "server/json_body.h"
#include "server/room_service.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/store.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;

constexpr char kPasswordMask[] = "******";
constexpr char kPlayerHeader[] = "X-Player-Authorization";
constexpr std::size_t kLongestText = 256;
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestKey = 32;
// The player list, with five nicknames and ids, is the longest value that the game writes.
constexpr std::size_t kLongestValue = 2048;
constexpr std::size_t kMostProperties = 16;
constexpr std::size_t kLargestPage = 100;

Json ParseBody(const Request& request) {
    // No request nests deeper than this, and a deep document would be a way to exhaust the stack.
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 4; };
    Json body = Json::parse(request.body, shallow, false);
    if (!body.is_object()) throw Refusal(422, "the body is not a JSON object");
    return body;
}

/// Every player's room list shows these texts, so they are held to what the other services take.
const std::string& Checked(const std::string& text, const std::string& what, std::size_t longest) {
    if (text.size() > longest) throw Refusal(400, fmt::format("{} is longer than {} bytes", what, longest));
    if (!JsonBody::IsPrintable(text)) {
        throw Refusal(400, what + " must be UTF-8 text without control or direction characters");
    }
    return text;
}

/// A missing or null member reads as empty.
std::string Text(const Json& body, const std::string& name, std::size_t longest = kLongestText) {
    const auto member = body.find(name);
    if (member == body.end() || member->is_null()) return {};
    if (!member->is_string()) throw Refusal(422, name + " must be a text");
    return Checked(*member, name, longest);
}

/// A password is shown to nobody, so it may hold what it likes, and a join that it fails is not answered as if the room
/// were gone.
std::string Password(const Json& body) {
    const auto member = body.find("joinCode");
    if (member == body.end() || member->is_null()) return {};
    if (!member->is_string() || member->get_ref<const std::string&>().size() > kLongestText) {
        throw Refusal(422, "joinCode must be a short text");
    }
    return *member;
}

std::string PlayerId(const Json& body) {
    std::string id = Text(body, "playerId");
    if (id.empty()) throw Refusal(422, "playerId is missing");
    return id;
}

RoomProperties Properties(const Json& body) {
    const auto member = body.find("customProperties");
    if (member == body.end() || !member->is_object()) throw Refusal(422, "customProperties is missing");
    if (member->size() > kMostProperties) {
        throw Refusal(400, fmt::format("a room has at most {} custom properties", kMostProperties));
    }
    RoomProperties properties;
    for (const auto& [key, value] : member->items()) {
        if (!value.is_string()) throw Refusal(422, "every custom property must be a text");
        Checked(key, "a custom property's name", kLongestKey);
        properties[key] = Checked(value, "custom property " + key, kLongestValue);
    }
    return properties;
}

/// `owner` is the account that signed the request; the body's playerId, which the game sends, counts for nothing.
RoomRequest ReadRoomRequest(const Json& body, std::string owner) {
    const auto maxPlayers = body.find("maxPlayers");
    if (maxPlayers == body.end() || !maxPlayers->is_number_unsigned() || *maxPlayers < 2 || *maxPlayers > 5) {
        throw Refusal(422, "maxPlayers must be from 2 to 5");
    }
    return {.profileId = Text(body, "cloudProfileId"),
            .regionId = Text(body, "gameRegionId"),
            .nameSpace = Text(body, "nameSpace"),
            .name = Text(body, "name", kLongestName),
            .visibility = Text(body, "visibility"),
            .ownerId = std::move(owner),
            .maxPlayers = *maxPlayers,
            .properties = Properties(body)};
}

std::size_t Number(const Request& request, const char* name, std::size_t absent) {
    if (!request.has_param(name)) return absent;
    const auto number = ParseUInt64(request.get_param_value(name));
    if (!number) throw Refusal(422, std::string(name) + " must be a number");
    return *number;
}

Json PropertiesJson(const RoomProperties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) object[key] = value;
    return object;
}

/// The players' names that a host publishes, as every player's room list shows them: with the operator's words
/// masked, inside the list of players too, whose shape stays the host's.
Json ShownProperties(const RoomView& room) {
    Json shown = PropertiesJson(room.properties);
    if (shown.contains("RoomHander")) shown["RoomHander"] = WordList::Mask(shown["RoomHander"]);
    if (!shown.contains("PlayersInfo")) return shown;
    Json players = Json::parse(shown["PlayersInfo"].get<std::string>(), nullptr, false);
    if (!players.is_object() || !players.contains("allPlayer") || !players["allPlayer"].is_array()) return shown;
    for (Json& player : players["allPlayer"]) {
        if (player.is_object() && player.contains("nickname") && player["nickname"].is_string()) {
            player["nickname"] = WordList::Mask(player["nickname"]);
        }
    }
    shown["PlayersInfo"] = players.dump(-1, ' ', false, Json::error_handler_t::replace);
    return shown;
}

Json RoomJson(const RoomView& room) {
    return {{"id", room.number},
            {"roomUuid", room.uuid},
            {"cloudProfileId", room.profileId},
            {"ownerId", room.ownerId},
            {"status", room.allocated ? "SERVER_ALLOCATED" : "CREATED"},
            {"nameSpace", room.nameSpace},
            {"name", WordList::Mask(room.name)},
            {"joinCode", room.hasPassword ? kPasswordMask : ""},
            {"visibility", room.visibility},
            {"maxPlayers", room.maxPlayers},
            {"roomTTLInMinutes", 0},
            {"customProperties", ShownProperties(room)}};
}

Json RoomAnswer(const RoomView& room) {
    Json allocation{{"uuid", room.uuid},
                    {"profileId", room.profileId},
                    {"regionId", room.regionId},
                    {"status", room.allocated ? "allocated" : "allocating"}};
    if (room.host) {
        allocation["ip"] = room.host->ip;
        allocation["gameServerName"] = room.host->name;
        allocation["gameServerPorts"] = {{{"port", room.host->port}, {"protocol", "UDP"}, {"name", "default"}}};
    }
    Json answer{{"allocationInfo", allocation}, {"players", room.players}, {"roomInfo", RoomJson(room)}};
    if (!room.ticket.empty()) answer["ticket"] = room.ticket;
    return answer;
}

/// One call, by somebody who has signed in.
struct Call {
    RoomService& rooms;
    Store& store;
    const Request& request;
    std::string uuid;
    Caller caller;

    /// The game's credential lets a program speak to the service; only a player's own one lets a player into a room
    /// or changes it, and a ban keeps them out of every room. A room knows its players by this account alone.
    std::string UnbannedPlayer() const {
        std::string player = JsonBody::BasicPlayer(store, request.get_header_value(kPlayerHeader));
        JsonBody::RefuseIfBanned(store, player);
        return player;
    }

    Json List() const {
        const std::string profileId = request.get_param_value("profileId");
        const auto page = rooms.List(Checked(profileId, "profileId", kLongestText), Number(request, "start", 0),
                                     std::min(Number(request, "count", kLargestPage), kLargestPage));
        Json list = Json::array();
        for (const RoomView& room : page.rooms) list.push_back(RoomJson(room));
        return {{"rooms", list}, {"totalCount", page.totalCount}};
    }

    Json Create() const {
        const Json body = ParseBody(request);
        std::string owner = UnbannedPlayer();
        return RoomAnswer(rooms.Create(ReadRoomRequest(body, std::move(owner)), Password(body)));
    }

    Json Read() const { return RoomAnswer(rooms.Read(uuid, caller)); }

    Json Join() const {
        const Json body = ParseBody(request);
        const std::string player = UnbannedPlayer();
        return RoomAnswer(rooms.Join(uuid, player, Password(body)));
    }

    Json Update() const {
        const std::string player = caller == Caller::Player ? UnbannedPlayer() : "";
        const RoomView room = rooms.Update(uuid, Properties(ParseBody(request)), caller, player);
        return {{"roomUUID", room.uuid}, {"customProperties", PropertiesJson(room.properties)}};
    }

    Json Leave() const {
        RequireHost();
        rooms.RemovePlayer(uuid, PlayerId(ParseBody(request)));
        return Json::object();
    }

    Json End() const {
        RequireHost();
        rooms.End(uuid, "its host reported its end");
        return Json::object();
    }

    void RequireHost() const {
        if (caller != Caller::Host) throw Refusal(403, "only the room's host may do that");
    }
};

/// A host's credential counts only in calls about its own room.
Caller Authenticate(const Request& request, const std::string& uuid, RoomService& rooms, const ServiceKeys& keys) {
    constexpr std::string_view kScheme = "Basic ";
    const std::string header = request.get_header_value("Authorization");
    if (header.starts_with(kScheme)) {
        const std::string credential = header.substr(kScheme.size());
        if (Crypto::SecretsEqual(credential, keys.PlayerCredential())) return Caller::Player;

        const std::string login(AsText(FromBase64(credential).value_or(Bytes())));
        if (!uuid.empty() && login.starts_with(uuid + ":")) {
            if (rooms.AdmitHost(uuid, login.substr(uuid.size() + 1))) return Caller::Host;
            // A room's host may call in just after its room ended; it is told so, and is no stranger trying keys.
            if (!rooms.Exists(uuid)) throw Refusal(400, "no such room");
        }
    }
    throw Refusal(401, "wrong credential");
}

}  // namespace

void AddRoomRoutes(httplib::Server& server, RoomService& rooms, Store& store, const ServiceKeys& keys) {
    const auto handle = [&rooms, &store, &keys](Json (Call::*operation)() const) {
        return [&rooms, &store, &keys, operation](const Request& request, httplib::Response& response) {
            Json answer;
            try {
                const std::string uuid = request.matches.size() > 1 ? request.matches[1].str() : "";
                answer = (Call{rooms, store, request, uuid, Authenticate(request, uuid, rooms, keys)}.*operation)();
            } catch (const Refusal& refusal) {
                response.status = refusal.status;
                if (const auto* throttled = dynamic_cast<const Throttled*>(&refusal)) {
                    response.set_header("Retry-After", std::to_string(throttled->retryAfter));
                }
                answer = {{"errCode", refusal.status}, {"errMsg", refusal.what()}};
                if (dynamic_cast<const RoomsFull*>(&refusal)) answer["roomsFull"] = true;
                JsonBody::DescribeBan(answer, refusal);
            } catch (const std::exception& failure) {
                Log::Error("A room call failed: {}", failure.what());
                response.status = 500;
                answer = {{"errCode", 500}, {"errMsg", "the service failed"}};
            }
            response.set_content(answer.dump(), "application/json");
        };
    };

    const std::string all = "/service/rooms";
    const std::string one = all + "/([^/]{1,256})";
    server.Get(all, handle(&Call::List));
    server.Post(all, handle(&Call::Create));
    server.Get(one, handle(&Call::Read));
    server.Put(one, handle(&Call::Update));
    server.Delete(one, handle(&Call::End));
    server.Post(one + "/join", handle(&Call::Join));
    server.Post(one + "/leave", handle(&Call::Leave));
}

}  // namespace tarnwick
