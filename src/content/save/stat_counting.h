#pragma once

namespace tarnwick {

/// Gives the stat tracker what follows play into the saves.
void InstallStatCounting();

}  // namespace tarnwick
