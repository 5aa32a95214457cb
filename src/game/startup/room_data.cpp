/*
 * Converts a player's entry to JSON and back, and looks up nicknames by network id.
 */
#include "game/startup/room_data.h"

#include <nlohmann/json.hpp>

namespace tarnwick {

std::string RoomPlayerInfo::ToJson() const {
    using Json = nlohmann::ordered_json;
    // Written without line breaks. A nickname with invalid UTF-8 gets replacement characters,
    // where the default handler would throw.
    return Json{{"netId", netId}, {"qUibUuid", qUibUuid}, {"nickname", nickname}}.dump(-1, ' ', false,
                                                                                       Json::error_handler_t::replace);
}

std::optional<RoomPlayerInfo> RoomPlayerInfo::FromJson(std::string_view text) {
    try {
        const auto entry = nlohmann::ordered_json::parse(text);
        // Malformed text, a missing key and a wrong type all throw, and all end as nullopt below.
        return RoomPlayerInfo{entry.at("netId").get<int>(), entry.at("qUibUuid").get<std::string>(),
                              entry.at("nickname").get<std::string>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string RoomData::GetNetIDNickname(int netId) const {
    for (const RoomPlayerInfo& player : AllPlayerInfo.allPlayer) {
        // The first match wins, and an unknown id gives an empty name.
        if (player.netId == netId) return player.nickname;
    }
    return "";
}

}  // namespace tarnwick
