/*
 * Translates a room and its players to and from the text properties that the room service stores.
 * Numbers and flags are written as text, and the player list is JSON packed into a single
 * property. Reading mirrors writing, so a key changed on one side must change on the other. Room
 * fields outside the properties, such as the host's address and the password, are neither written
 * nor altered here.
 */
#include "game/services/room_data.h"

#include "engine/text/numbers.h"
#include "game/services/room_json.h"

namespace tarnwick {
namespace {

using room_json::Json;

Json PlayerJson(const RoomPlayerInfo& player) {
    return {{"netId", player.netId}, {"qUibUuid", player.qUibUuid}, {"nickname", player.nickname}};
}

RoomPlayerInfo ReadPlayer(const Json& player) {
    using namespace room_json;
    // The values fill RoomPlayerInfo by position, so their order must follow the order of its
    // fields.
    return {NumberOf(player, "netId"), TextOf(player, "qUibUuid"), TextOf(player, "nickname")};
}

}  // namespace

std::string RoomPlayerInfo::ToJson() const { return room_json::Write(PlayerJson(*this)); }

std::optional<RoomPlayerInfo> RoomPlayerInfo::FromJson(std::string_view json) {
    return room_json::Read(json, ReadPlayer);
}

std::string AllPlayerInfo::ToJson() const {
    // Starts as an array so that a room without players still writes a list.
    Json players = Json::array();
    for (const RoomPlayerInfo& player : allPlayer) players.push_back(PlayerJson(player));
    return room_json::Write({{"allPlayer", players}});
}

std::optional<AllPlayerInfo> AllPlayerInfo::FromJson(std::string_view json) {
    return room_json::Read(json, [](const Json& all) {
        AllPlayerInfo info;
        for (const Json& player : room_json::ListOf(all, "allPlayer")) info.allPlayer.push_back(ReadPlayer(player));
        return info;
    });
}

RoomCustomProperties RoomData::GetCustomProperties() const {
    // The mode and the state travel as their numbers: a room that is Ready sends State as "1".
    return {{"GameMode", std::to_string(roomMode)},
            {"State", std::to_string(static_cast<int>(roomState))},
            {"CurPlayerCount", std::to_string(roomCurrentPlayers)},
            {"GameTag", roomTag},
            {"GameWinScore", std::to_string(roomWinScore)},
            {"RoomGameNum", std::to_string(roomGameNum)},
            {"HaveModifier", BoolToText(haveModifier)},
            {"PlayersInfo", allPlayerInfo.ToJson()},
            {"RoomHander", roomOwner}};
}

bool RoomData::SetCustomProperties(const RoomCustomProperties& properties) {
    // Reads into a copy, so a failure halfway leaves this room as it was, and fields outside the
    // properties carry over.
    RoomData read = *this;
    try {
        // An empty result makes value() throw std::bad_optional_access, which the catch below
        // turns into false.
        read.roomMode = ParseInt(properties.At("GameMode")).value();
        read.roomState = static_cast<tarnwick::RoomState>(ParseInt(properties.At("State")).value());
        // The count is unsigned: without the clamp, "-1" would become 4294967295 and the room
        // would look full.
        read.roomCurrentPlayers = std::max(0, ParseInt(properties.At("CurPlayerCount")).value());
        read.roomTag = properties.At("GameTag");
        read.roomWinScore = ParseInt(properties.At("GameWinScore")).value();
        read.roomGameNum = ParseInt(properties.At("RoomGameNum")).value();
        read.haveModifier = ParseBool(properties.At("HaveModifier")).value();
        // This property is itself JSON, parsed in a second step; if that fails, the whole update
        // is refused.
        read.allPlayerInfo = tarnwick::AllPlayerInfo::FromJson(properties.At("PlayersInfo")).value();
        read.roomOwner = properties.At("RoomHander");
    } catch (const std::exception&) {
        return false;
    }
    *this = std::move(read);
    return true;
}

std::string RoomData::GetNetIDNickname(int netId) const {
    for (const RoomPlayerInfo& player : allPlayerInfo.allPlayer) {
        // Should two entries share a number, the earlier one wins.
        if (player.netId == netId) return player.nickname;
    }
    return {};
}

}  // namespace tarnwick
