/*
 * Keeps the one SessionStart, made on first use and dropped by the engine reset, after which
 * Instance builds a fresh one.
 */
#include "game/core/session_start.h"

#include "engine/core/resets.h"

namespace tarnwick {
namespace {

std::unique_ptr<SessionStart> sessionStart;
const bool forgetsSessionStart = Resets::Add(Resets::Engine, [] { sessionStart.reset(); });

}  // namespace

SessionStart& SessionStart::Instance() {
    if (!sessionStart) sessionStart = std::make_unique<SessionStart>();
    return *sessionStart;
}

}  // namespace tarnwick
