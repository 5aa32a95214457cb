#pragma once

namespace tarnwick {

/// In a development build, the scene "Statistics": every figure of the main save, some of which a click changes, the
/// guess of the next unlock, the outfits of each animal, and buttons that write and read the save.
void RegisterStatisticsScene();

}  // namespace tarnwick
