#pragma once

#include "game/core/level_name.h"

namespace tarnwick {

class Level;

/// Registers the scene of a level: what `addBackdrop` makes, the map that is named after the scene, and the level's
/// music and ambience. `finish`, if any, completes the level once its map stands.
void RegisterLevelScene(LevelName level, void (*addBackdrop)(), void (*finish)(Level&) = nullptr);

/// Every level that can be played, with the templates that their maps use.
void RegisterLevels();

}  // namespace tarnwick
