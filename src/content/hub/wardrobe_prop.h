#pragma once

#include "engine/core/math.h"

namespace tarnwick {

class GameObject;

/// The wardrobe, standing on the floor at `position`.
void AddWardrobe(GameObject& parent, Vec2 position);
/// Its panel's template.
void RegisterWardrobe();

}  // namespace tarnwick
