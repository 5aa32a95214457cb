#pragma once

#include "engine/core/resets.h"

namespace tarnwick {

/// The loading screen, kept for the run, as the session sees it from below: the content fills these in as it
/// registers the game. Each is safe to call while there is none.
struct LoadingScreen {
    /// Fades it in from wherever it stands; false without one.
    static inline bool (*fadeIn)() = nullptr;
    /// It shows now, or there is none.
    static inline bool (*shownOrGone)() = nullptr;
    static inline void (*fadeOut)() = nullptr;

    static bool FadeIn() { return fadeIn && fadeIn(); }
    static bool ShownOrGone() { return !shownOrGone || shownOrGone(); }
    static void FadeOut() {
        if (fadeOut) fadeOut();
    }

    static inline const bool forgetsHooks = Resets::Add(Resets::Engine, [] {
        fadeIn = nullptr;
        shownOrGone = nullptr;
        fadeOut = nullptr;
    });
};

}  // namespace tarnwick
