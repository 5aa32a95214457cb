#pragma once

namespace tarnwick {

/// The sixth level: a rope bridge of wooden planks over an autumn river at noon, broken in the middle. Its planks crack
/// under hard landings and fall into the water; in a party match the gaps stay until the match is over.
void RegisterCrumblingBridge();

}  // namespace tarnwick
