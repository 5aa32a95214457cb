#pragma once

#include "engine/core/ref.h"
#include "game/core/animals.h"

namespace tarnwick {

class SaveFileData;

// The save of one of this machine's players, found through the session's roster. With `fallback` a player without a
// save of their own gets the main user's; remote players have none here.

Ref<SaveFileData> SaveOfNetworkPlayer(int playerNetworkNumber, bool fallback);
Ref<SaveFileData> SaveOfAnimal(Animals animal, bool fallback);

}  // namespace tarnwick
