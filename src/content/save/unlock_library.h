#pragma once

namespace tarnwick {

/// Makes the run's UnlockInfoLibrary, with a record for every animal, outfit and level that can be unlocked.
void AddUnlockLibrary();

}  // namespace tarnwick
