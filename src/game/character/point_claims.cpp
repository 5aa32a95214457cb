/*
 * Sends the host a point award unless the rules disable its type; true means only that it was
 * sent.
 */
#include "game/character/point_claims.h"

#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

bool ClaimPoint(PointBlockType type, int playerNumber) {
    const RoomRules& rules = RoomRules::Instance();
    if (!rules.PointTypeEnabled(type)) return false;
    SendToHost(MsgPointAwarded{playerNumber, type, rules.AlwaysAwardPointType(type)});
    return true;
}

}  // namespace tarnwick
