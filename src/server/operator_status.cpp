/*
 * Fetches the status from a service with the operator's key and prints it as a table of players
 * under each room. A failed connection or an answer other than 200 throws before anything is
 * printed. Text from the answer goes through Shown or Quoted on its way to the terminal.
 */
#include "server/operator_status.h"

#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "server/service_keys.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

/// What players wrote reaches the operator's terminal as escapes, never as something that acts on it.
std::string Shown(const std::string& text) { return Log::Escaped(text); }

/// A name that a player chose is shown between quotes, so that spaces and empty names can be told apart.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    // A quote inside the name gets a backslash, so that it cannot pass for the closing one: a"b is
    // shown as "a\"b".
    for (const char c : Shown(text)) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted + "\"";
}

void PrintRoom(const Json& room) {
    // One is taken off the published count, as off maxPlayers below: "5" of 9 prints as 4 of 8. A
    // count of "0", or one that does not parse, would give -1 and is held at 0.
    const int count = std::max(0, ParseInt(room.value("publishedCount", std::string("0"))).value_or(0) - 1);
    fmt::print("Room {} {}: {} of {} players{}\n", Shown(room.value("code", "")), Quoted(room.value("name", "")), count,
               room.value("maxPlayers", 0) - 1, room.value("hasPassword", false) ? ", with a password" : "");
    fmt::print("  {:<36}  {:<24}  {}\n", "account id", "signed in as", "in the room as");
    for (const Json& player : room.value("players", Json::array())) {
        const std::string id = player.value("id", "");
        const std::string owner = id == room.value("ownerId", "") ? " (owner)" : "";
        // Without quotes, so that it differs from a player who is nicknamed "(not in it)".
        const std::string nickname =
            player.value("inRoom", false) ? Quoted(player.value("nickname", "")) : "(not in it)";
        fmt::print("  {:<36}  {:<24}  {}{}\n", Shown(id), Quoted(player.value("name", "")), nickname, owner);
    }
}

}  // namespace

void PrintStatus(const ServiceKeys& keys, const std::string& host, int port) {
    httplib::Client client(host, port);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const auto answer =
        client.Get(std::string(kOperatorStatusPath).c_str(), {{"Authorization", "Bearer " + keys.operatorKey}});
    if (!answer) throw std::runtime_error(fmt::format("no service answers at {}:{}", host, port));
    if (answer->status != 200) {
        throw std::runtime_error(fmt::format("the service at {}:{} answered {}", host, port, answer->status));
    }
    // A body that is no JSON object counts as no rooms rather than throwing.
    const Json status = Json::parse(answer->body, nullptr, false);
    const Json rooms = status.is_object() ? status.value("rooms", Json::array()) : Json::array();
    fmt::print("{} {} open\n", rooms.size(), rooms.size() == 1 ? "room" : "rooms");
    for (const Json& room : rooms) PrintRoom(room);
}

}  // namespace tarnwick
