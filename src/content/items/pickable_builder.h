#pragma once

#include "engine/scene/template.h"

namespace tarnwick {

/// Builds the pickable of an item: a still of its art, which wiggles while it is hovered.
void BuildPickable(GameObject& root, const Template& item);

}  // namespace tarnwick
