#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class Placeable;

/// Joins `touched` with `parent`, the piece that `glue` lies on, where the rules allow: a body has one mover at most,
/// and only the level's own glue binds the level's own pieces. The two must be in different groups. `allGlue` is every
/// piece of glue in the level.
void TryAttachPlaceables(Placeable& touched, Placeable& parent, Placeable& glue,
                         const std::vector<Ref<Placeable>>& allGlue);

}  // namespace tarnwick
