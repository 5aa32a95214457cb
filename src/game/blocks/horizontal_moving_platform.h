#pragma once

#include "game/blocks/moving_platform.h"

namespace tarnwick {

/// A moving platform that runs along a track drawn from where it was placed. Mirroring it reverses its way.
class HorizontalMovingPlatform : public MovingPlatform {
public:
    /// The track, which stays where it was drawn while the platform moves along it.
    Ref<GameObject> lineHolder;

    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    void Reset() override;

protected:
    void Start() override;
    void UpdateMoveDir() override;
    void AfterMove() override;

private:
    Vec2 linePosition;
};

}  // namespace tarnwick
