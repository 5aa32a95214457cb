#pragma once

namespace tarnwick {

/// The fifth level: a stepped pyramid in the afternoon sand, its idol coin on top and a stone waiting beside it, and a
/// sphinx that stirs while players run.
void RegisterPyramid();

}  // namespace tarnwick
