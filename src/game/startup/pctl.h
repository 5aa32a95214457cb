#pragma once

#include "engine/core/resets.h"
#include "engine/core/time.h"

namespace tarnwick {

/// Parental controls. They permit everything here.
class Pctl {
public:
    /// Asks only with `shouldShowUI` or the first time, and otherwise repeats the last answer.
    static bool CheckFreeCommunicationPermission(bool shouldShowUI, float checkTime = Time::Unscaled()) {
        return shouldShowUI || lastCheck == 0 ? ReCheckFreeCommunicationPermission(shouldShowUI, checkTime)
                                              : lastResult;
    }
    static bool ReCheckFreeCommunicationPermission(bool /*shouldShowUI*/, float checkTime = Time::Unscaled()) {
        lastCheck = checkTime;
        return lastResult = true;
    }

private:
    static inline float lastCheck = 0;
    static inline bool lastResult = false;
    // The check's time is game time, which a new engine starts again.
    static inline const bool forgetsCheck = Resets::Add(Resets::Engine, [] { lastCheck = 0, lastResult = false; });
};

}  // namespace tarnwick
