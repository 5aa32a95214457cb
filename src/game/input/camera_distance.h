#pragma once

namespace tarnwick {

/// How far in front of the level's plane a gameplay camera stands. It zooms by its field of view alone.
inline constexpr float kCameraDistance = 250;

}  // namespace tarnwick
