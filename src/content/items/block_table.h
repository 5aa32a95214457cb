#pragma once

namespace tarnwick {

/// Adds the table of block numbers to the scene that is being built.
void AddBlockTable();

}  // namespace tarnwick
