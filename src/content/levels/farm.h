#pragma once

namespace tarnwick {

/// The first level: two pastures and a stack between them, on a summer morning.
void RegisterFarm();

}  // namespace tarnwick
