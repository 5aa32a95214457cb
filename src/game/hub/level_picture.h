#pragma once

#include "engine/render/sprite.h"
#include "game/core/level_name.h"

namespace tarnwick {

/// The picture on a door of the tree house that leads to `level`, which also marks whatever is built on that level
/// (a custom door, a terminal slot, an unlock box): the level's own where the tree house draws one, and a general
/// picture for the others.
Sprite LevelPicture(LevelName level);

}  // namespace tarnwick
