#pragma once

#include "engine/net/net_component.h"

namespace tarnwick {

/// The box from which each player picks an item in a party round.
// TODO(party): choosing, showing and picking.
class PartyBox : public NetComponent {};

}  // namespace tarnwick
