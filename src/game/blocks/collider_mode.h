#pragma once

namespace tarnwick {

/// Which of a piece's colliders are on: those for being held, for standing among the builders, for play, or none.
enum class ColliderModeEnum { PlacementPhase, PlacedPhase, RunPhase, NoColliders };

}  // namespace tarnwick
