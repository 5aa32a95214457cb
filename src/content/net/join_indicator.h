#pragma once

#include "engine/ui/placement.h"

namespace tarnwick {

class GameObject;
class PlayerJoinIndicator;

/// Five of these fit side by side on a screen of 1280 x 720.
inline constexpr Vec2 kJoinIndicatorSize{240, 72};

/// The prompt of one player slot, below a canvas that the hub's scene builder makes.
PlayerJoinIndicator& AddJoinIndicator(GameObject& parent, int networkNumber, const Placement& placement);

}  // namespace tarnwick
