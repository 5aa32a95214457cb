#pragma once

namespace tarnwick {

/// Registers the first scene and "Init".
void RegisterStartupScenes();

/// Adds what "Init" leaves behind for the whole run: the entry object, the block table, the pools.
void AddRunLongObjects();

}  // namespace tarnwick
