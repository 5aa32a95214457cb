/*
 * Turns a room's shared fields and its player list into JSON and back. One field list serves both
 * directions, and reading replaces the room only after the whole text has been accepted.
 */
#include "game/net/shared_room_info.h"

#include <nlohmann/json.hpp>

#include "game/services/room_data.h"

namespace tarnwick::SharedRoomInfo {
namespace {

using RoomJson = nlohmann::ordered_json;

// A field added here is both written and required when reading, so a text without it is then
// refused.
void ForEachPlainField(auto& room, const auto& visit) {
    visit("RoomUuid", room.roomUuid);
    visit("RoomNumber", room.roomNumber);
    visit("RoomMode", room.roomMode);
    visit("RoomState", room.roomState);
    visit("RoomMaxPlayers", room.roomMaxPlayers);
    visit("RoomCurrentPlayers", room.roomCurrentPlayers);
    visit("RoomTag", room.roomTag);
    visit("RoomOwner", room.roomOwner);
    visit("RoomWinScore", room.roomWinScore);
    visit("RoomGameNum", room.roomGameNum);
    visit("HaveModifier", room.haveModifier);
}

}  // namespace

std::string Write(const RoomData& room) {
    RoomJson document;
    ForEachPlainField(room, [&](const char* key, const auto& field) { document[key] = field; });
    RoomJson& players = document["AllPlayerInfo"]["allPlayer"] = RoomJson::array();
    for (const RoomPlayerInfo& player : room.allPlayerInfo.allPlayer)
        players.push_back(RoomJson::parse(player.ToJson()));
    // Invalid UTF-8, say in a name, is replaced; the default handler would throw.
    return document.dump(-1, ' ', false, RoomJson::error_handler_t::replace);
}

bool ReadInto(RoomData& room, std::string_view json) {
    // Starting from a copy keeps the fields that are not shared.
    RoomData updated = room;
    // Otherwise two old players and three read ones would make five.
    updated.allPlayerInfo.allPlayer.clear();
    try {
        const RoomJson document = RoomJson::parse(json);
        // A missing key or a wrong type throws, and the catch below answers false.
        ForEachPlainField(updated, [&](const char* key, auto& field) { document.at(key).get_to(field); });
        for (const RoomJson& entry : document.at("AllPlayerInfo").at("allPlayer")) {
            const auto player = RoomPlayerInfo::FromJson(entry.dump());
            if (!player) return false;
            updated.allPlayerInfo.allPlayer.push_back(*player);
        }
    } catch (const RoomJson::exception&) {
        return false;
    }
    room = std::move(updated);
    return true;
}

}  // namespace tarnwick::SharedRoomInfo
