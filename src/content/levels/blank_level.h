#pragma once

namespace tarnwick {

/// The blank page: nothing but a start plank, a goal flag, two walls, a ceiling and a pit, which builders move about
/// in free play before they build between them. What was built there can be saved and played in any mode.
void RegisterBlankLevel();

/// The run's one library of the backgrounds that builders choose for the blank page.
void AddBackgroundLibrary();

}  // namespace tarnwick
