#pragma once

namespace tarnwick {

/// The eighth level: a fair at dusk, where a coaster's train loops over the gap, carrying whoever boards it and
/// running down whoever stands in its way, under light shows that change from run to run and over a floor of light
/// whose lit cells bear the runners of the next run.
void RegisterRollerCoaster();

}  // namespace tarnwick
