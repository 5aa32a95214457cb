#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class UnLockInfo;

/// Switches for whoever develops the game. Main thread only; a new engine starts from these values.
struct DebugSwitches {
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif

    /// Set by the build; tests may pretend to be a release build.
    bool debugBuild = kDebugBuild;
    /// A pad's stick maps its circle onto the square of the keys' directions.
    bool newDiagonalMapping = true;
    /// A match's end hands out DebugUnlock in place of what it earned.
    bool useDebugUnlock = false;
    Ref<UnLockInfo> debugUnlock;

    static DebugSwitches& Instance();
};

}  // namespace tarnwick
