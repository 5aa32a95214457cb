#pragma once

#include "engine/core/curve.h"
#include "engine/core/ref.h"

namespace tarnwick {

class GameObject;

/// Slows the whole game down while any source asks for it: ramps the time scale from the game speed down to the lowest
/// scale asked for, holds it, and ramps back when the last source is gone. A scene change ends it at once.
/// Its times are real seconds.
class Timekeeper {
public:
    /// A negative duration lasts until the source is removed or destroyed. `slowRamp` gives the game
    /// speed's share of the blend over a ramp's progress, so a smooth one falls from 1 to 0.
    static void AddSlowMoSource(GameObject& source, float scale, float duration, float rampTime,
                                Curve slowRamp = Curve::Eased({{0, 0}, {1, 1}}));
    static void RemoveSlowMoSource(Ref<GameObject> source);
    /// One paused source freezes the whole slow-down.
    static void PauseSlowMoSource(Ref<GameObject> source);
    static void UnpauseSlowMoSource(Ref<GameObject> source);

    static bool HasSource(Ref<GameObject> source);
    static bool AnySourcePaused();
    /// From the start of the ramp in to the end of the ramp out.
    static bool Slowing();
};

}  // namespace tarnwick
