#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// A slippery part.
// TODO(blocks): all of it.
class Ice : public MultipiecePart {};

}  // namespace tarnwick
