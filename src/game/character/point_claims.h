#pragma once

#include "game/core/point_block_type.h"

namespace tarnwick {

/// Claims a point for a player (by network number) by way of the host, which passes it on to every machine's score.
/// False when the rules have that kind of point switched off.
bool ClaimPoint(PointBlockType type, int playerNumber);

}  // namespace tarnwick
