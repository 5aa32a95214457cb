/*
 * Fetches both values from RoomRules by type at each call, so none is stored.
 */
#include "game/rules/point_block.h"

#include "game/rules/room_rules.h"

namespace tarnwick {

int PointBlock::PointValue() const { return RoomRules::Instance().PointTypeValue(type); }

bool PointBlock::AlwaysAward() const { return RoomRules::Instance().AlwaysAwardPointType(type); }

}  // namespace tarnwick
