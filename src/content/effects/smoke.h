#pragma once

namespace tarnwick {

class SmokePool;

/// Adds the run's smoke pool, with a template for every kind of puff, to the scene that is being built.
SmokePool& AddSmokePool();

}  // namespace tarnwick
