#pragma once

namespace tarnwick {

/// The second level: three houses, each higher than the last, under the moon.
void RegisterRooftops();

}  // namespace tarnwick
