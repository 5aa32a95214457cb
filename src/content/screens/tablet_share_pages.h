#pragma once

namespace tarnwick {

class Tablet;

/// The level's screens of a tablet in a level: saving what was built, and the level that is played.
void BuildSaveAndShareScreen(Tablet& tablet);
void BuildLoadedLevelScreen(Tablet& tablet);

}  // namespace tarnwick
