#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Steps that a wave's animation calls at its moments: the board shown or hidden, and respawns held while the wave
/// sweeps the start.
class SurfboardHider : public Component {
public:
    Ref<GameObject> surfboard;

    void HoldRespawn();
    void AllowRespawn();
    /// Lets go of a hold that the animation made and a reset cut short.
    void ReleaseHold();

private:
    bool holding = false;
};

}  // namespace tarnwick
