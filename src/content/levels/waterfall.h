#pragma once

namespace tarnwick {

/// The fourth level: a gorge in the morning mist, its falls dropping into a pool that pulls, with rocks coming over
/// the lip.
void RegisterWaterfall();

}  // namespace tarnwick
