#pragma once

#include "game/blocks/travelling_carrier.h"

namespace tarnwick {

/// A boat of ice that sails its course while players run, with blades that turn at their own pace.
class IcebergMove : public TravellingCarrier {
public:
    /// The boat's.
    Ref<tarnwick::Animator> IcebergAnimator;
    /// The blades', which may be missing.
    Ref<tarnwick::Animator> BladeAnimator;
    float bladeSpeed = 1;

    void Pause() override;
    void Unpause() override;

protected:
    Ref<tarnwick::Animator> Travel() const override { return IcebergAnimator; }
    void Update() override;
};

/// A raft of cooled rock that drifts over the lava while players run.
class VolcanoRockMove : public TravellingCarrier {
public:
    /// The rock's.
    Ref<tarnwick::Animator> IcebergAnimator;

    VolcanoRockMove() {
        StartSoundFXString = "SFX_Level_Iceberg_Boat_Start";
        StopSoundFXString = "SFX_Level_Iceberg_Boat_Stop";
    }

protected:
    Ref<tarnwick::Animator> Travel() const override { return IcebergAnimator; }
};

}  // namespace tarnwick
