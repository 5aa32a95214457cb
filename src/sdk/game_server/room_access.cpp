/*
 * Builds tickets as base64 of the player id, a dot and an HMAC of that id, and checks them by
 * building them again.
 */
#include "sdk/game_server/room_access.h"

#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"

namespace tarnwick::RoomAccess {

std::string MakeTicket(std::string_view credential, std::string_view playerId) {
    return ToBase64(playerId) + "." + Crypto::HmacSha256Hex(credential, playerId);
}

std::optional<std::string> ReadTicket(std::string_view credential, std::string_view ticket) {
    const auto playerId = FromBase64(ticket.substr(0, ticket.find('.')));
    // A ticket without a dot may decode whole but cannot match, as MakeTicket puts one in.
    if (!playerId || !Crypto::SecretsEqual(ticket, MakeTicket(credential, AsText(*playerId)))) return std::nullopt;
    return std::string(AsText(*playerId));
}

}  // namespace tarnwick::RoomAccess
