/*
 * Builds the shared switches on first use and drops them at an engine reset, so no reference from
 * Instance may outlive one.
 */
#include "game/core/debug_switches.h"

#include <memory>

#include "engine/core/resets.h"

namespace tarnwick {
namespace {

std::unique_ptr<DebugSwitches> debugSwitches;
const bool forgetsDebugSwitches = Resets::Add(Resets::Engine, [] { debugSwitches.reset(); });

}  // namespace

DebugSwitches& DebugSwitches::Instance() {
    if (!debugSwitches) debugSwitches = std::make_unique<DebugSwitches>();
    return *debugSwitches;
}

}  // namespace tarnwick
